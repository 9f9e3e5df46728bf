/*
 * Assembles the final fight's HUD under a root object and wires it to its controller.
 * RegisterKrakenHud stores BuildHud as a template; when it runs, it adds Kraken_GUI to the root
 * and fills that component's fields with the widgets it makes. HealthBar and LeftBadge each build
 * one corner panel and return just the component the controller has to reach. The code here sets
 * only the starting state and updates nothing afterwards.
 */
#include "content/minigames/kraken/kraken_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/kraken/kraken_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

// Top left: a heart, and a bar that empties in even steps as the player is hit.
Game::UIHealthbar& HealthBar(RectTransform& hud) {
    RectTransform& panel =
        kit::Place(kit::Node(hud.gameObject(), "Health"), {0, 1}, {0, 1}, {40, -30}, {520, 110});
    kit::Rounded(kit::Fill(kit::Node(panel.gameObject(), "Back")), pal::Of(pal::kInk, 0.85f), 36);
    kit::Label(
        kit::Place(kit::Node(panel.gameObject(), "Heart"), {0, 0.5f}, {0, 0.5f}, {18, 0}, {80, 80}),
        kit::Glyph(kit::icon::kHeart), 64, pal::Of(pal::kTomato));
    kit::Rounded(kit::Place(kit::Node(panel.gameObject(), "Well"), {0, 0.5f}, {0, 0.5f}, {110, 0},
                            {384, 46}),
                 pal::Tint(pal::kInk, 0.25f), 23);
    // The fill sits 7 units inside the well on every side: it runs from 117 to 487 against the
    // well's 110 to 494, and 32 of 46 in height leaves 7 above and below. Resize the two together
    // to keep that border even.
    UiImage& fill = kit::Rounded(kit::Place(kit::Node(panel.gameObject(), "Fill"), {0, 0.5f},
                                            {0, 0.5f}, {117, 0}, {370, 32}),
                                 pal::Of(pal::kLime), 16);
    fill._type = ImageType::Filled;
    fill._fillMethod = FillMethod::Horizontal;
    auto& bar = panel.gameObject().AddComponent<Game::UIHealthbar>();
    bar.fill = &fill;
    return bar;
}

// Top right: how many computer contestants are still standing.
Text& LeftBadge(RectTransform& hud) {
    RectTransform& badge =
        kit::Place(kit::Node(hud.gameObject(), "Left"), {1, 1}, {1, 1}, {-40, -30}, {330, 110});
    kit::Rounded(kit::Fill(kit::Node(badge.gameObject(), "Back")), pal::Of(pal::kGrape, 0.92f), 36);
    kit::Label(
        kit::Place(kit::Node(badge.gameObject(), "Icon"), {0, 0.5f}, {0, 0.5f}, {16, 0}, {80, 80}),
        kit::Glyph(kit::icon::kPerson), 60, pal::Of(pal::kSunflower));
    // The icon ends at 96 and the count runs from 100 to 314, which leaves 16 units free at either
    // end of the badge. The starting text is a literal, not derived from the scene's contestant
    // count.
    return kit::Label(kit::Place(kit::Node(badge.gameObject(), "Count"), {0, 0.5f}, {0, 0.5f},
                                 {100, 0}, {214, 90}),
                      "10 left", 54, pal::Of(pal::kCream), true, TextAlign::Left);
}

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::Kraken_GUI>();
    gui._health = &HealthBar(hud);
    gui._left = &LeftBadge(hud);
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -200}, {1400, 90}, 64,
                                      pal::Of(pal::kSunflower));
    // The badge above ends 30 + 110 = 140 units down, so an offset of 150 leaves a gap of 10. The
    // label starts empty.
    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {1, 1}, {1, 1}, {-40, -150}, {330, 70}),
                    "", 44, pal::Of(pal::kCream), true, TextAlign::Right);

    // What to do, for the whole round, along the bottom between the stick and the buttons.
    RectTransform& hint =
        kit::Place(kit::Node(root, "Hint"), {0.5f, 0}, {0.5f, 0}, {0, 30}, {900, 80});
    kit::Rounded(hint, pal::Of(pal::kInk, 0.7f), 30);
    kit::Label(kit::Fill(kit::Node(hint.gameObject(), "Text")),
               "Grab a weapon, walk into the others. Last one standing wins!", 36,
               pal::Of(pal::kCream));

    // The in-game strength booster, on the right above the jump button; shown when play starts.
    gui._booster = set::HudBooster(root, Game::BoosterType::Strength);
}

}  // namespace

// Only the builder is stored here. The scene asks for the view by the same kKrakenHud key, through
// its arena setup.
void RegisterKrakenHud(Assets& assets) {
    assets.RegisterTemplate(kKrakenHud, Template{"Kraken_GUI", BuildHud});
}

}  // namespace content
