// The fight in the dark's scene: a toy dormitory with towers of bunk beds along its walls, a
// giant bulb hanging over the open floor, lockers, windows on the night and a big light switch;
// twelve weapon pick-up points, ten computer fighters, the lit and the dark moods of the room,
// the light meter on the HUD and the sneaky music.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kLightOffScene = "MiniGame_LightOff";

void BuildLightOffScene(engine::Scene& scene);
// The game's HUD view and its sounds.
void RegisterLightOff(engine::Assets& assets);

}  // namespace content
