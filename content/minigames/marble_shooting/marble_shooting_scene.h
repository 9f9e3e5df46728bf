// The marbles game's scene: a walled play yard of checked tiles with a hole in a shallow
// target dish at its heart, the player's throwing spot at one end and the opponent's at the
// other, a tin-soldier guard at the side, a giant jar of marbles as the landmark, stands of
// watching contestants, bunting and toy blocks round about, the throw camera, the HUD and the
// game's sounds.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kMarbleShootingScene = "MiniGame_MarbleShooting";
inline constexpr const char* kMarbleTemplate = "MarbleShooting/Marble";

void BuildMarbleShootingScene(engine::Scene& scene);
// The HUD view, the marble and the sounds.
void RegisterMarbleShooting(engine::Assets& assets);

}  // namespace content
