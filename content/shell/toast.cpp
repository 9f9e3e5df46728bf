#include "content/shell/toast.h"

#include "content/palette.h"
#include "content/shell/shell_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/ui/ui_notification_text.h"

namespace content::shell {

namespace {

namespace pal = palette;

constexpr engine::Vec2 kPanelSize{1180, 108};  // canvas units
constexpr float kTextSize = 40;                // canvas units

void BuildToast(engine::GameObject& root) {
    Stretch(root);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group._alpha = 0;
    group._interactable = false;
    group._blocksRaycasts = false;
    auto& toast = root.AddComponent<Game::UINotificationText>();

    // The panel rises from 70 to 75 per cent of the screen's height.
    engine::GameObject& panel = Child(root, "Panel");
    engine::RectTransform& panelRect = Place(panel, {0.5f, 0}, {0, 0}, kPanelSize);
    panelRect._pivot = {0.5f, 0.5f};

    Rounded(Child(panel, "Shadow"), pal::Of(pal::kInk, 0.35f), kPanelSize.y / 2, true);
    Stretch(panel.transform().GetChild(0).gameObject(), {-14, -14, -6, -22});
    engine::GameObject& body = Child(panel, "Body");
    Stretch(body);
    Rounded(body, pal::Of(pal::kSunflower), kPanelSize.y / 2);
    engine::GameObject& rim = Child(body, "Rim");
    Stretch(rim, {6, 6, 6, 6});
    Rounded(rim, pal::Of(pal::kInk), kPanelSize.y / 2 - 6);

    engine::GameObject& icon = Child(panel, "Icon");
    Place(icon, {0, 0.5f}, {28, 0}, {72, 72});
    Label(icon, Utf8(kIconInfo), 60, pal::Of(pal::kSunflower));

    engine::GameObject& text = Child(panel, "Text");
    Stretch(text, {108, 36, 0, 0});
    toast._txtMain = &Label(text, "", kTextSize, pal::Of(pal::kCream));
}

}  // namespace

void RegisterToast(engine::Assets& assets) {
    assets.RegisterTemplate(kToastTemplate, engine::Template{"Toast", BuildToast});
}

}  // namespace content::shell
