// The red-light game's scene: a long felt field between stands, a glowing start barrier, a goal
// line, the giant peg doll at the far end whose head turns on red, tin-soldier guards, a painted
// backdrop, about twenty contestants, the light panel on the HUD and the music box that stops on
// red.
#pragma once

namespace engine {
class Assets;
class Scene;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kRedLightGreenLightScene = "MiniGame_RedLightGreenLight";

void BuildRedLightGreenLightScene(engine::Scene& scene);
// The game's HUD view and its sounds.
void RegisterRedLightGreenLight(engine::Assets& assets);
// The doll's model under root (about 6.4 m high, facing +z); returns her head, which turns.
engine::Transform& BuildDollModel(engine::Transform& root);

}  // namespace content
