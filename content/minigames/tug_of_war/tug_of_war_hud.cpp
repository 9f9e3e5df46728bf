#include "content/minigames/tug_of_war/tug_of_war_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"
#include "game/minigames/tug_of_war/tug_of_war_gui.h"
#include "game/minigames/tug_of_war/tug_of_war_tap_hook.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;
using Game::TugOfWar_Gameplay;
using Game::TugOfWar_TapHook;

constexpr float kBarWidth = 700;  // view units
constexpr float kBarHeight = 50;
constexpr char32_t kIconPull = 0xE5D8;  // an arrow pointing up: toward the player's side

// A soft shadow and a dark rounded back for a HUD panel.
void PanelBack(RectTransform& panel, Vec2 size, float radius) {
    kit::Rounded(kit::Place(kit::Node(panel, "Shadow"), {0.5f, 0.5f}, {0, -8}, size + Vec2(16, 6)),
                 pal::Of(pal::kInk, 0.35f), radius + 4, true);
    kit::Rounded(kit::Fill(kit::Node(panel, "Back")), pal::Of(pal::kInk, 0.85f), radius);
}

// The pull meter: a bar whose fill is green inside the band (marked by two cream posts and a
// pale window) and red outside it, with a word above saying what to do.
void BuildMeter(RectTransform& panel, Game::TugOfWar_GUI& gui) {
    gui._meterLabel =
        &kit::Label(kit::Place(kit::Node(panel, "Advice"), {0.5f, 1}, {0, -14}, {760, 60}), "", 46,
                    pal::Of(pal::kCream));
    RectTransform& well = kit::Place(kit::Node(panel, "Bar Well"), {0.5f, 1}, {0.5f, 1}, {0, -84},
                                     {kBarWidth + 16, kBarHeight + 16});
    kit::Rounded(well, pal::Tint(pal::kInk, 0.25f), 24);
    UiImage& fill = kit::Rounded(kit::Place(kit::Node(panel, "Bar"), {0.5f, 1}, {0.5f, 1}, {0, -92},
                                            {kBarWidth, kBarHeight}),
                                 pal::Of(pal::kLime), 18);
    fill._type = ImageType::Filled;
    fill._fillMethod = FillMethod::Horizontal;
    gui._progress = &fill;
    gui._greenColor = pal::Of(pal::kLime);
    gui._redColor = pal::Of(pal::kTomato);

    const float low = (TugOfWar_Gameplay::kBandLow - 0.5f) * kBarWidth;
    const float high = (TugOfWar_Gameplay::kBandHigh - 0.5f) * kBarWidth;
    kit::Flat(kit::Place(kit::Node(panel, "Band"), {0.5f, 1}, {0.5f, 1}, {(low + high) * 0.5f, -92},
                         {high - low, kBarHeight}),
              pal::Of(pal::kLime, 0.35f));
    for (float x : {low, high})
        kit::Rounded(kit::Place(kit::Node(panel, "Band Post"), {0.5f, 1}, {0.5f, 1}, {x, -80},
                                {10, kBarHeight + 24}),
                     pal::Of(pal::kCream), 5);
}

// The timing strip: a dark track 400 wide, the gold target, the cream marker and the red flash.
void BuildStrip(RectTransform& panel, Game::TugOfWar_GUI& gui) {
    RectTransform& strip = kit::Place(kit::Node(panel, "Timing Strip"), {0.5f, 0}, {0.5f, 0},
                                      {0, 28}, {TugOfWar_TapHook::kHalfStrip * 2, 56});
    kit::Rounded(kit::Fill(kit::Node(strip, "Track")), pal::Tint(pal::kInk, 0.2f), 14);
    RectTransform& target = kit::Place(kit::Node(strip, "Target"), {0.5f, 0.5f}, {0, 0}, {60, 56});
    kit::Rounded(target, pal::Of(pal::kSunflower), 10);
    UiImage& red = kit::Rounded(kit::Fill(kit::Node(strip, "Miss")), pal::Of(pal::kTomato), 14);
    red.gameObject().SetActive(false);
    RectTransform& marker = kit::Place(kit::Node(strip, "Marker"), {0.5f, 0.5f},
                                       {-TugOfWar_TapHook::kHalfStrip, 0}, {14, 80});
    kit::Rounded(marker, pal::Of(pal::kCream), 7);

    auto& hook = strip.gameObject().AddComponent<TugOfWar_TapHook>();
    hook.fill = &marker;
    hook.target = &target;
    hook.red = &red;
    gui._tapHook = &strip.gameObject();
}

