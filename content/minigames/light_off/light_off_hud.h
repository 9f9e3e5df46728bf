// The fight in the dark's HUD view: the light meter, the message line, the clock, a fixed hint
// of what to do and the strength booster button.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kLightOffHud = "Views/LightOff_GUI";

void RegisterLightOffHud(engine::Assets& assets);

}  // namespace content
