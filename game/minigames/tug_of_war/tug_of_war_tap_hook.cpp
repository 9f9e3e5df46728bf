/*
 * Runs the timing strip as a loop of slide, tap, judgement and restart. Update hands a tap to
 * Judge, which stops the slide, compares marker and target where they stand, posts the result, and
 * then resets both. The movements are routines that advance once a frame on game time. The slide's
 * handle is kept so that it can be stopped, while the delayed restart and the target's glide run
 * to their end.
 */
#include "game/minigames/tug_of_war/tug_of_war_tap_hook.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/bus/static_bus.h"
#include "game/minigames/tug_of_war/tug_of_war_events.h"
#include "game/minigames/tug_of_war/tug_of_war_gui.h"

namespace Game {

namespace {

void SetX(engine::RectTransform& r, float x) { r._anchoredPosition.x = x; }

}  // namespace

float TugOfWar_TapHook::RandomTargetX(float width) const {
    // Half the width is taken off so that the target's edges stay on the strip: a width of 60
    // gives a centre between -170 and 170.
    const float reach = kHalfStrip - width * 0.5f;
    return engine::Random::Shared().Range(-reach, reach);
}

void TugOfWar_TapHook::SetRandomTargetPosition() {
    if (target) SetX(*target, RandomTargetX(target->_sizeDelta.x));
}

void TugOfWar_TapHook::StartFillMovement() {
    // Two taps within 0.15 s leave two restarts waiting. Stopping the old slide first keeps two
    // routines from moving the marker at once.
    m_slide.Stop();
    m_slide = engine::Scheduler::Current().StartRoutine(*this, Slide());
}

void TugOfWar_TapHook::StopFillMovement() {
    m_slide.Stop();
    m_slide = {};
}

void TugOfWar_TapHook::ResetFillPosition() {
    // The slide must already be stopped, as Judge does, or its next frame would overwrite this
    // position.
    if (fill) SetX(*fill, -kHalfStrip);
    engine::Scheduler::Current().StartRoutine(*this, RestartLater());
}

void TugOfWar_TapHook::MoveTargetToRandomPosition() {
    if (!target) return;
    // The + 1 lets kWidest itself be drawn from the integer range.
    const float width = static_cast<float>(engine::Random::Shared().Range(kNarrowest, kWidest + 1));
    target->_sizeDelta.x = width;
    // A tap during a glide changes the width but keeps the destination already chosen, so two
    // glides never compete for the position.
    if (isTargetMoving) return;
    engine::Scheduler::Current().StartRoutine(*this, Glide(RandomTargetX(width)));
}

void TugOfWar_TapHook::Start() {
    m_gui = gameObject().GetComponentInParent<TugOfWar_GUI>();
    SetRandomTargetPosition();
    StartFillMovement();
}

void TugOfWar_TapHook::Update() {
    if (engine::Time::timeScale() == 0 || !m_gui || !m_gui->tappedThisFrame()) return;
    Judge();
}

void TugOfWar_TapHook::OnDestroy() { m_flash.Kill(); }

void TugOfWar_TapHook::Judge() {
    StopFillMovement();
    if (fill && target) {
        const float distance = glm::distance(fill->_anchoredPosition, target->_anchoredPosition);
        // At equal heights, a target 60 wide at x 50 is hit with the marker at 80, a distance of
        // 30, and missed at 81.
        const bool hit = distance <= target->_sizeDelta.x * 0.5f;
        Event_TugOfWar_Pull event(hit);
        DIderazodu::StaticBus<Event_TugOfWar_Pull>::Post(&event);
        if (!hit) FlashRed();
    }
    ResetFillPosition();
    MoveTargetToRandomPosition();
}

void TugOfWar_TapHook::FlashRed() {
    if (!red) return;
    // The tween's callbacks hold their own reference and test it, since the overlay may be gone
    // before the flash ends.
    engine::Ref<engine::UiImage> overlay = red;
    m_flash.Kill();
    overlay->gameObject().SetActive(true);
    overlay->_color.a = 0;
    m_flash = engine::Tweens::To([overlay] { return overlay ? overlay->_color.a : 1.0f; },
                                 [overlay](float a) {
                                     if (overlay) overlay->_color.a = a;
                                 },
                                 1.0f, kFlash)
                  .SetTarget(*this)
                  .OnComplete([overlay] {
                      if (overlay) overlay->gameObject().SetActive(false);
                  });
}

engine::Task<> TugOfWar_TapHook::Slide() {
    float from = -kHalfStrip, to = kHalfStrip;  // the first leg runs left to right
    for (;;) {
        // Each leg draws its own time, so the 400 units pass at between about 229 and 400 units a
        // second.
        const float duration = engine::Random::Shared().Range(kLegShortest, kLegLongest);
        float elapsed = 0;
        if (fill) SetX(*fill, from);
        while (elapsed < duration) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
            // On a leg from -200 to 200 lasting 1.25 s, 0.5 s elapsed gives 0.4 of the way, x =
            // -40. The clamp makes a long last frame land on the end.
            if (fill) SetX(*fill, glm::mix(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        }
        std::swap(from, to);
    }
}

engine::Task<> TugOfWar_TapHook::RestartLater() {
    co_await engine::Seconds(kRestart);
    StartFillMovement();
}

engine::Task<> TugOfWar_TapHook::Glide(float toX) {
    isTargetMoving = true;
    const float fromX = target ? target->_anchoredPosition.x : toX;
    float elapsed = 0;
    while (elapsed < moveDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        if (target)
            SetX(*target, glm::mix(fromX, toX, std::clamp(elapsed / moveDuration, 0.0f, 1.0f)));
    }
    isTargetMoving = false;
}

}  // namespace Game
