/*
 * Builds the settings button and the modal it opens, and offers the same pair as a template with a
 * canvas of its own. BuildSettings makes the layer first, then fills its body with three switches
 * and a home button, and hands the parts to the Settings and SettingsToggle components, which work
 * on them from there.
 */
#include "content/shell/settings_panel.h"

#include "content/palette.h"
#include "content/shell/modal.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "game/shell/home/settings.h"

namespace content {

namespace {

using engine::RectTransform;
namespace pal = palette;

// Rows are 620 - 80 = 540 wide. BuildSettings places them 86 apart, which leaves a gap of 6
// between rows of this height; a change here needs new offsets there.
constexpr float kRowHeight = 80;
constexpr float kWidth = 620;

// One switch: an icon and a name on the left, an on and an off pill on the right.
void Toggle(RectTransform& body, const char* name, char32_t glyph, Game::SettingsToggle::Type type,
            float y) {
    RectTransform& row =
        ui::Place(ui::Node(body, name), {0.5f, 1}, {0, y}, {kWidth - 80, kRowHeight});
    ui::Rounded(row, pal::Tint(pal::kSky, 0.55f), 30);
    ui::Label(ui::Place(ui::Node(row, "Icon"), {0, 0.5f}, {24, 0}, {70, 70}), ui::Glyph(glyph), 52,
              pal::Of(pal::kCobalt), false);
    ui::Label(ui::Place(ui::Node(row, "Name"), {0, 0.5f}, {0, 0.5f}, {110, 0}, {260, 70}), name, 40,
              pal::Of(pal::kInk), false, engine::TextAlign::Left);
    RectTransform& sw =
        ui::Place(ui::Node(row, "Switch"), {1, 0.5f}, {1, 0.5f}, {-14, 0}, {170, 72});
    // The button under the pills has no icon or text of its own, since the pills carry them. Both
    // pills fill the same area, so just one of them should be active at a time.
    ui::Button(sw, pal::kGrape, 0, "", 36);
    RectTransform& on = ui::Fill(ui::Node(sw, "On"), {0, 0, 0, 12});
    ui::Rounded(on, pal::Of(pal::kLime), 30);
    ui::Label(ui::Fill(ui::Node(on, "Text")), ui::Glyph(ui::icon::kCheck) + " ON", 34);
    RectTransform& off = ui::Fill(ui::Node(sw, "Off"), {0, 0, 0, 12});
    ui::Rounded(off, pal::Tint(pal::kInk, 0.45f), 30);
    ui::Label(ui::Fill(ui::Node(off, "Text")), "OFF", 34);
    auto& toggle = sw.gameObject().AddComponent<Game::SettingsToggle>();
    // The toggle gets both pills and the setting it stands for; without these links it would have
    // nothing to switch.
    toggle._objOn = &on.gameObject();
    toggle._objOff = &off.gameObject();
    toggle._type = type;
}

}  // namespace

void BuildSettings(RectTransform& safeArea) {
    // The gear sits beside the modal, not inside it, so that it can still be clicked while the
    // modal's layer is inactive.
    RectTransform& gear =
        ui::Place(ui::Node(safeArea, "Settings Button"), {1, 1}, {1, 1}, {-36, -32}, {110, 110});
    engine::Button& open = *ui::RoundButton(gear, pal::kGrape, ui::icon::kSettings).button;

    ui::Modal modal = ui::MakeModal(safeArea, "Settings", {kWidth, Game::Settings::kSceneHeight},
                                    pal::kGrape, "SETTINGS");
    ui::OpensOnClick(open, modal.root->gameObject());
    // MakeModal returns the layer already inactive, so the component's fields are filled in before
    // the panel is first shown.
    auto& settings = modal.root->gameObject().AddComponent<Game::Settings>();
    settings._panel = modal.panel;
    Toggle(*modal.body, "Music", ui::icon::kMusic, Game::SettingsToggle::Type::Music, -96);
    Toggle(*modal.body, "Sound", ui::icon::kSound, Game::SettingsToggle::Type::Sound, -182);
    Toggle(*modal.body, "Vibration", ui::icon::kVibration, Game::SettingsToggle::Type::Vibration,
           -268);
    RectTransform& home =
        ui::Place(ui::Node(*modal.body, "Home"), {0.5f, 1}, {0, -372}, {360, 100});
    ui::Button(home, pal::kTangerine, ui::icon::kHome, "HOME", 44);
    // Settings gets the home button's object as well, so it has to be built before this line.
    settings._objHome = &home.gameObject();
}

void RegisterSettings(engine::Assets& assets) {
    assets.RegisterTemplate(
        kSettingsTemplate, engine::Template{"Settings", [](engine::GameObject& root) {
                                                RectTransform::Of(root);
                                                // Sort order 50 puts this canvas above those with a
                                                // lower order. The safe area is made first and
                                                // BuildSettings works inside it, which keeps the
                                                // gear within its bounds.
                                                root.AddComponent<engine::Canvas>()._sortOrder = 50;
                                                RectTransform& safe = ui::Node(root, "Safe Area");
                                                safe.gameObject().AddComponent<engine::SafeArea>();
                                                BuildSettings(safe);
                                            }});
}

}  // namespace content
