// The tug of war's scene: two tall toy-block platforms over a deep gap with a ball pit at its
// bottom, a striped rope across carrying ten contestants a side, a gantry over the gap with the
// centre flag, stands of fans on scaffolds, bunting, a card backdrop, the HUD and the sounds.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kTugOfWarScene = "MiniGame_TugOfWar";

void BuildTugOfWarScene(engine::Scene& scene);
// The HUD view and the sounds.
void RegisterTugOfWar(engine::Assets& assets);

}  // namespace content
