/*
 * Registers two HUD templates: a line for messages and a large countdown number. Each builder
 * places its root, makes it deaf to touches, then gives the game's component pointers to the text
 * and animations it drives. Those pointers lead to objects in the same tree, so the nodes must
 * live as long as the component.
 */
#include "content/shell/announcements.h"

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "framework/anim/animation_sequence.h"
#include "framework/anim/animation_sequence_steps.h"
#include "game/shell/ui/announcement.h"

namespace content::shell {

namespace {

using engine::RectTransform;
namespace pal = palette;

void Untouchable(engine::GameObject& o) {
    auto& group = o.AddComponent<engine::CanvasGroup>();
    // Two separate switches: the first stops controls in the group from responding, the second
    // lets touches through to whatever lies beneath.
    group._interactable = false;
    group._blocksRaycasts = false;
}

// A number that lands: from big to its size with an overshoot, in game time.
DIderazodu::AnimationSequence& Landing(engine::GameObject& o, float from, float seconds) {
    auto& anim = o.AddComponent<DIderazodu::AnimationSequence>();
    // Kept after it finishes, so that the same sequence can play again for the next number.
    anim._isAutoKill = false;
    auto& scale = anim.AddStep<DIderazodu::AnimationSequenceStepTransformScale>();
    scale._relative = false;
    // The start is fixed rather than read from the transform, so each replay begins at the same
    // size wherever the last one stopped.
    scale._changeStartValue = true;
    scale._valueStart = engine::Vec3(from);
    scale._value = engine::Vec3(1);
    scale._duration = seconds;
    scale._ease = engine::Ease::OutBack;
    return anim;
}

void BuildAnnouncement(engine::GameObject& root) {
    ui::Place(RectTransform::Of(root), {0.5f, 1}, {0, -200}, {1500, 130});
    Untouchable(root);
    auto& announcement = root.AddComponent<Game::Announcement>();
    engine::Text& text = ui::Label(ui::Fill(ui::Node(root, "Text")), "", 68);
    // A message wider than the 1500 of its box breaks into lines.
    text._wrap = true;
    announcement._txtMain = &text;
}

void BuildCountdown(engine::GameObject& root) {
    ui::Place(RectTransform::Of(root), {0.5f, 0.5f}, {0, 0}, {600, 320});
    Untouchable(root);
    auto& countdown = root.AddComponent<Game::Announcement_Coundown>();
    RectTransform& number = ui::Fill(ui::Node(root, "Number"));
    engine::Text& text = ui::Label(number, "3", 260, pal::Of(pal::kSunflower));
    text._outlineWidth = 18;
    countdown._txtCountdown = &text;
    // Both sequences sit on the same object and drive the same scale: numbers shrink from 1.8 to
    // 1, the end grows from 0.4 to 1. Looking one up by type could not tell them apart, hence the
    // two pointers.
    countdown._animCountdown = &Landing(number.gameObject(), 1.8f, 0.35f);
    countdown._animEnd = &Landing(number.gameObject(), 0.4f, 0.3f);  // "GO!" bursts out
    root.SetActive(false);                                           // shown by the countdown
}

}  // namespace

void RegisterAnnouncements(engine::Assets& assets) {
    assets.RegisterTemplate(kAnnouncementTemplate,
                            engine::Template{"Announcement", BuildAnnouncement});
    assets.RegisterTemplate(kCountdownTemplate, engine::Template{"Countdown", BuildCountdown});
}

}  // namespace content::shell
