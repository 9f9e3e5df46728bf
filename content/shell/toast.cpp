/*
 * Builds the toast's objects under a root that starts invisible and hands the text label to the
 * UINotificationText on that root. The template sets the layout and leaves the message empty.
 */
#include "content/shell/toast.h"

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/ui/ui_notification_text.h"

namespace content::shell {

namespace {

namespace pal = palette;
using engine::RectTransform;

constexpr engine::Vec2 kPanelSize{1180, 108};  // canvas units
constexpr float kTextSize = 40;                // canvas units
constexpr char32_t kIconInfo = 0xE88E;         // the icon font's "info"

void BuildToast(engine::GameObject& root) {
    ui::Fill(RectTransform::Of(root));
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // Alpha 0 on the group hides the whole tree at once, so the children can keep their full
    // colours.
    group._alpha = 0;
    group._interactable = false;
    group._blocksRaycasts = false;
    auto& toast = root.AddComponent<Game::UINotificationText>();

    // The panel rises from 70 to 75 per cent of the screen's height.
    RectTransform& panel =
        ui::Place(ui::Node(root, "Panel"), {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    // Half the height, 54, turns the ends into half circles. The body is inset by 6 and its radius
    // is 6 less, which keeps the rim equally thick round the bends.
    const float radius = kPanelSize.y / 2;
    ui::Rounded(ui::Fill(ui::Node(panel, "Shadow"), {-14, -14, -6, -22}), pal::Of(pal::kInk, 0.35f),
                radius, true);
    RectTransform& rim = ui::Fill(ui::Node(panel, "Rim"));
    ui::Rounded(rim, pal::Of(pal::kSunflower), radius);
    ui::Rounded(ui::Fill(ui::Node(rim, "Body"), {6, 6, 6, 6}), pal::Of(pal::kInk), radius - 6);

    ui::Label(ui::Place(ui::Node(panel, "Icon"), {0, 0.5f}, {0, 0.5f}, {28, 0}, {72, 72}),
              ui::Glyph(kIconInfo), 60, pal::Of(pal::kSunflower));
    engine::Text& text =
        ui::Label(ui::Fill(ui::Node(panel, "Text"), {108, 36, 0, 0}), "", kTextSize);
    // Label turns wrapping off, so this has to come after it.
    text._wrap = true;
    toast._txtMain = &text;
}

}  // namespace

void RegisterToast(engine::Assets& assets) {
    assets.RegisterTemplate(kToastTemplate, engine::Template{"Toast", BuildToast});
}

}  // namespace content::shell
