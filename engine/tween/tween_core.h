// The state behind a Tween handle: its timing, its callbacks and how it writes its value. Made and
// owned by the TweenManager; game code holds Tween handles, never these.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/core/maths.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Reads the start value (the first time the tween runs, or when From() asks).
    virtual void Capture() {}
    // Writes the value for eased progress e in loop number loop.
    virtual void Apply(float /*e*/, int /*loop*/) {}
    // For speed-based tweens: how far the value goes, in its own units.
    virtual float Distance() const { return 0; }
    virtual void SwapForFrom() {}
    virtual bool isSequence() const { return false; }

    // Settings.
    float duration = 1;  // seconds of one loop
    float delay = 0;     // seconds before it starts
    int loops = 1;       // -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<AnimationCurve> curve;
    bool relative = false, from = false, speedBased = false, snapping = false;
    bool unscaled = false, autoKill = true;
    UpdateType updateType = UpdateType::Normal;
    float timeScale = 1;
    ObjectHandle target;
    bool hasTarget = false;
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind,
        onPause;

    // State.
    bool playing = true, backwards = false, complete = false, killed = false;
    bool started = false, captured = false, delayDone = false;
    float delayElapsed = 0;
    double position = 0;  // seconds into the loops, delay excluded
    uint64_t createdFrame = 0;
    SequenceCore* parent = nullptr;
    double startInParent = 0;
    std::vector<Scheduler::Waiter> waiters;
    uint32_t slot = 0, generation = 0;

    double LoopsDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops;
    }
    // Length inside a sequence: endless loops count once.
    double SpanInParent() const { return delay + double(duration) * (loops < 0 ? 1 : loops); }
    bool TargetAlive() const { return !hasTarget || Object::Resolve(target) != nullptr; }
    float Eased(float t) const;

    // Lifecycle, run by the manager and by sequences.
    void EnsureCaptured();
    void EnsureStarted();
    void Step(float seconds);
    // Moves to a position, applying the value; callbacks fire when asked.
    void SetPosition(double p, bool callbacks);
    void Finish();  // the end was reached going forwards
    void Kill();
    void ResumeWaiters();
    void Call(const std::function<void()>& f);
};

// A tween of one value through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    void Capture() override {
        m_start = m_get();
        T end = relative ? m_start + m_end : m_end;
        if (from) std::swap(m_start, end);
        m_change = end - m_start;
    }
    void SwapForFrom() override { m_set(m_start); }
    float Distance() const override {
        if constexpr (std::is_arithmetic_v<T>)
            return std::abs(float(m_change));
        else
            return glm::length(m_change);
    }
    void Apply(float e, int loop) override {
        const float inc = loopType == LoopType::Incremental ? float(loop) : 0.0f;
        T v;
        if constexpr (std::is_integral_v<T>)
            v = static_cast<T>(std::lround(double(m_start) + double(m_change) * (e + inc)));
        else
            v = m_start + m_change * (e + inc);
        if constexpr (std::is_floating_point_v<T>) {
            if (snapping) v = std::round(v);
        } else if constexpr (!std::is_integral_v<T>) {
            if (snapping) v = glm::round(v);
        }
        m_set(v);
    }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_end;
    T m_start{};
    T m_change{};
};

// A tween that moves nothing: an interval, a delayed call, a sequence's callback.
class EmptyTween final : public TweenCore {};

class SequenceCore final : public TweenCore {
public:
    struct Child {
        TweenCore* tween = nullptr;  // owned by the manager's slots
        std::function<void()> callback;
        double at = 0;
    };

    bool isSequence() const override { return true; }
    void Apply(float e, int loop) override;
    void Capture() override {}

    void Add(TweenCore* t, double at);
    void AddCallback(std::function<void()> f, double at);
    void ShiftAll(double by);
    double End() const;

    std::vector<Child> children;
    double lastJoinAt = 0;
    double local = 0;  // where the children were put last
    int lastLoop = 0;
};

}  // namespace engine::detail
