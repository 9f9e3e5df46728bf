// The engine module that owns and steps every tween: normal tweens after the update pass, late
// ones after the late updates, fixed ones in each fixed step, manual ones when told. Tweens step
// in the order they were made. A tween ends quietly once its target or owner is destroyed; a
// callback that throws is logged and the rest go on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tween.h"

namespace engine {

namespace detail {
struct TweenCore;
struct Child;
struct Playhead;
enum class Kind : uint8_t;
enum class Placement : uint8_t;
}  // namespace detail

class TweenManager final : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    static TweenManager& Current();
    // The running manager, or nullptr when there is no engine or no tween was made yet.
    static TweenManager* Find();

    // Kills every tween whose target is this object; returns how many.
    int Kill(const Object& target, bool complete = false);
    // Moves every tween whose update type is Manual on by this many seconds.
    void AdvanceManual(float seconds);
    // Tweens alive, sequences and what they hold included.
    size_t activeCount() const;

    // ---- for the tween folder's own sources ---------------------------------------------------
    detail::TweenCore& Make(detail::Kind kind, float duration);
    // The tween, or nullptr once it has ended (also when its target or owner has just gone).
    detail::TweenCore* Resolve(TweenId id);
    // Resolve, with a warning for a tween that a sequence holds: those are run by the sequence.
    detail::TweenCore* Controllable(TweenId id, const char* what);
    // Runs a callback as the tween's; false when the tween must not go on with what it was doing.
    bool Fire(detail::TweenCore& c, std::function<void()>& callback, const char* what);
    // Replaces a callback; one that is running now is replaced once it returns.
    void SetCallback(std::function<void()>& slot, std::function<void()> callback);
    bool From(detail::TweenCore& c, bool relative);
    void Play(detail::TweenCore& c, bool changeDirection, bool backwards);
    void Pause(detail::TweenCore& c);
    void Rewind(detail::TweenCore& c, bool andPlay);
    void Complete(detail::TweenCore& c);
    void Kill(detail::TweenCore& c, bool complete);
    void Goto(detail::TweenCore& c, float seconds, bool andPlay);
    void Advance(detail::TweenCore& c, float seconds);
    void Place(detail::TweenCore& sequence, TweenId child, detail::Placement how, float at = 0);
    void PlaceCallback(detail::TweenCore& sequence, std::function<void()> callback, float at);
    void AddInterval(detail::TweenCore& sequence, float seconds, bool prepend);
    bool Await(detail::TweenCore& c, std::coroutine_handle<> h, detail::PromiseBase& promise);

private:
    // Holds compaction off while tweens or their callbacks are on the stack.
    class Busy {
    public:
        explicit Busy(TweenManager& m) : m_manager(m) { ++m.m_busy; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& m_manager;
    };
    struct Slot {
        uint64_t serial = 0;  // 0 while free
        std::unique_ptr<detail::TweenCore> core;
    };

    void Pass(UpdateType type, float scaled, float unscaled);
    void StepTop(detail::TweenCore& c, float seconds);
    void Settle(detail::TweenCore& c);
    bool Prepare(detail::TweenCore& c);
    bool Startup(detail::TweenCore& c);
    bool Begin(detail::TweenCore& c);
    bool Move(detail::TweenCore& c, detail::Playhead to, bool fire);
    bool MoveValue(detail::TweenCore& c, detail::Playhead to, bool fire);
    bool MoveSequence(detail::TweenCore& c, detail::Playhead to, bool fire);
    bool PassChildren(detail::TweenCore& sequence, float from, float to, bool fire);
    void MoveChild(detail::Child& child, float time, bool fire, bool backwards);
    void SettleChildren(detail::TweenCore& sequence, bool atEnd);
    bool Write(detail::TweenCore& c);
    bool FireStep(detail::TweenCore& c);
    void FlushWake();
    bool Sealed(const detail::TweenCore& sequence) const;
    void KillNow(detail::TweenCore& c, bool fire);
    void Wake(detail::TweenCore& c);
    bool Alive(const detail::TweenCore& c) const;
    std::string Describe(const detail::TweenCore& c) const;
    void Compact();

    Engine& m_engine;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<std::unique_ptr<detail::TweenCore>> m_spare;
    std::vector<detail::TweenCore*> m_top;         // tweens that no sequence holds, in making order
    std::vector<detail::TweenCore*> m_killed;      // to be freed when nothing runs
    std::vector<std::function<void()>*> m_firing;  // callbacks running now, innermost last
    std::vector<std::pair<std::function<void()>*, std::function<void()>>> m_deferred;
    std::vector<Scheduler::Waiter> m_wake;
    std::vector<int> m_systems;
    int m_busy = 0;
    bool m_topHoley = false;
    size_t m_live = 0;
};

}  // namespace engine
