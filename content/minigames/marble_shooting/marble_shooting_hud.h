// The marbles game's HUD view: the message line, the level label, the score row with a slot for
// each marble of both sides, and the swipe hint.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kMarbleShootingHud = "Views/MarbleShooting_GUI";

void RegisterMarbleShootingHud(engine::Assets& assets);

}  // namespace content
