// The candy game's scene: a toy-box hall with four round pads under arrows, each before a board
// whose picture reel spins from a question mark to a candy shape; a candy room with a checked
// table, a lamp, the needle and a tin-soldier guard; a dozen contestants waiting on the pads; the
// HUD with its fade and the game's sounds.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kDalgonaScene = "MiniGame_Dalgona";

void BuildDalgonaScene(engine::Scene& scene);
// The HUD view, the candies and the sounds.
void RegisterDalgona(engine::Assets& assets);

}  // namespace content
