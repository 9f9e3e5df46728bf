// The player's template: the contestant with its motor and parts, the gameplay cameras, and the
// on-screen controls (joystick, look pad, action button with its jetpack face and fuel bar, aim,
// block and skill buttons with their keys, and the scope overlay).
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kPlayerTemplate = "Characters/Player";

void RegisterPlayerTemplate(engine::Assets& assets);

}  // namespace content
