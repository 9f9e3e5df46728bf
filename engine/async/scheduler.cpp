/*
 * Runs coroutine tasks from the engine's frame phases. Start takes over a task's frame, files its
 * context by id and by owner, and resumes it at once; each Wait call then parks the coroutine in a
 * list that a system goes through later. Resume is the one way back into a coroutine, and it first
 * asks Wanted whether the task, the waiting frame and the owner are still there. Cancel only marks
 * a task that is being resumed, and Finish destroys the root frame once no resume of it is on the
 * stack.
 */
#include "engine/async/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

bool Routine::running() const {
    auto ctx = m_ctx.lock();
    return ctx && !ctx->finished && !ctx->cancelled;
}

void Routine::Stop() {
    // Stopping from inside the routine itself is safe: its frame goes once the resume that runs
    // it has returned.
    if (auto ctx = m_ctx.lock(); ctx && Engine::HasCurrent()) Scheduler::Current().Cancel(*ctx);
}

Scheduler::Scheduler(Engine& engine) : m_engine(engine) {
    m_systems.push_back(engine.AddSystem(Phase::Update, order::kCoroutines, "coroutines",
                                         [this] { RunFrameWaits(); }));
    m_systems.push_back(
        engine.AddSystem(Phase::Fixed, order::kFixedWaits, "fixed-step waits", [this] {
            // Counted before the list runs: a wait made between steps at count 4 carries 4, and
            // the next step makes the count 5, so it is due.
            ++m_fixedSteps;
            RunList(m_fixed, m_fixedSteps);
        }));
    // The end of this very frame: a wait made in it is due now.
    m_systems.push_back(engine.AddSystem(Phase::EndOfFrame, 0, "end-of-frame waits",
                                         [this] { RunList(m_endOfFrame, ~uint64_t{0}); }));
    World& w = engine.world();
    // Deactivation stops only what StartRoutine began; destruction stops the owner's detached
    // tasks too.
    m_deactivated = w.componentDeactivated.Connect([this](Component& c) { StopAllRoutines(c); });
    m_destroyed = w.componentDestroyed.Connect([this](Component& c) { StopAll(c); });
}

Scheduler::~Scheduler() {
    // The systems and signal handlers capture this, so they go before any task is torn down.
    for (int id : m_systems) m_engine.RemoveSystem(id);
    m_engine.world().componentDeactivated.Disconnect(m_deactivated);
    m_engine.world().componentDestroyed.Disconnect(m_destroyed);
    // Newest first, so that a task's frames go before those of tasks started earlier.
    while (!m_contexts.empty()) {
        auto it = std::prev(m_contexts.end());
        auto ctx = it->second;
        m_contexts.erase(it);
        // Set before the frame is destroyed, so that a Cancel reached from a destructor in that
        // frame returns at once.
        ctx->cancelled = true;
        if (ctx->root) ctx->root.destroy();
        ctx->root = {};
    }
}

Scheduler& Scheduler::Current() { return Engine::Current().Module<Scheduler>(); }

Routine Scheduler::StartRoutine(Component& owner, Task<> task) {
    return Start(&owner, true, std::move(task));
}

Routine Scheduler::StartDetached(Object& owner, Task<> task) {
    return Start(&owner, false, std::move(task));
}

Routine Scheduler::StartDetached(Task<> task) { return Start(nullptr, false, std::move(task)); }

Routine Scheduler::Start(Object* owner, bool routine, Task<> task) {
    auto h = task.Release();
    if (!h) return {};
    auto ctx = std::make_shared<TaskContext>();
    ctx->root = h;
    ctx->routine = routine;
    ctx->id = m_nextId++;
    if (owner) {
        // Kept as a handle rather than a pointer, so that Wanted can find out that the owner is
        // gone.
        ctx->owner = owner->handle();
        ctx->hasOwner = true;
        auto* c = dynamic_cast<Component*>(owner);
        ctx->name = c ? c->Describe() : DynamicTypeName(typeid(*owner));
        m_byOwner[Key(owner->handle())].push_back(ctx);
    } else {
        ctx->name = "a detached task";
    }
    // Must be set before the first Resume below: the task may wait straight away, and MakeWaiter
    // finds the context through this pointer.
    h.promise().ctx = ctx.get();
    h.promise().isRoot = true;
    m_contexts[ctx->id] = ctx;
    // The task may run to its end inside Resume, in which case the handle returned already reads
    // as not running.
    Routine handle{ctx};
    Resume(Waiter{h, h.promise().alive, ctx});
    return handle;
}

