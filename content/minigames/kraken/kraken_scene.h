// The final fight's scene: a round drum of a stage high over a painted sea, ringed with padded
// bumpers, where a giant crowned toy kraken rises behind the stage and curls its arms up round
// the rim; spotlight towers, bunting, crowds on floating stands, a sunset and rolling card waves;
// the weapons on their pick-up points, ten contestants, the HUD and the battle music.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kKrakenScene = "MiniGame_Kraken";

void BuildKrakenScene(engine::Scene& scene);
// The game's HUD view and its sounds.
void RegisterKraken(engine::Assets& assets);

}  // namespace content
