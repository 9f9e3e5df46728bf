// Tweens: a value moved from where it is to where it should be over time, with an ease, loops,
// callbacks and controls. A Tween is a handle: it never dangles, and every call on a tween that
// has been killed does nothing. Awaiting a tween from a coroutine resumes when it completes or
// is killed.
//
//   co_await Tweens::Move(door->transform(), open, 0.6f).SetEase(Ease::OutBack);
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/scheduler.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateType { Normal, Late, Fixed, Manual };

namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Duration(bool includeLoops = false) const;  // seconds, delay excluded
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Settings; each returns the handle so that they chain.
    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
    Tween& SetDelay(float seconds);
    Tween& SetRelative(bool relative = true);      // the end is an offset from the start
    Tween& From();                                 // go from the end to where it is now
    Tween& SetSpeedBased(bool speedBased = true);  // duration given as units a second
    Tween& SetSnapping(bool snapping = true);      // whole numbers
    Tween& SetUpdate(UpdateType type, bool unscaledTime = false);
    Tween& SetUnscaled(bool unscaledTime = true);
    Tween& SetTimeScale(float scale);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const Object& target);  // for KillAll(target) and ending with it

    Tween& OnStart(std::function<void()> f);
    Tween& OnPlay(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);
    Tween& OnRewind(std::function<void()> f);
    Tween& OnPause(std::function<void()> f);

    // Controls.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    void TogglePause();
    void Rewind();    // to the start, paused
    void Restart();   // to the start, playing
    void Complete();  // to the end, with the callbacks on the way
    void Kill(bool complete = false);
    void Goto(float seconds, bool andPlay = false);
    // Moves a Manual tween (or any, by hand) on by seconds.
    void ManualStep(float seconds);

    // The internals behind the handle, or nullptr once killed.
    detail::TweenCore* core() const;
    explicit operator bool() const { return IsActive(); }

    auto operator co_await() const;

protected:
    friend class TweenManager;
    explicit Tween(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// Tweens placed one after another, side by side or at times, played by the sequence's own
// clock. Children belong to the sequence and are no longer played on their own.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(Tween t);
    Sequence& Prepend(Tween t);
    Sequence& Join(Tween t);  // starts with the one appended or inserted last
    Sequence& Insert(float atSeconds, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atSeconds, std::function<void()> f);

private:
    friend class TweenManager;
    using Tween::Tween;
};

namespace detail {

// Resumes a coroutine when the tween it waits on ends.
struct TweenAwaiter {
    Tween tween;
    bool await_ready() const { return !tween.IsActive() || tween.IsComplete(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(Scheduler::Current().MakeWaiter(h, static_cast<PromiseBase&>(h.promise())));
    }
    void await_resume() const noexcept {}
    void Suspend(Scheduler::Waiter w);
};

}  // namespace detail

inline auto Tween::operator co_await() const { return detail::TweenAwaiter{*this}; }

}  // namespace engine
