// Runs tasks on the frame loop. A routine belongs to a component and stops by its handle, by
// StopAllRoutines, or when the component's object is deactivated; a detached task outlives those
// and ends only with its owner. Both run at once, up to their first wait.
//
//   Task<> Beacon::Blink() {
//       for (;;) {
//           _lamp->SetActive(true);
//           co_await Seconds(_litTime);
//           ...
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace engine {

class Component;

// A handle to a started task; empty or finished handles are harmless to stop.
class Routine {
public:
    Routine() = default;
    bool running() const;
    void Stop();

private:
    friend class Scheduler;
    explicit Routine(std::weak_ptr<TaskContext> ctx) : m_ctx(std::move(ctx)) {}
    std::weak_ptr<TaskContext> m_ctx;
};

class Scheduler final : public EngineModule {
public:
    explicit Scheduler(Engine& engine);
    ~Scheduler() override;

    static Scheduler& Current();

    Routine StartRoutine(Component& owner, Task<> task);
    Routine StartDetached(Object& owner, Task<> task);
    // Owned by nobody: ends when it returns or when stopped by its handle.
    Routine StartDetached(Task<> task);
    void StopAllRoutines(Component& owner);  // routines only, not detached tasks
    void StopAll(Object& owner);             // routines and detached tasks

    size_t runningCount() const { return m_contexts.size(); }

    // Waits; used by the awaitables below.
    enum class Clock { Scaled, Real };
    void WaitTime(Clock clock, double until, std::coroutine_handle<> h, detail::PromiseBase& p);
    void WaitFrame(std::coroutine_handle<> h, detail::PromiseBase& p);
    void WaitFixedStep(std::coroutine_handle<> h, detail::PromiseBase& p);
    void WaitEndOfFrame(std::coroutine_handle<> h, detail::PromiseBase& p);
    void WaitUntil(std::function<bool()> pred, std::coroutine_handle<> h, detail::PromiseBase& p);

    // A resumable point for awaitables of other layers: Resume(token) continues the frame now,
    // if it and its chain are still wanted.
    struct Waiter {
        std::coroutine_handle<> handle;
        std::weak_ptr<bool> alive;
        std::shared_ptr<TaskContext> ctx;
        uint64_t since = 0;  // the frame (or fixed step) in which the wait began
    };
    Waiter MakeWaiter(std::coroutine_handle<> h, detail::PromiseBase& p);
    void Resume(const Waiter& w);

private:
    friend class Routine;
    struct Timed {
        Waiter w;
        double until;
    };
    struct Polled {
        Waiter w;
        std::function<bool()> pred;
    };
    Routine Start(Object* owner, bool routine, Task<> task);
    void Cancel(TaskContext& ctx);
    void Finish(TaskContext& ctx);
    bool Wanted(const Waiter& w) const;
    void RunFrameWaits();
    void RunList(std::vector<Waiter>& list, uint64_t now);
    static uint64_t Key(ObjectHandle h) { return (uint64_t{h.slot} << 32) | h.generation; }

    Engine& m_engine;
    std::map<uint64_t, std::shared_ptr<TaskContext>> m_contexts;  // by id: creation order
    std::map<uint64_t, std::vector<std::weak_ptr<TaskContext>>> m_byOwner;
    uint64_t m_nextId = 1;
    std::vector<Timed> m_scaled, m_real;
    std::vector<Waiter> m_nextFrame, m_fixed, m_endOfFrame;
    std::vector<Polled> m_polled;
    std::vector<int> m_systems;
    uint64_t m_fixedSteps = 0;
    ConnectionId m_deactivated = 0, m_destroyed = 0;
};

// ---- awaitables -----------------------------------------------------------------------------

namespace detail {
template <class F>
struct SchedulerAwaiter {
    F onSuspend;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (h.promise().ctx && h.promise().ctx->cancelled) return true;  // stopped while running
        onSuspend(Scheduler::Current(), h, static_cast<PromiseBase&>(h.promise()));
        return true;
    }
    void await_resume() const noexcept {}
};
template <class F>
SchedulerAwaiter<F> MakeAwaiter(F f) {
    return SchedulerAwaiter<F>{std::move(f)};
}
}  // namespace detail

// Game time, scaled by the time scale.
inline auto Seconds(float s) {
    return detail::MakeAwaiter(
        [s](Scheduler& sc, std::coroutine_handle<> h, detail::PromiseBase& p) {
            sc.WaitTime(Scheduler::Clock::Scaled, Time::timeAsDouble() + s, h, p);
        });
}
// Real time, whatever the time scale.
inline auto RealSeconds(float s) {
    return detail::MakeAwaiter(
        [s](Scheduler& sc, std::coroutine_handle<> h, detail::PromiseBase& p) {
            sc.WaitTime(Scheduler::Clock::Real, Time::State().unscaledTime + s, h, p);
        });
}
inline auto NextFrame() {
    return detail::MakeAwaiter([](Scheduler& sc, std::coroutine_handle<> h,
                                  detail::PromiseBase& p) { sc.WaitFrame(h, p); });
}
inline auto NextFixedStep() {
    return detail::MakeAwaiter([](Scheduler& sc, std::coroutine_handle<> h,
                                  detail::PromiseBase& p) { sc.WaitFixedStep(h, p); });
}
inline auto EndOfFrame() {
    return detail::MakeAwaiter([](Scheduler& sc, std::coroutine_handle<> h,
                                  detail::PromiseBase& p) { sc.WaitEndOfFrame(h, p); });
}
// Checked once a frame in the coroutine pass, first on the frame after the wait began.
//
// The condition must be trivially destructible (capture pointers and plain values): this
// compiler destroys the temporaries of a co_await expression twice, which a captured
// shared_ptr or std::function does not survive. Keep owning state in a local of the coroutine
// and capture a pointer to it.
template <class F>
auto Until(F pred) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "Until: capture pointers or plain values, not owning objects");
    return detail::MakeAwaiter([pred](Scheduler& sc, std::coroutine_handle<> h,
                                      detail::PromiseBase& p) { sc.WaitUntil(pred, h, p); });
}
template <class F>
auto While(F pred) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "While: capture pointers or plain values, not owning objects");
    return Until([pred] { return !pred(); });
}

// Shorthands on the running scheduler.
inline Routine StartRoutine(Component& owner, Task<> task) {
    return Scheduler::Current().StartRoutine(owner, std::move(task));
}
inline Routine StartDetached(Object& owner, Task<> task) {
    return Scheduler::Current().StartDetached(owner, std::move(task));
}

}  // namespace engine