void Scheduler::StopAllRoutines(Component& owner) {
    auto it = m_byOwner.find(Key(owner.handle()));
    if (it == m_byOwner.end()) return;
    // Works on a copy, because Cancel can destroy a frame whose destructors start or stop tasks of
    // the same owner and so change m_byOwner; for the same reason the entry is looked up again
    // afterwards.
    auto list = it->second;
    for (auto& weak : list)
        if (auto ctx = weak.lock(); ctx && ctx->routine) Cancel(*ctx);
    if (auto again = m_byOwner.find(Key(owner.handle())); again != m_byOwner.end())
        std::erase_if(again->second, [](const auto& w) { return w.expired(); });
}

void Scheduler::StopAll(Object& owner) {
    auto it = m_byOwner.find(Key(owner.handle()));
    if (it == m_byOwner.end()) return;
    auto list = std::move(it->second);
    m_byOwner.erase(it);
    for (auto& weak : list)
        if (auto ctx = weak.lock()) Cancel(*ctx);
}

void Scheduler::Cancel(TaskContext& ctx) {
    if (ctx.cancelled || ctx.finished) return;
    ctx.cancelled = true;
    // While a resume is on the stack the frame is in use, so Resume calls Finish when the count is
    // back at 0.
    if (ctx.running == 0) Finish(ctx);
}

void Scheduler::Finish(TaskContext& ctx) {
    if (ctx.finished && ctx.error) {
        try {
            std::rethrow_exception(ctx.error);
        } catch (const std::exception& e) {
            log::Error("routine of {}: {}", ctx.name, e.what());
        } catch (...) {
            log::Error("routine of {}: unknown exception", ctx.name);
        }
        ctx.error = nullptr;
    }
    // Holds the context through the erase, which may drop the last other reference to ctx. The
    // count check keeps operator[] from adding an empty entry.
    auto keep = m_contexts.count(ctx.id) ? m_contexts[ctx.id] : nullptr;
    m_contexts.erase(ctx.id);
    if (ctx.root) {
        // Cleared before destroy, so that code run by the frame's destructors finds no root left
        // to destroy again.
        auto root = std::exchange(ctx.root, {});
        root.destroy();
    }
}

Scheduler::Waiter Scheduler::MakeWaiter(std::coroutine_handle<> h, detail::PromiseBase& p) {
    std::shared_ptr<TaskContext> ctx;
    // A promise without a registered context gives a waiter with a null ctx, which Wanted turns
    // down.
    if (p.ctx)
        if (auto it = m_contexts.find(p.ctx->id); it != m_contexts.end()) ctx = it->second;
    return Waiter{h, p.alive, std::move(ctx), Time::frameCount()};
}

bool Scheduler::Wanted(const Waiter& w) const {
    if (!w.ctx || w.ctx->cancelled || w.ctx->finished) return false;
    // The task can outlive the one coroutine that waits, so that coroutine's own flag is checked
    // before its handle is used.
    auto alive = w.alive.lock();
    if (!alive || !*alive) return false;
    if (w.ctx->hasOwner && !Object::Resolve(w.ctx->owner)) {
        const_cast<Scheduler*>(this)->Cancel(*w.ctx);
        return false;
    }
    return true;
}

void Scheduler::Resume(const Waiter& w) {
    if (!Wanted(w)) return;
    std::shared_ptr<TaskContext> ctx = w.ctx;
    // A count rather than a flag, since resumes of one task can nest. A routine that stops itself
    // is at 1 here, so Cancel only marks it and the check below finishes it.
    ++ctx->running;
    w.handle.resume();
    --ctx->running;
    if (ctx->running == 0 && (ctx->finished || ctx->cancelled)) Finish(*ctx);
}