// A big round button in the lower right that pulls like a tap anywhere, and answers to Space.
void BuildPullButton(RectTransform& hud, Game::TugOfWar_GUI& gui) {
    RectTransform& r =
        kit::Place(kit::Node(hud, "Pull"), {1, 0}, {0.5f, 0.5f}, {-190, 250}, {230, 230});
    engine::Button& button = *kit::RoundButton(r, pal::kTangerine, kIconPull).button;
    button._key = "Space";
    kit::Label(kit::Place(kit::Node(r, "Word"), {0.5f, 0}, {0.5f, 1}, {0, -6}, {300, 56}), "PULL",
               48);
    button._keyLabel =
        &kit::Label(kit::Place(kit::Node(r, "Key"), {0.5f, 0}, {0.5f, 1}, {0, -62}, {300, 40}),
                    button._key, 30);
    gui._pullButton = &button;
}

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::TugOfWar_GUI>();
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -60}, {1400, 90}, 64,
                                      pal::Of(pal::kSunflower));

    RectTransform& how =
        kit::Place(kit::Node(root, "How To"), {0, 1}, {0, 1}, {40, -130}, {600, 124});
    kit::Rounded(how, pal::Of(pal::kInk, 0.7f), 30);
    kit::Label(kit::Fill(kit::Node(how.gameObject(), "Text"), {24, 8, 24, 8}),
               "Tap, pause, tap: keep the bar in the green zone to pull!", 38, pal::Of(pal::kCream))
        ._wrap = true;

    RectTransform& clock =
        kit::Place(kit::Node(root, "Clock"), {1, 1}, {1, 1}, {-40, -30}, {220, 110});
    kit::Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    gui._gameTime =
        &set::HudLine(clock, "Time", {0.5f, 0.5f}, {0, 0}, {220, 110}, 64, pal::Of(pal::kCream));

    RectTransform& down =
        kit::Place(kit::Node(root, "Rivals Down"), {1, 1}, {1, 1}, {-40, -160}, {300, 120});
    kit::Rounded(down, pal::Of(pal::kInk, 0.85f), 30);
    kit::Label(kit::Place(kit::Node(down, "Title"), {0.5f, 1}, {0, -8}, {300, 44}), "RIVALS DOWN",
               30, pal::Of(pal::kSunflower));
    gui._fallen = &kit::Label(kit::Place(kit::Node(down, "Count"), {0.5f, 0}, {0, 8}, {300, 64}),
                              "0 / 10", 54, pal::Of(pal::kCream));

    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {0, 1}, {0, 1}, {40, -40}, {320, 80}), "",
                    48, pal::Of(pal::kCream), true, TextAlign::Left);

    // Lower left, where the stick would be: the player stands in the middle, above the gap.
    RectTransform& meter =
        kit::Place(kit::Node(root, "Meter"), {0, 0}, {0, 0}, {40, 30}, {800, 260});
    PanelBack(meter, {800, 260}, 36);
    BuildMeter(meter, gui);
    BuildStrip(meter, gui);
    gui._meter = &meter.gameObject();

    BuildPullButton(hud, gui);

    // The in-game strength booster, on the right above the pull button; shown when play starts.
    gui._booster = set::HudBooster(root, Game::BoosterType::Strength, 160);
}

}  // namespace

void RegisterTugOfWarHud(Assets& assets) {
    assets.RegisterTemplate(kTugOfWarHud, Template{"TugOfWar_GUI", BuildHud});
}

}  // namespace content
