// The candy game's HUD view: the message line, the clock, the level label, and the full-screen
// shade that fades between the hall and the table.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kDalgonaHud = "Views/Dalgona_GUI";

void RegisterDalgonaHud(engine::Assets& assets);

}  // namespace content
