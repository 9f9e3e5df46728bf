// The player's template: the contestant with its motor and parts, the gameplay cameras, and the
// on-screen controls (joystick, look pad, action button with its jetpack face and fuel bar, aim,
// block and skill buttons with their keys, and the scope overlay).
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kPlayerTemplate = "Characters/Player";

// The physics layer of invisible barriers: they hold contestants in, but the follow camera looks
// past them instead of closing in on the player's head.
inline constexpr int kBarrierLayer = 11;

void RegisterPlayerTemplate(engine::Assets& assets);

}  // namespace content
