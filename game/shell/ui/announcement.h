// Announcement: the HUD's message line. A new message replaces the one on screen at once, holds and
// fades out; the three pushes differ in how it comes in (at once, fading in, with a scale pulse).
// Announcement_Coundown: the awaitable 3, 2, 1, "GO!" before a race. Both count game time, so they
// stand still while the game is paused.
#pragma once

#include <string>

#include "engine/async/scheduler.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/anim/animation_sequence.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Announcement final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Text> _txtMain;
    engine::Ref<engine::UiImage> _tips;  // optional: pulses in place of the text
    float _fadeInDuration = 0.3f;        // seconds
    engine::Ease _fadeInEase = engine::Ease::OutSine;
    float _fadeOutDelay = 2;        // seconds held before fading out (twice that for PushMesseage)
    float _fadeOutDuration = 0.3f;  // seconds
    engine::Ease _fadeOutEase = engine::Ease::OutSine;
    float _scaleDuration = 0.3f;  // seconds of one pulse, out and back
    engine::Ease _scaleEase = engine::Ease::OutSine;
    float _scaleValue = 1.1f;  // scale at the top of the pulse

    // Each shows msg at once and returns; the push before it is called off.
    void PushMesseage(const std::string& msg);
    void PushMessageFadeIn(const std::string& msg);
    void PushMessageScale(const std::string& msg);

    void OnCreate() override;
    void Start() override { gameObjectCached().SetActive(false); }
    void OnDestroy() override;

private:
    enum class Entry { AtOnce, FadeIn, Scale };
    void Push(const std::string& msg, Entry entry);
    static engine::Task<> Hold(engine::Ref<Announcement> self, Entry entry, float hold);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _tweenFadeIn, _tweenFadeOut, _tweenScale;
    engine::Routine m_push;
};

class Announcement_Coundown final : public engine::Component {
public:
    engine::Ref<DIderazodu::AnimationSequence> _animCountdown;
    engine::Ref<DIderazodu::AnimationSequence> _animEnd;
    engine::Ref<engine::Text> _txtCountdown;

    // 3, 2, 1 a second apart, then "GO!"; done 3.5 s after the call. Once the widget is gone the
    // waits still run, touching nothing.
    engine::Task<> Countdown();

    bool isDestroyed() const { return _isDestroyed; }
    void OnDestroy() override { _isDestroyed = true; }

private:
    static engine::Task<> Run(engine::Ref<Announcement_Coundown> self);
    bool _isDestroyed = false;
};

}  // namespace Game
