// Handles to tweens: a value eased from where it is to where it should be over time, with
// loops, delays and callbacks. A handle is a name, not an owner: the tween manager owns every
// tween, and a handle to a tween that has been killed is safe to use (it does nothing and reads
// as inactive). A coroutine can wait for a tween with co_await.
//
//   co_await Tweens::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack);
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class AnimationCurve;

// What happens at the end of each loop: start over, come back the same way, or go on from the
// end by the same change again.
enum class LoopType { Restart, Yoyo, Incremental };
// Which pass steps the tween: updates, late updates, fixed steps, or the caller (Advance).
enum class UpdateType { Normal, Late, Fixed, Manual };
// How a rotation goes to Euler angles: the shortest way; through the angles as given, so that 720
// about y is two whole turns; or by the angles as an offset about the local or the world axes.
enum class RotateMode { Shortest, Beyond360, AddLocal, AddWorld };

struct TweenId {
    uint32_t slot = 0;
    uint64_t serial = 0;  // unique over the run; 0 is no tween
    friend bool operator==(TweenId, TweenId) = default;
};

namespace detail {
bool TweenAwaitable(TweenId id);
bool AwaitTween(TweenId id, std::coroutine_handle<> h, PromiseBase& promise);

// Resumes the awaiting coroutine once the tween finishes playing the way it plays (the end going
// forwards, the start going backwards) or is killed.
struct TweenAwaiter {
    TweenId id;
    bool await_ready() const { return !TweenAwaitable(id); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (h.promise().ctx && h.promise().ctx->cancelled) return true;  // stopped while running
        return AwaitTween(id, h, static_cast<PromiseBase&>(h.promise()));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// What tweens and sequences share. Options return the handle for chaining; set them before the
// tween starts (it starts on the first step of its pass after it is made, or after its delay).
template <class Self>
class TweenHandle {
public:
    TweenId id() const { return m_id; }

    Self& SetEase(Ease ease);
    // A custom ease: the curve from its first key's time to its last one's.
    Self& SetEase(AnimationCurve curve);
    Self& SetDelay(float seconds);
    // count -1 loops without end (inside a sequence, such a tween plays once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetUpdate(UpdateType type);
    // Real time instead of game time: it runs on while the time scale is 0.
    Self& SetUnscaled(bool unscaled = true);
    Self& SetTimeScale(float scale);  // its own, on top of the game's
    // On by default: a tween is killed once it completes. Off keeps it for replays.
    Self& SetAutoKill(bool autoKill);
    // The object the tween works on: Tweens::Kill(target) finds it, and it ends quietly with it.
    Self& SetTarget(const Object& target);
    // An object whose destruction ends the tween quietly, without any callback.
    Self& SetOwner(const Object& owner);

    Self& OnStart(std::function<void()> callback);   // once, when it first starts after its delay
    Self& OnPlay(std::function<void()> callback);    // each time it goes from paused to playing
    Self& OnUpdate(std::function<void()> callback);  // each step, after the value is written
    Self& OnStepComplete(std::function<void()> callback);  // at the end of each loop
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);
    Self& OnRewind(
        std::function<void()> callback);  // rewound, or back at the start playing backwards
    Self& OnPause(std::function<void()> callback);

    void Play();  // on in the direction it was going
    void PlayForward();
    void PlayBackwards();
    void Pause();
    // Back to the start (and its delay), paused.
    void Rewind();
    // From the start (and its delay), playing forwards.
    void Restart();
    // Jumps to the end, running the callbacks on the way. No effect on endless loops.
    void Complete();
    void Kill(bool complete = false);
    // Jumps to a time (seconds, loops included, delay excluded) without callbacks.
    void Goto(float seconds, bool andPlay = false);
    // Moves a tween whose update type is Manual on by this many seconds.
    void Advance(float seconds);

    bool isActive() const;  // made and not yet killed
    explicit operator bool() const { return isActive(); }
    bool isPlaying() const;
    bool isComplete() const;
    bool isBackwards() const;
    float elapsed(bool includeLoops = true) const;            // seconds, delay excluded
    float duration(bool includeLoops = true) const;           // seconds; infinite for endless loops
    float elapsedPercentage(bool includeLoops = true) const;  // 0 to 1
    int completedLoops() const;
    int loops() const;
    float delay() const;

    detail::TweenAwaiter operator co_await() const { return {m_id}; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : m_id(id) {}
    Self& Me() { return static_cast<Self&>(*this); }
    TweenId m_id;
};

// A tween of one value.
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}

    // The target value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // Starts at the given value and goes back to the current one; the target jumps there now.
    // With relative, the given value is an offset from the current one.
    Tween& From(bool relative = false);
    // The duration given is a speed, in units (or degrees) a second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Values are rounded to whole numbers.
    Tween& SetSnapping(bool snapping = true);
};

extern template class TweenHandle<Tween>;

}  // namespace engine
