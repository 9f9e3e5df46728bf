/*
 * Builds the loading screen's objects and lets a scene loader's events drive them. Registration
 * stores a builder under the template's name, along with a factory asset that loads that template
 * as its scene loader prefab. When the builder runs it puts the loader on the root, makes the
 * visible screen as a child, switches that child off and binds four listeners. From then on the
 * loader's events show, fade, fill and hide the screen. The listeners share one ScreenParts, whose
 * refs are checked before each use because the objects may be gone by then.
 */
#include "content/ui/loading_screen.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "content/palette.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/anim/animation_sequence.h"
#include "framework/anim/animation_sequence_steps.h"
#include "framework/loader/l_factory.h"
#include "framework/loader/scene_loader.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

// Both fade times go to the loader and to the tweens alike, so that the loader's end-of-fade event
// comes when the alpha has arrived. A fade time set in just one of the two places would cut the
// fade short or leave a gap.
constexpr float kFadeIn = 0.35f;   // seconds
constexpr float kFadeOut = 0.35f;  // seconds
constexpr float kMinShown = 0.8f;  // seconds the screen stays up after its fade-in
constexpr Vec2 kBarSize{900, 56};  // canvas units
constexpr float kBlockSize = 84;   // canvas units
constexpr float kBlockHop = 36;    // canvas units
constexpr float kHopTime = 0.32f;  // seconds up, as many down
constexpr int kOverViews = 200;    // sort order: over the views' canvas

