/*
 * Lays out the HUD of the red light, green light round and hands its widgets to the game's GUI
 * component. A registered template builds the light panel, message line, clock, level label and
 * speed booster, storing a pointer to each in that component, which the code here leaves to drive
 * them. Within a panel, siblings are created from back to front.
 */
#include "content/minigames/red_light_green_light/red_light_green_light_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

// The light panel: "Green Light" or "Red Light" over a bar that drains through the green phase,
// and the warning under it.
Game::LightSwitch& LightPanel(RectTransform& hud) {
    // Top left, so that the doll at the far end stays in sight.
    RectTransform& panel = kit::Place(kit::Node(hud.gameObject(), "Light Panel"), {0, 1}, {0, 1},
                                      {40, -30}, {560, 150});
    // 16 wider than the panel and dropped by 8, the shadow shows 8 at each side and 3 + 8 = 11
    // below, while its top edge stays hidden behind the panel.
    kit::Rounded(
        kit::Place(kit::Node(panel.gameObject(), "Shadow"), {0.5f, 0.5f}, {0, -8}, {576, 156}),
        pal::Of(pal::kInk, 0.35f), 40, true);
    kit::Rounded(kit::Fill(kit::Node(panel.gameObject(), "Back")), pal::Of(pal::kInk, 0.85f), 36);
    auto& light = panel.gameObject().AddComponent<Game::LightSwitch>();
    light.lightText = &kit::Label(
        kit::Place(kit::Node(panel.gameObject(), "Light"), {0.5f, 1}, {0, -12}, {520, 80}),
        "Green Light", 60);
    kit::Rounded(
        kit::Place(kit::Node(panel.gameObject(), "Bar Well"), {0.5f, 0}, {0, 24}, {484, 34}),
        pal::Tint(pal::kInk, 0.25f), 17);
    // The bar is 12 smaller than its well both ways and starts 6 higher, which leaves an even
    // margin of 6 all round.
    UiImage& fill = kit::Rounded(
        kit::Place(kit::Node(panel.gameObject(), "Bar"), {0.5f, 0}, {0, 30}, {472, 22}),
        pal::Of(pal::kLime), 11);
    // A filled image is cut off at its fill amount rather than squeezed, so the bar can drain
    // without distorting its rounded end.
    fill._type = ImageType::Filled;
    fill._fillMethod = FillMethod::Horizontal;
    light.color = &fill;
    // Placed from the panel's bottom edge, it runs from -44 to 16, so most of the warning hangs
    // below the panel.
    light._alert = &kit::Label(
        kit::Place(kit::Node(panel.gameObject(), "Alert"), {0.5f, 0}, {0, -44}, {560, 60}),
        "Get ready to freeze!", 44, pal::Of(pal::kTomato));
    return light;
}

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::RedLightGreenLight_GUI>();
    gui._notice = &LightPanel(hud);
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -300}, {1400, 90}, 60,
                                      pal::Of(pal::kSunflower));

    // The clock hangs from the root's top right corner, across from the light panel, and serves as
    // both the backing and the parent of its text.
    RectTransform& clock =
        kit::Place(kit::Node(root, "Clock"), {1, 1}, {1, 1}, {-40, -30}, {220, 110});
    kit::Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    gui._gameTime =
        &set::HudLine(clock, "Time", {0.5f, 0.5f}, {0, 0}, {220, 110}, 64, pal::Of(pal::kCream));

    // The clock ends 30 + 110 = 140 below the top, so starting at 150 leaves a gap of 10. The
    // label stays blank until a text is set.
    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {1, 1}, {1, 1}, {-40, -150}, {320, 70}),
                    "", 44, pal::Of(pal::kCream), true, TextAlign::Right);

    // The in-game speed booster, on the right above the jump button; shown when play starts.
    gui._booster = set::HudBooster(root, Game::BoosterType::Speed);
}

}  // namespace

void RegisterRedLightGreenLightHud(Assets& assets) {
    assets.RegisterTemplate(kRedLightGreenLightHud, Template{"RedLightGreenLight_GUI", BuildHud});
}

}  // namespace content