// until is a point in time on the chosen clock, not a duration.
void Scheduler::WaitTime(Clock clock, double until, std::coroutine_handle<> h,
                         detail::PromiseBase& p) {
    (clock == Clock::Scaled ? m_scaled : m_real).push_back({MakeWaiter(h, p), until});
}

void Scheduler::WaitFrame(std::coroutine_handle<> h, detail::PromiseBase& p) {
    m_nextFrame.push_back(MakeWaiter(h, p));
}

void Scheduler::WaitFixedStep(std::coroutine_handle<> h, detail::PromiseBase& p) {
    Waiter w = MakeWaiter(h, p);
    w.since =
        m_fixedSteps + (Time::State().inFixedStep ? 1 : 0);  // a step under way counts as begun
    m_fixed.push_back(std::move(w));
}

void Scheduler::WaitEndOfFrame(std::coroutine_handle<> h, detail::PromiseBase& p) {
    m_endOfFrame.push_back(MakeWaiter(h, p));
}

void Scheduler::WaitUntil(std::function<bool()> pred, std::coroutine_handle<> h,
                          detail::PromiseBase& p) {
    m_polled.push_back({MakeWaiter(h, p), std::move(pred)});
}

void Scheduler::RunList(std::vector<Waiter>& list, uint64_t now) {
    // A wait is due from the frame (or step) after the one in which it began; waits made while
    // this list runs wait for the next pass.
    auto current = std::move(list);
    // Tasks resumed below add their new waits to this emptied list, so the loop over current is
    // not disturbed.
    list.clear();
    std::vector<Waiter> keep;
    for (Waiter& w : current) {
        if (w.since < now)
            Resume(w);
        else if (Wanted(w))
            keep.push_back(std::move(w));
    }
    // Waits held over go ahead of the new ones, which keeps the list in the order the waits began.
    for (Waiter& w : list) keep.push_back(std::move(w));
    list = std::move(keep);
}

void Scheduler::RunFrameWaits() {
    auto runTimed = [this](std::vector<Timed>& list, double now) {
        auto current = std::move(list);
        list.clear();
        std::vector<Timed> keep;
        keep.reserve(current.size());
        for (Timed& t : current) {
            // The small slack absorbs rounding in the sum of times. The frame test holds back a
            // wait of zero length: made in frame 10, it is due at once by time but resumes in
            // frame 11.
            if (t.until <= now + 1e-9 && t.w.since < Time::frameCount()) {
                Resume(t.w);
            } else if (Wanted(t.w)) {
                keep.push_back(std::move(t));
            }
        }
        for (Timed& t : list) keep.push_back(std::move(t));
        list = std::move(keep);
    };
    runTimed(m_scaled, Time::timeAsDouble());
    runTimed(m_real, Time::State().unscaledTime);
    const uint64_t frame = Time::frameCount();
    // A task woken by a timer above may have just added itself here; its stamp equals frame, so it
    // is kept for the next one.
    RunList(m_nextFrame, frame);

    auto polled = std::move(m_polled);
    m_polled.clear();
    std::vector<Polled> keep;
    keep.reserve(polled.size());
    for (Polled& p : polled) {
        // Checked before the condition is called, since the condition may use things that ended
        // with the task or its owner.
        if (!Wanted(p.w)) continue;
        // A condition is first tried in the frame after the wait began, even if it already holds.
        if (p.w.since >= frame) {
            keep.push_back(std::move(p));
            continue;
        }
        bool ready = false;
        try {
            ready = p.pred();
        } catch (const std::exception& e) {
            log::Error("wait condition of {}: {}", p.w.ctx->name, e.what());
            // A condition that throws ends its own task, and the remaining waits are still polled.
            Cancel(*p.w.ctx);
            continue;
        }
        if (ready)
            Resume(p.w);
        else
            keep.push_back(std::move(p));
    }
    // Conditions added by tasks resumed in this pass join behind those still waiting.
    for (Polled& p : m_polled) keep.push_back(std::move(p));
    m_polled = std::move(keep);
}

}  // namespace engine
