/*
 * Builds the HUD view from code and registers it as a template. BuildHud adds the GUI component to
 * the view's root, creates the light meter, message line, clock and booster button, and stores
 * pointers to them in the component's fields, through which the game drives them. The meter is a
 * component of its own, wired the same way by LightMeter.
 */
#include "content/minigames/light_off/light_off_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/light_off/light_off_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

constexpr char32_t kIconBulb = 0xE0F0;  // a light bulb

// Top left: a bulb, "LIGHTS OUT" or "LIGHTS ON", and a bar that drains until the switch.
Game::LightOff_LightMeter& LightMeter(RectTransform& hud) {
    RectTransform& holder = kit::Place(kit::Node(hud.gameObject(), "Light Meter"), {0, 1}, {0, 1},
                                       {40, -30}, {520, 140});
    // The component goes on the holder and the visuals on a child panel, so hiding the panel
    // leaves the meter's own object active.
    auto& meter = holder.gameObject().AddComponent<Game::LightOff_LightMeter>();
    RectTransform& panel = kit::Fill(kit::Node(holder.gameObject(), "Panel"));
    kit::Rounded(
        kit::Place(kit::Node(panel.gameObject(), "Shadow"), {0.5f, 0.5f}, {0, -8}, {536, 146}),
        pal::Of(pal::kInk, 0.35f), 40, true);
    kit::Rounded(kit::Fill(kit::Node(panel.gameObject(), "Back")), pal::Of(pal::kInk, 0.85f), 36);
    kit::Label(kit::Place(kit::Node(panel.gameObject(), "Bulb"), {0, 0.5f}, {0.5f, 0.5f}, {78, 0},
                          {100, 100}),
               kit::Glyph(kIconBulb), 84, pal::Of(pal::kSunflower));
    meter._label = &kit::Label(kit::Place(kit::Node(panel.gameObject(), "State"), {0, 1},
                                          {0.5f, 0.5f}, {325, -48}, {380, 70}),
                               "LIGHTS ON", 52);
    kit::Rounded(kit::Place(kit::Node(panel.gameObject(), "Bar Well"), {0, 0}, {0.5f, 0.5f},
                            {325, 38}, {370, 32}),
                 pal::Tint(pal::kInk, 0.25f), 16);
    // The bar shares its well's centre and is 12 units smaller each way, which leaves a border of
    // 6 all round.
    UiImage& bar = kit::Rounded(kit::Place(kit::Node(panel.gameObject(), "Bar"), {0, 0},
                                           {0.5f, 0.5f}, {325, 38}, {358, 20}),
                                pal::Of(pal::kSunflower), 10);
    // A filled image draws just a part of itself, so the bar can drain without being resized.
    bar._type = ImageType::Filled;
    bar._fillMethod = FillMethod::Horizontal;
    meter._bar = &bar;
    meter._panel = &panel.gameObject();
    meter._darkColor = pal::Of(pal::kGrape);
    meter._litColor = pal::Of(pal::kSunflower);
    // The panel starts hidden, with its fields already set; whoever drives the meter switches it
    // on through _panel.
    panel.gameObject().SetActive(false);
    return meter;
}

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::LightOff_GUI>();
    gui._lights = &LightMeter(hud);
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -300}, {1400, 90}, 64,
                                      pal::Of(pal::kSunflower));
    // No field of the GUI component points at this label, so its text stays as written here.
    kit::Label(kit::Place(kit::Node(root, "Hint"), {0.5f, 1}, {0, -60}, {900, 60}),
               "Grab a weapon and survive the dark!", 40, pal::Of(pal::kCream), true);

    // Anchor and pivot are both the top right corner, so the negative offset moves the clock
    // inwards at any screen size.
    RectTransform& clock =
        kit::Place(kit::Node(root, "Clock"), {1, 1}, {1, 1}, {-40, -30}, {220, 110});
    kit::Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    gui._gameTime =
        &set::HudLine(clock, "Time", {0.5f, 0.5f}, {0, 0}, {220, 110}, 64, pal::Of(pal::kCream));

    // The in-game strength booster, on the right above the jump button; shown when play starts.
    gui._booster = set::HudBooster(root, Game::BoosterType::Strength);
}

}  // namespace

void RegisterLightOffHud(Assets& assets) {
    // The builder is passed as a function; the key must be the one the scene puts in its arena
    // setup.
    assets.RegisterTemplate(kLightOffHud, Template{"LightOff_GUI", BuildHud});
}

}  // namespace content
