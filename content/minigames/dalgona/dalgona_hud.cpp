#include "content/minigames/dalgona/dalgona_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/dalgona/dalgona_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::Dalgona_GUI>();
    // The line that says what to do: under the top edge, clear of the candy in the middle.
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {0, -70}, {1500, 90}, 56,
                                      pal::Of(pal::kSunflower));

    // The clock's panel is the clock line's own object: it shows only once the candy is served.
    RectTransform& clock =
        kit::Place(kit::Node(root, "Clock"), {1, 1}, {1, 1}, {-40, -30}, {220, 110});
    kit::Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    clock.gameObject().AddComponent<CanvasGroup>();
    auto& time = clock.gameObject().AddComponent<Game::Announcement>();
    time._txtMain =
        &kit::Label(kit::Fill(kit::Node(clock.gameObject(), "Time")), "", 64, pal::Of(pal::kCream));
    clock.gameObject().SetActive(false);
    gui._gameTime = &time;

    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {0, 1}, {0, 1}, {40, -40}, {320, 80}), "",
                    48, pal::Of(pal::kCream), true, TextAlign::Left);

    // The message line holds each line through its phase rather than fading it away.
    gui._announcement->_fadeOutDelay = 30;

    RectTransform& hint =
        kit::Place(kit::Node(root, "Table Hint"), {0.5f, 0}, {0.5f, 0}, {0, 40}, {1240, 100});
    kit::Rounded(hint, pal::Of(pal::kInk, 0.8f), 36);
    kit::Label(kit::Fill(kit::Node(hint.gameObject(), "Text")),
               "Tap each piece of the outline. Don't tap the candy!", 46, pal::Of(pal::kCream));
    hint.gameObject().SetActive(false);
    gui._tableHint = &hint.gameObject();

    UiImage& fade = kit::Flat(kit::Fill(kit::Node(root, "Fade")), pal::Of(pal::kInk, 0));
    fade._raycastTarget = false;
    fade.gameObject().SetActive(false);
    gui._fade = &fade;
}

}  // namespace

void RegisterDalgonaHud(Assets& assets) {
    assets.RegisterTemplate(kDalgonaHud, Template{"Dalgona_GUI", BuildHud});
}

}  // namespace content
