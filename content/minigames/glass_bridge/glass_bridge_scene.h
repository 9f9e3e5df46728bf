// The glass bridge's scene: a start deck on tall legs, two lines of glass panes high over a
// chequered floor far below that kills whoever lands on it, an end deck with its finish line under
// a sunflower arch, the wall that holds everyone back, the fall zone, and ten contestants.
#pragma once

namespace engine {
class Assets;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kGlassBridgeScene = "MiniGame_GlassBridge";
inline constexpr const char* kGlassBridgeHud = "Views/GlassBridge_GUI";
inline constexpr const char* kGlassBridgePane = "GlassBridge/Pane";
inline constexpr const char* kGlassBridgePaneGlass = "GlassBridge/PaneGlass";
inline constexpr const char* kGlassBridgeNpc = "GlassBridge/NPC";

void BuildGlassBridgeScene(engine::Scene& scene);
// The game's pane and contestant templates and its HUD view.
void RegisterGlassBridge(engine::Assets& assets);
void RegisterGlassBridgeHud(engine::Assets& assets);

}  // namespace content