GameObject& Child(GameObject& parent, const char* name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// A rectangle anchored at one point of its parent.
RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    // With both anchors on the same point the parent's size adds nothing, so _sizeDelta is the
    // size itself.
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

engine::UiImage& Fill(GameObject& o, engine::Color color) {
    auto& image = o.AddComponent<engine::UiImage>();
    image._color = color;
    // Decoration lets touches through; the backdrop alone turns this back on.
    image._raycastTarget = false;
    return image;
}

engine::Text& Label(GameObject& o, std::string text, float size) {
    auto& label = o.AddComponent<engine::Text>();
    label._text = std::move(text);
    label._fontSize = size;
    label._color = pal::Of(pal::kCream);
    // The outline grows with the text: 6.72 for the title at size 84, 3.2 for the percentage at
    // 40.
    label._outlineWidth = size * 0.08f;
    label._outlineColor = pal::Of(pal::kInk);
    label._raycastTarget = false;
    return label;
}

// A tilted diamond of light behind the middle, and bright confetti blocks round it, placed by a
// fixed pattern so that every load looks the same.
void Backdrop(GameObject& backdrop) {
    GameObject& spot = Child(backdrop, "Spotlight");
    Place(spot, {0.5f, 0.5f}, {0, -20}, {1150, 1150});
    spot.transform().SetLocalEulerAngles({0, 0, 45});
    Fill(spot, pal::Tint(pal::kGrape, 0.09f));
    const uint32_t colours[] = {pal::kSunflower, pal::kTangerine, pal::kLime, pal::kSky,
                                pal::kTomato};
    // An evenly spread sequence, kept off the middle where the blocks and the bar are.
    int placed = 0;
    // The loop counts blocks placed, not points tried, so a skipped point still moves the pattern
    // on. For example i = 4 gives about (0.33, 0.45), which lies in the middle zone and is passed
    // over. Widening that zone too far would leave no points to place and the loop would not end.
    for (int i = 0; placed < 22; ++i) {
        const float x = std::fmod(0.31f + 0.7548777f * static_cast<float>(i), 1.0f);
        const float y = std::fmod(0.17f + 0.5698403f * static_cast<float>(i), 1.0f);
        if (std::abs(x - 0.5f) < 0.3f && std::abs(y - 0.45f) < 0.28f) continue;
        ++placed;
        GameObject& bit = Child(backdrop, "Confetti");
        // Sizes run from 26 up to just under 56; i = 1 gives 26 + 30 * 0.37 = 37.1.
        const float size = 26 + 30 * std::fmod(0.37f * static_cast<float>(i * i), 1.0f);
        Place(bit, {x, y}, {0, 0}, {size, size});
        bit.transform().SetLocalEulerAngles({0, 0, 15.0f + 31.0f * static_cast<float>(i)});
        // The count has already gone up, so the first block takes colour 1 and the fifth wraps
        // round to colour 0.
        Fill(bit, pal::Tint(colours[placed % 5], 0.1f));
    }
}

// Three toy blocks that hop in turn, in real time, while the screen is up.
void HoppingBlocks(GameObject& screen) {
    GameObject& row = Child(screen, "Blocks");
    // Wide enough for three blocks and two gaps of 40 (332), and tall enough for a block at the
    // top of its hop (120).
    Place(row, {0.5f, 0.5f}, {0, 40}, {3 * kBlockSize + 2 * 40, kBlockSize + kBlockHop});
    const uint32_t colours[] = {pal::kSunflower, pal::kTomato, pal::kLime};
    for (int i = 0; i < 3; ++i) {
        // The block centres come out at -124, 0 and 124, which keeps the row centred on its
        // anchor.
        const float x = (static_cast<float>(i) - 1) * (kBlockSize + 40);
        GameObject& shadow = Child(row, "Shadow");
        Place(shadow, {0.5f, 0}, {x, -8}, {kBlockSize * 0.9f, 14});
        Fill(shadow, pal::Of(pal::kInk, 0.3f));
        GameObject& block = Child(row, "Block");
        Place(block, {0.5f, 0}, {x, kBlockSize / 2}, {kBlockSize, kBlockSize});
        Fill(block, pal::Of(colours[i]));
        GameObject& face = Child(block, "Face");
        Place(face, {0.5f, 0.5f}, {0, 0}, {kBlockSize * 0.6f, kBlockSize * 0.6f});
        Fill(face, pal::Tint(colours[i], 0.35f));

        auto& hop = block.AddComponent<DIderazodu::AnimationSequence>();
        // The sequence has to outlive a single showing: switching the screen off pauses it, and
        // switching it on again restarts it from the beginning.
        hop._isAutoKill = false;
        hop._actionOnEnable = DIderazodu::ActionOnEnable::Restart;
        hop._actionOnDisable = DIderazodu::ActionOnDisable::Pause;
        hop._loopCount = -1;
        hop._loopType = engine::LoopType::Restart;
        hop._isIndependentUpdate = true;
        // Delays of 0, 0.14 and 0.28 seconds make the blocks hop one after another instead of
        // together.
        hop._delay = 0.14f * static_cast<float>(i);
        auto& up = hop.AddStep<DIderazodu::AnimationSequenceStepRectTransformAnchorPos>();
        up._value = {0, kBlockHop, 0};
        up._duration = kHopTime;
        up._ease = engine::Ease::OutQuad;
        up._isIndependentUpdate = true;
        auto& down = hop.AddStep<DIderazodu::AnimationSequenceStepRectTransformAnchorPos>();
        // A UI step's start is read when the sequence is built, so the fall names its own.
        down._relative = false;
        // The fall is given in absolute positions, so it needs the block's x as well: the first
        // block goes from (-124, 78) to (-124, 42). Its start must equal the resting place plus
        // the rise, or the block would jump at the top.
        down._changeStartValue = true;
        down._valueStart = {x, kBlockSize / 2 + kBlockHop, 0};
        down._value = {x, kBlockSize / 2, 0};
        down._duration = kHopTime;
        down._ease = engine::Ease::InQuad;
        down._isIndependentUpdate = true;
        // A rest on the ground before the next hop; one round takes 0.32 + 0.32 + 0.3 = 0.94
        // seconds.
        hop.AddStep<DIderazodu::AnimationSequenceStepInterval>()._duration = 0.3f;
    }
}

// What the listeners need after the builder has returned. Each listener holds a share of it, so it
// lives as long as any of them does.
struct ScreenParts {
    engine::Ref<GameObject> screen;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::UiImage> fill;
    engine::Ref<engine::Text> percent;
    engine::Tween fade;
};

void FadeTo(const std::shared_ptr<ScreenParts>& parts, float alpha, float seconds) {
    // The old fade must go first, or two tweens would write the same alpha. The new one starts
    // from the alpha as it stands, so a fade-out that interrupts a fade-in at 0.6 runs from 0.6
    // without a jump.
    parts->fade.Kill();
    engine::CanvasGroup* group = parts->group.Get();
    if (!group) return;
    engine::Ref<engine::CanvasGroup> ref = parts->group;
    // The tween's functions capture the group's ref and not parts: parts holds the tween, so
    // capturing it would make the two keep each other alive.
    parts->fade = engine::Tweens::To([ref] { return ref ? ref->_alpha : 0.0f; },
                                     [ref](float a) {
                                         if (ref) ref->_alpha = a;
                                     },
                                     alpha, seconds);
    // Unscaled time keeps the fade going while the game's time scale is zero.
    parts->fade.SetEase(engine::Ease::OutQuad).SetUnscaled().SetTarget(*group);
}

void BuildLoadingScreen(GameObject& root) {
    auto& loader = root.AddComponent<DIderazodu::SceneLoader>();
    loader._fadeInDuration = kFadeIn;
    loader._fadeOutDuration = kFadeOut;
    loader._loadMinDuration = kMinShown;

    // The loader stays on the root, and only this child is switched off between loads, so hiding
    // the screen does not disable the loader.
    GameObject& screen = Child(root, "Screen");
    screen.AddComponent<engine::Canvas>()._sortOrder = kOverViews;
    RectTransform::Of(screen);
    auto& group = screen.AddComponent<engine::CanvasGroup>();
    group._alpha = 0;
    group._blocksRaycasts = true;  // nothing behind it takes a touch while loading

    GameObject& backdrop = Child(screen, "Backdrop");
    RectTransform::Of(backdrop).Stretch();
    Fill(backdrop, pal::Of(pal::kGrape))._raycastTarget = true;
    Backdrop(backdrop);

    HoppingBlocks(screen);
    GameObject& title = Child(screen, "Title");
    Place(title, {0.5f, 0.5f}, {0, -120}, {900, 110});
    Label(title, "Loading...", 84);

    GameObject& bar = Child(screen, "Bar");
    Place(bar, {0.5f, 0.5f}, {0, -260}, kBarSize);
    GameObject& shadow = Child(bar, "Shadow");
    // The bar's pieces are made from back to front: shadow, frame, track, fill, text. Shadow and
    // frame are 916 by 72, which leaves a border of 8 round the bar.
    Place(shadow, {0.5f, 0.5f}, {0, -10}, kBarSize + Vec2{16});
    Fill(shadow, pal::Of(pal::kInk, 0.35f));
    GameObject& frame = Child(bar, "Frame");
    Place(frame, {0.5f, 0.5f}, {0, 0}, kBarSize + Vec2{16});
    Fill(frame, pal::Of(pal::kCream));
    GameObject& track = Child(bar, "Track");
    RectTransform::Of(track).Stretch();
    Fill(track, pal::Tint(pal::kGrape, -0.45f));
    GameObject& fillObject = Child(bar, "Fill");
    // The inset of 8 leaves a rim of the track in view round a fill of 884 by 40.
    RectTransform::Of(fillObject).Stretch({8, 8, 8, 8});
    auto& fill = Fill(fillObject, pal::Of(pal::kSunflower));
    fill._type = engine::ImageType::Filled;
    fill._fillMethod = engine::FillMethod::Horizontal;
    fill._fillAmount = 0;
    GameObject& percent = Child(bar, "Percent");
    RectTransform::Of(percent).Stretch();
    auto& percentLabel = Label(percent, "0%", 40);

    auto parts = std::make_shared<ScreenParts>();
    parts->screen = &screen;
    parts->group = &group;
    parts->fill = &fill;
    parts->percent = &percentLabel;
    // Switched off once everything is in place; the fade-in listener is what turns it on.
    screen.SetActive(false);

    // The listeners an editor would bind on the template.
    using DIderazodu::Delegate;
    loader._onFadeInStart.Add(Delegate<>::Lambda(parts.get(), 1, [parts] {
        // The screen must be active before it fades; its alpha is 0 at this point on a first
        // showing or after a finished fade-out, so nothing flashes up.
        if (parts->screen) parts->screen->SetActive(true);
        FadeTo(parts, 1, kFadeIn);
    }));
    loader._onFadeOutStart.Add(
        Delegate<>::Lambda(parts.get(), 2, [parts] { FadeTo(parts, 0, kFadeOut); }));
    loader._onFadeOutEnd.Add(Delegate<>::Lambda(parts.get(), 3, [parts] {
        // Alpha is set outright so that the next fade-in starts from nothing even if the tween has
        // not taken its last step.
        if (engine::CanvasGroup* g = parts->group.Get()) g->_alpha = 0;
        if (parts->screen) parts->screen->SetActive(false);
    }));
    loader._onLoadProgress.Add(Delegate<float>::Lambda(parts.get(), 4, [parts](float p) {
        // The fill takes the raw fraction and the text a rounded percentage: 0.456 fills 45.6% of
        // the bar and reads "46%".
        if (engine::UiImage* f = parts->fill.Get()) f->SetFillAmount(p);
        if (engine::Text* t = parts->percent.Get())
            t->SetText(fmt::format("{}%", static_cast<int>(std::lround(p * 100))));
    }));
}

}  // namespace

void RegisterLoadingScreen(engine::Assets& assets) {
    assets.RegisterTemplate(kLoadingScreenTemplate,
                            engine::Template{"SceneLoader", BuildLoadingScreen});
    // The function keeps a reference to assets, so assets must still exist when it runs. It finds
    // the template by name, which is why the name has to be registered by then.
    assets.RegisterAsset<DIderazodu::LFactory>(DIderazodu::LFactory::ResourcePath(), [&assets] {
        auto factory = std::make_unique<DIderazodu::LFactory>();
        factory->_sceneLoaderPrefab = assets.LoadTemplate(kLoadingScreenTemplate);
        return factory;
    });
}

}  // namespace content
