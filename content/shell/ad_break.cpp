/*
 * Registers the template of the ad break view: a dark backdrop over the whole screen with a pill
 * in the middle that grows in. The builder only puts the view together; the two-second wait and
 * the ad itself are not handled here.
 */
#include "content/shell/ad_break.h"

#include <memory>

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view.h"
#include "framework/views/view_transition.h"

namespace content::shell {

namespace {

using engine::RectTransform;
namespace pal = palette;

void BuildAdBreak(engine::GameObject& root) {
    RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& view = root.AddComponent<DIderazodu::View>();
    auto backdrop = std::make_unique<DIderazodu::ViewExtraBackground>();
    // A tap outside the pill must not dismiss the notice. Nothing built here closes it either, so
    // that falls to the code that opened it.
    backdrop->_closeOnClick = false;
    backdrop->_color = pal::Of(pal::kInk, 0.75f);
    // The view takes ownership here and leaves backdrop null, so its fields have to be set first.
    view._extras.push_back(std::move(backdrop));
    RectTransform& pill = ui::Place(ui::Node(root, "Pill"), {0.5f, 0.5f}, {0, 0}, {820, 170});
    auto& entity = pill.gameObject().AddComponent<DIderazodu::ViewTransitionEntity>();
    auto grow = std::make_unique<DIderazodu::ViewTransitionTransformScale>();
    // Starts at 0.6 of its size; OutBack carries it a little past full size before it settles.
    grow->_valueStart = engine::Vec3(0.6f);
    grow->_ease = engine::Ease::OutBack;
    entity._transitions.push_back(std::move(grow));
    // Negative insets let the shadow spread past the pill. The radius of 85 is half the pill's
    // height of 170, which makes the ends round.
    ui::Rounded(ui::Fill(ui::Node(pill, "Shadow"), {-14, -14, -6, -22}), pal::Of(pal::kInk, 0.4f),
                85, true);
    ui::Rounded(ui::Fill(ui::Node(pill, "Body")), pal::Of(pal::kGrape), 85);
    ui::Label(ui::Place(ui::Node(pill, "Icon"), {0, 0.5f}, {50, 0}, {100, 100}),
              ui::Glyph(ui::icon::kVideo), 92, pal::Of(pal::kSunflower));
    ui::Label(ui::Place(ui::Node(pill, "Title"), {0, 0.5f}, {180, 26}, {600, 70}), "AD BREAK!", 60,
              pal::Of(pal::kCream), true, engine::TextAlign::Left);
    ui::Label(ui::Place(ui::Node(pill, "Line"), {0, 0.5f}, {182, -38}, {600, 44}),
              "The show goes on in a moment", 34, pal::Of(pal::kCream), false,
              engine::TextAlign::Left);
}

}  // namespace

void RegisterAdBreak(engine::Assets& assets) {
    assets.RegisterTemplate(kAdBreakView, engine::Template{"Ad Break", BuildAdBreak});
}

}  // namespace content::shell
