// The final fight's HUD view: the message line, the player's health bar, the count of those
// still standing, a fixed hint, the level label and the strength booster button.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kKrakenHud = "Views/Kraken_GUI";

void RegisterKrakenHud(engine::Assets& assets);

}  // namespace content
