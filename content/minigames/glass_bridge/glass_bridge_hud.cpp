#include "content/minigames/glass_bridge/glass_bridge_scene.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/glass_bridge/glass_bridge_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

// The message line, a fixed hint under it, the clock, the level label and the hint booster.
void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::GlassBridge_GUI>();
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -90}, {1400, 90}, 60,
                                      pal::Of(pal::kSunflower));
    kit::Label(kit::Place(kit::Node(root, "Hint"), {0.5f, 1}, {0, -175}, {1400, 60}),
               "Remember the green panes - jump across!", 40, pal::Of(pal::kCream));

    RectTransform& clock =
        kit::Place(kit::Node(root, "Clock"), {1, 1}, {1, 1}, {-40, -30}, {220, 110});
    kit::Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    gui._gameTime =
        &set::HudLine(clock, "Time", {0.5f, 0.5f}, {0, 0}, {220, 110}, 64, pal::Of(pal::kCream));

    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {0, 1}, {0, 1}, {40, -40}, {320, 80}), "",
                    48, pal::Of(pal::kCream), true, TextAlign::Left);

    // The in-game hint booster, on the right above the jump button; shown when play starts.
    gui._booster = set::HudBooster(root, Game::BoosterType::Hint);
}

}  // namespace

void RegisterGlassBridgeHud(Assets& assets) {
    assets.RegisterTemplate(kGlassBridgeHud, Template{"GlassBridge_GUI", BuildHud});
}

}  // namespace content
