/*
 * Runs the message line and the race countdown. The message line builds its tweens once in
 * OnCreate and replays them: Push resets them to a known state, then starts Hold, which plays the
 * entry, waits and fades out. The countdown is a task that its caller awaits.
 */
#include "game/shell/ui/announcement.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace Game {

void Announcement::OnCreate() {
    engine::GameObject& self = gameObjectCached();
    _canvasGroup = self.GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &self.AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup* group = _canvasGroup.Get();
    auto fade = [group](float from, float to, float seconds, engine::Ease ease) {
        return engine::Tweens::FromTo(
                   from, to, [group](float a) { group->_alpha = a; }, seconds)
            .SetEase(ease)
            .SetAutoKill(false)
            .SetTarget(*group);
    };
    // The end of the fade-out switches the object off, which is why Push switches it on first.
    _tweenFadeOut = fade(1, 0, _fadeOutDuration, _fadeOutEase).OnComplete([this] {
        gameObjectCached().SetActive(false);
    });
    _tweenFadeIn = fade(0, 1, _fadeInDuration, _fadeInEase);
    // Two yoyo loops of half the duration make one pulse: 0.15 s up to 1.1 and 0.15 s back. With
    // neither a tip nor a text, _tweenScale stays empty.
    engine::Transform* pulsed =
        _tips ? &_tips->transform() : (_txtMain ? &_txtMain->transform() : nullptr);
    if (pulsed)
        _tweenScale = engine::Tweens::Scale(*pulsed, _scaleValue, _scaleDuration / 2)
                          .SetEase(_scaleEase)
                          .SetLoops(2, engine::LoopType::Yoyo)
                          .SetAutoKill(false)
                          .SetTarget(*pulsed);
    for (engine::Tween* t : {&_tweenFadeOut, &_tweenFadeIn, &_tweenScale}) t->Pause();
}

void Announcement::OnDestroy() {
    m_push.Stop();
    for (engine::Tween* t : {&_tweenFadeOut, &_tweenFadeIn, &_tweenScale}) t->Kill();
}

void Announcement::PushMesseage(const std::string& msg) { Push(msg, Entry::AtOnce); }
void Announcement::PushMessageFadeIn(const std::string& msg) { Push(msg, Entry::FadeIn); }
void Announcement::PushMessageScale(const std::string& msg) { Push(msg, Entry::Scale); }

void Announcement::Push(const std::string& msg, Entry entry) {
    gameObjectCached().SetActive(true);
    if (_txtMain) _txtMain->SetText(msg);
    // The previous Hold must stop before the tweens are reset, or it would go on to fade out the
    // new message.
    m_push.Stop();
    _tweenFadeOut.Pause();
    if (entry != Entry::Scale) {
        // A pulse cut off midway would leave its target enlarged. The Scale entry skips this
        // because Hold restarts the pulse.
        _tweenScale.Rewind();
    }
    if (entry == Entry::FadeIn) {
        _tweenFadeIn.Rewind();
        if (_canvasGroup) _canvasGroup->_alpha = 0;  // from clear, this frame already
    } else {
        // An interrupted fade-out may have left the alpha at, say, 0.4. Rewinding and then
        // completing the fade-in brings it to 1.
        _tweenFadeIn.Rewind();
        _tweenFadeIn.Complete();
        _tweenFadeIn.Pause();
    }
    // With the defaults, AtOnce holds 4 s and the others 2 s after their 0.3 s entry.
    const float hold = entry == Entry::AtOnce ? 2 * _fadeOutDelay : _fadeOutDelay;
    m_push = engine::StartRoutine(*this, Hold(this, entry, hold));
}

// self is not checked after the waits; OnDestroy stops this routine before it kills the tweens.
engine::Task<> Announcement::Hold(engine::Ref<Announcement> self, Entry entry, float hold) {
    if (entry == Entry::FadeIn) {
        self->_tweenFadeIn.Restart();
        co_await self->_tweenFadeIn;
    } else if (entry == Entry::Scale) {
        self->_tweenScale.Restart();
        co_await self->_tweenScale;
    }
    co_await engine::Seconds(hold);
    self->_tweenFadeOut.Restart();
    co_await self->_tweenFadeOut;
}

engine::Task<> Announcement_Coundown::Countdown() {
    gameObject().SetActive(true);
    if (_animCountdown) _animCountdown->sequence().Complete();
    return Run(this);
}

engine::Task<> Announcement_Coundown::Run(engine::Ref<Announcement_Coundown> self) {
    // self is checked on every step because the caller may still be awaiting after the widget is
    // gone.
    auto show = [&self](const std::string& text,
                        engine::Ref<DIderazodu::AnimationSequence> Announcement_Coundown::*anim) {
        if (!self) return;
        if (self->_txtCountdown) self->_txtCountdown->SetText(text);
        if (DIderazodu::AnimationSequence* a = ((*self).*anim).Get()) {
            a->sequence().Restart();
        }
    };
    // Shows 3 at 0 s, 2 at 1 s, 1 at 2 s and "GO!" at 3 s.
    for (int n = 3; n >= 1; --n) {
        show(fmt::format("{}", n), &Announcement_Coundown::_animCountdown);
        co_await engine::Seconds(1);
    }
    show("GO!", &Announcement_Coundown::_animEnd);
    co_await engine::Seconds(0.5f);
}

}  // namespace Game
