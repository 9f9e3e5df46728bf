// The red-light game's HUD view: the light panel with its draining bar and warning, the message
// line, the clock, the level label and the booster button.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kRedLightGreenLightHud = "Views/RedLightGreenLight_GUI";

void RegisterRedLightGreenLightHud(engine::Assets& assets);

}  // namespace content
