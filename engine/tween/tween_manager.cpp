/*
 * Makes, steps and frees tweens and sequences. Each pass walks the top-level list: StepTop spends
 * the delay, Begin reads the start value and raises OnStart, Forward or Backward works out the new
 * playhead, and Move writes the value and raises the callbacks, going through PassChildren for a
 * sequence. User code can run at almost any point and kill or move the tween being stepped, so
 * Fire compares a version number and returns false when its caller must stop. Killed cores stay in
 * memory while a Busy guard lives; the last guard to go runs Compact, which recycles them.
 * Coroutines waiting on a tween are queued by Wake and resumed by FlushWake at the end of a pass.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/wave.h"

namespace engine {

using detail::Child;
using detail::Kind;
using detail::Placement;
using detail::Playhead;
using detail::TweenCore;

namespace {

// The manager made last. Its destructor clears this only if it still points to itself, so
// destroying an older manager doesn't unset a newer one.
TweenManager* s_current = nullptr;
// Process-wide, so that a handle kept from one engine never names a tween of the next.
uint64_t s_nextSerial = 1;

// The Quat constructor takes w first, while the packed form keeps w last; every conversion goes
// through this pair so that the two orders never mix.
Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

// A unit quaternion raised to a power: its turn repeated n times.
Quat Power(Quat q, float n) {
    q = glm::normalize(q);
    // q and -q are the same rotation; taking the one with w >= 0 keeps the angle within half a
    // turn, so the turn that gets repeated is the short one.
    if (q.w < 0) q = -q;
    const Vec3 axis(q.x, q.y, q.z);
    const float s = glm::length(axis);
    // With hardly any turn the axis has no direction, and dividing by s would blow up.
    if (s < 1e-7f) return kIdentity;
    // The vector part's length is the sine of half the angle and w its cosine. A quarter turn with
    // n = 3 comes out as 270 degrees about the same axis.
    const float angle = 2 * std::atan2(s, q.w);
    return glm::angleAxis(angle * n, axis / s);
}

// Maps a loop fraction from 0 to 1 to an eased one. A custom curve is stretched over the loop:
// with keys from time 2 to 4, f = 0.25 reads the curve at 2.5. A curve without keys acts as
// linear. The result may lie outside 0 to 1 when the curve does.
float Eased(const TweenCore& c, float f) {
    if (c.extra && c.extra->curve) {
        const AnimationCurve& curve = *c.extra->curve;
        if (curve.length() == 0) return f;
        const float t0 = curve.keys().front().time, t1 = curve.keys().back().time;
        return curve.Evaluate(t0 + (t1 - t0) * f);
    }
    return ApplyEase(c.ease, f);
}

// The loop that a playhead is in and how far through it, yoyo loops mirrored.
struct LoopPoint {
    int loop;
    float fraction;
};
// Turns a playhead into what Write needs. The end {loops, 0} becomes the last loop at fraction 1,
// since loop number `loops` doesn't exist. With two yoyo loops the end {2, 0} gives loop 1 at
// fraction 1, mirrored to 0: the value is back at the start. A loop of no length counts as
// finished.
LoopPoint PointOf(const TweenCore& c, Playhead p) {
    LoopPoint lp;
    if (c.finite() && p.loop >= c.loops) {
        lp = {std::max(c.loops - 1, 0), 1.0f};
    } else {
        lp = {p.loop, c.duration > 0 ? std::clamp(p.position / c.duration, 0.0f, 1.0f) : 1.0f};
    }
    if (c.loopType == LoopType::Yoyo && (lp.loop & 1)) lp.fraction = 1 - lp.fraction;
    return lp;
}

Playhead PlayheadAt(const TweenCore& c, float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (c.finite() && seconds >= c.fullDuration()) return c.endPlayhead();
    if (c.duration <= 0) return c.endPlayhead();
    const double k = std::floor(static_cast<double>(seconds) / c.duration);
    const float position = static_cast<float>(seconds - k * c.duration);
    return {static_cast<int>(k), std::clamp(position, 0.0f, c.duration)};
}

constexpr double kMaxLoop = 1e9;  // endless loops count on far past any real run, not past int

// Steps on by dt, crossing as many loop ends as fit. With a duration of 1, position 0.75 and dt
// 2.5 make 3.25: three loops on, at 0.25. The sum is done in double so that dividing into loops
// loses less to rounding.
Playhead Forward(const TweenCore& c, Playhead p, float dt) {
    if (c.finite() && p.loop >= c.loops) return c.endPlayhead();
    if (c.duration <= 0) return c.endPlayhead();
    const double pos = static_cast<double>(p.position) + dt;
    const double k = std::floor(pos / c.duration);
    const double loop = std::min(p.loop + k, kMaxLoop);
    if (c.finite() && loop >= c.loops) return c.endPlayhead();
    float position = static_cast<float>(pos - k * c.duration);
    if (position >= c.duration) position = 0;
    return {static_cast<int>(loop), std::max(position, 0.0f)};
}

// Steps back by dt and stops at {} once it would pass the start. The floor of a negative position
// borrows from the loop before: with three loops of 1 s, going back 0.5 from the end {3, 0} gives
// k = -1 and so {2, 0.5}. The end therefore needs no case of its own.
Playhead Backward(const TweenCore& c, Playhead p, float dt) {
    if (c.duration <= 0) return {};
    const double pos = static_cast<double>(p.position) - dt;
    const double k = std::floor(pos / c.duration);
    const double loop = p.loop + k;
    if (loop < 0) return {};
    return {static_cast<int>(loop),
            std::clamp(static_cast<float>(pos - k * c.duration), 0.0f, c.duration)};
}

Vec4 Rounded(Vec4 v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z), RoundHalfEven(v.w)};
}

}  // namespace

// Length over all loops, delay excluded. Until Prepare has run, a speed-based tween holds a speed
// in `duration`, so the result isn't seconds yet.
float TweenCore::fullDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * loops;
}

// ---- the module ------------------------------------------------------------------------------

TweenManager::Busy::~Busy() {
    // Guards nest: a callback that kills a tween inside a pass leaves its core alone until the
    // outermost guard ends. Code up the stack may therefore go on using its TweenCore reference
    // after the tween was killed.
    if (--m_manager.m_busy == 0) m_manager.Compact();
}

TweenManager::TweenManager(Engine& engine) : m_engine(engine) {
    m_slots.emplace_back();  // slot 0 is never used: a default handle names nothing
    // Each system hands Pass both clocks, and each tween picks one by its `unscaled` flag.
    m_systems.push_back(engine.AddSystem(Phase::Fixed, order::kFixedTweens, "fixed tweens", [this] {
        Pass(UpdateType::Fixed, Time::deltaTime(),
             Time::fixedDeltaTime());  // a fixed step's length, without the time scale
    }));
    m_systems.push_back(engine.AddSystem(Phase::Update, order::kTweens, "tweens", [this] {
        Pass(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    }));
    m_systems.push_back(engine.AddSystem(Phase::Late, order::kLateTweens, "late tweens", [this] {
        Pass(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    }));
    s_current = this;
}

TweenManager::~TweenManager() {
    // The systems' lambdas hold `this`, so they must be gone before the manager is.
    for (int id : m_systems) m_engine.RemoveSystem(id);
    if (s_current == this) s_current = nullptr;
    // Tweens go without callbacks; waiting coroutines end with the scheduler.
}

TweenManager& TweenManager::Current() {
    if (s_current) return *s_current;
    return Engine::Current().Module<TweenManager>();
}

// Unlike Current, doesn't turn to the engine, so it returns null when no manager exists.
TweenManager* TweenManager::Find() { return s_current; }

// Counts tweens inside sequences and the sequences themselves, but not killed ones that still wait
// for Compact.
size_t TweenManager::activeCount() const { return m_live; }

// Sets only the id, kind, duration and ease; all else relies on the core holding its defaults,
// which Compact restores before a core goes to the spare list. A duration that is negative,
// infinite or NaN becomes 0. The reference stays good when m_slots grows, because cores live on
// the heap and the slots hold only pointers.
TweenCore& TweenManager::Make(Kind kind, float duration) {
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    std::unique_ptr<TweenCore> core;
    if (!m_spare.empty()) {
        core = std::move(m_spare.back());
        m_spare.pop_back();
    } else {
        core = std::make_unique<TweenCore>();
    }
    TweenCore& c = *core;
    // A reused slot gets a new serial, so an old handle to the same slot no longer matches in
    // Resolve.
    c.id = {slot, s_nextSerial++};
    c.kind = kind;
    c.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    switch (kind) {
        case Kind::Interval:
        case Kind::Sequence:
        case Kind::Punch:
        case Kind::Shake: c.ease = Ease::Linear; break;
        default: c.ease = Ease::OutQuad; break;
    }
    // Code for sequences reads `extra` without a null check, so it must exist from the start.
    if (kind == Kind::Sequence) c.extras();
    m_slots[slot] = Slot{c.id.serial, std::move(core)};
    m_top.push_back(&c);
    ++m_live;
    return c;
}

// Turns a handle into its tween, or null if the handle is empty, stale or names a killed tween.
// Looking a tween up can end it: when its target or owner is gone it is killed here without
// OnKill. One inside a sequence is only marked dead, since its sequence owns it.
TweenCore* TweenManager::Resolve(TweenId id) {
    if (id.slot == 0 || id.slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[id.slot];
    if (s.serial != id.serial || !s.core || s.core->killed) return nullptr;
    TweenCore& c = *s.core;
    if (c.dead || !Alive(c)) {
        // Its target or owner went since the last pass: it has ended, whoever asks first.
        c.dead = true;
        if (!c.parent) KillNow(c, false);
        return nullptr;
    }
    return &c;
}

// Gate for calls that move or pause a tween. The sequence sets its children's playheads from its
// own clock, so a child moved separately would fall out of step with it.
TweenCore* TweenManager::Controllable(TweenId id, const char* what) {
    TweenCore* c = Resolve(id);
    if (c && c->parent) {
        log::Warning("tween {}: it plays inside a sequence; control the sequence instead", what);
        return nullptr;
    }
    return c;
}

bool TweenManager::Alive(const TweenCore& c) const {
    // A tween in a sequence also ends with whatever ends the sequence.
    for (const TweenCore* t = &c; t; t = t->parent) {
        if (t->hasSubject && !Object::Resolve(t->subject)) return false;
        // The target is often the same object as the subject; the second lookup is skipped then.
        if (t->hasTarget && !(t->hasSubject && t->target == t->subject) &&
            !Object::Resolve(t->target))
            return false;
        if (t->hasOwner && !Object::Resolve(t->owner)) return false;
    }
    return true;
}

std::string TweenManager::Describe(const TweenCore& c) const {
    const char* kind = c.kind == Kind::Sequence ? "sequence" : "tween";
    if (c.hasTarget) {
        if (const Object* o = Object::Resolve(c.target)) {
            if (const auto* comp = dynamic_cast<const Component*>(o))
                return fmt::format("{} of {}", kind, comp->Describe());
            if (const auto* g = dynamic_cast<const GameObject*>(o))
                return fmt::format("{} of '{}'", kind, g->name());
            return fmt::format("{} of a {}", kind, DynamicTypeName(typeid(*o)));
        }
    }
    return fmt::format("a {}", kind);
}

// Runs one user callback and tells the caller whether it may go on. False means the tween was
// killed, lost its target or owner, or had its playhead moved by the callback; the caller must
// then return without touching the playhead. Pausing doesn't change the version, so a caller that
// cares must check `playing` itself. An exception is logged and doesn't stop the tween.
bool TweenManager::Fire(TweenCore& c, std::function<void()>& callback, const char* what) {
    if (!callback) return true;
    if (c.dead || !Alive(c)) {
        c.dead = true;
        return false;
    }
    const uint32_t version = c.version;
    Busy busy(*this);
    // Marks the function as running. SetCallback looks here, because assigning to a std::function
    // during its own call would destroy the code being executed.
    m_firing.push_back(&callback);
    try {
        callback();
    } catch (const std::exception& e) {
        log::Error("{} callback of {}: {}", what, Describe(c), e.what());
    } catch (...) {
        log::Error("{} callback of {}: unknown exception", what, Describe(c));
    }
    m_firing.pop_back();
    // A callback replaced while it ran takes its new one now.
    if (std::find(m_firing.begin(), m_firing.end(), &callback) == m_firing.end()) {
        for (auto it = m_deferred.begin(); it != m_deferred.end();) {
            if (it->first == &callback) {
                callback = std::move(it->second);
                it = m_deferred.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (!Alive(c)) c.dead = true;
    return !c.killed && !c.dead && c.version == version;
}

// Every change to a callback that might be running must go through here; a plain assignment could
// destroy it in mid-call.
void TweenManager::SetCallback(std::function<void()>& slot, std::function<void()> callback) {
    if (std::find(m_firing.begin(), m_firing.end(), &slot) != m_firing.end()) {
        m_deferred.emplace_back(&slot, std::move(callback));
        return;
    }
    slot = std::move(callback);
}

// Only queues the waiters. Resuming them here would run coroutine code in the middle of a playhead
// move, before the value is written.
void TweenManager::Wake(TweenCore& c) {
    if (!c.extra || c.extra->waiters.empty()) return;
    for (auto& w : c.extra->waiters) m_wake.push_back(std::move(w));
    c.extra->waiters.clear();
}

void TweenManager::FlushWake() {
    while (!m_wake.empty()) {
        // The batch is taken out first, because a resumed coroutine may finish or kill other
        // tweens and add to m_wake. The outer loop runs until nothing more is queued.
        auto due = std::move(m_wake);
        m_wake.clear();
        Scheduler& scheduler = Scheduler::Current();
        for (const auto& w : due) scheduler.Resume(w);
    }
}

bool TweenManager::Await(TweenCore& c, std::coroutine_handle<> h, detail::PromiseBase& promise) {
    c.extras().waiters.push_back(Scheduler::Current().MakeWaiter(h, promise));
    return true;
}

void TweenManager::Compact() {
    // Ends the recursion: the guard below calls Compact again when it goes, until a round finds
    // nothing left to clean up.
    if (m_killed.empty() && !m_topHoley) return;
    Busy busy(*this);  // what a freed callback's destructor does waits for the next round
    if (m_topHoley) {
        // Drops killed tweens and those that moved into a sequence. This must come before the
        // cores are reset, since the test reads their flags.
        std::erase_if(m_top, [](const TweenCore* c) { return c->killed || c->parent; });
        m_topHoley = false;
    }
    auto freed = std::move(m_killed);
    m_killed.clear();
    for (TweenCore* c : freed) {
        Slot& s = m_slots[c->id.slot];
        std::unique_ptr<TweenCore> core = std::move(s.core);
        // The slot is given up before the core is reset below. The reset destroys user callbacks,
        // whose captures may run code that makes tweens and grows m_slots, which would leave `s`
        // dangling.
        s.serial = 0;
        m_freeSlots.push_back(c->id.slot);
        *core = TweenCore{};
        m_spare.push_back(std::move(core));
    }
}

// ---- passes ----------------------------------------------------------------------------------

void TweenManager::Pass(UpdateType type, float scaled, float unscaled) {
    Busy busy(*this);
    // Tweens made during the pass wait for the next one.
    const size_t count = m_top.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed anew each time, since callbacks may make tweens and so reallocate m_top. Nothing
        // is removed meanwhile: the guard holds Compact back, so killed and adopted tweens are
        // skipped by their flags.
        TweenCore& c = *m_top[i];
        if (c.killed || c.parent) continue;
        // Done before the update type and `playing` are looked at, so paused tweens and those of
        // other passes also end once their objects are gone.
        if (c.dead || !Alive(c)) {
            KillNow(c, false);
            continue;
        }
        if (c.update != type || !c.playing) continue;
        StepTop(c, c.unscaled ? unscaled : scaled);
        Settle(c);
    }
    FlushWake();
}

// Both clocks are the same here, so `unscaled` makes no difference to a manual tween.
void TweenManager::AdvanceManual(float seconds) { Pass(UpdateType::Manual, seconds, seconds); }

// Called after user code may have run, to end a top-level tween whose objects were destroyed
// meanwhile, without OnKill.
void TweenManager::Settle(TweenCore& c) {
    if (!c.killed && !c.parent && (c.dead || !Alive(c))) KillNow(c, false);
}

// One step of a top-level tween. The order is fixed: delay, OnStart, OnPlay, the move with its own
// callbacks, then OnKill or OnPause at an end. After each of these that runs user code the tween
// may be gone or elsewhere, hence the checks in between.
void TweenManager::StepTop(TweenCore& c, float seconds) {
    if (!c.playing || c.killed) return;
    float dt = seconds * c.timeScale;
    if (!c.delayDone) {
        if (c.backwards) return;  // at its start already: nothing lies behind it
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return;
        // What is left over after the delay goes into the tween. With a delay of 1, 0.9 elapsed
        // and a step of 0.3, the value moves on by 0.2 in this very step, so chained timings don't
        // drift by a frame.
        dt = c.delayElapsed - c.delay;
        c.delayDone = true;
    }
    if (!Begin(c)) return;
    if (c.pendingPlay) {
        c.pendingPlay = false;
        if (c.callbacks && !Fire(c, c.callbacks->onPlay, "OnPlay")) return;
        // OnPlay may have paused the tween, which Fire doesn't report.
        if (!c.playing) return;
    }
    const Playhead from = c.at;
    // A jump without callbacks, such as Goto, can leave a playing tween on its end. It stops here
    // without raising OnComplete.
    if (!c.backwards && c.complete) {
        c.playing = false;
        return;
    }
    const Playhead to = c.backwards ? Backward(c, from, dt) : Forward(c, from, dt);
    const uint32_t version = c.version;
    // The version is compared as well because a setter, too, can kill or move the tween, and Write
    // doesn't report that.
    if (!Move(c, to, true) || c.version != version || c.killed) return;
    if (!c.backwards && c.complete) {
        c.playing = false;
        if (c.autoKill) {
            KillNow(c, true);
        } else if (c.callbacks) {
            Fire(c, c.callbacks->onPause, "OnPause");
        }
    } else if (c.backwards && c.at == Playhead{}) {
        c.playing = false;
        Wake(c);
        if (c.callbacks && Fire(c, c.callbacks->onRewind, "OnRewind"))
            Fire(c, c.callbacks->onPause, "OnPause");
    }
}

// Sets `began` before raising OnStart, so a callback that calls back into the tween, for example
// Complete, doesn't raise it twice. Rewinding doesn't clear the flag.
bool TweenManager::Begin(TweenCore& c) {
    if (!Prepare(c)) return false;
    if (c.began) return true;
    c.began = true;
    return !c.callbacks || Fire(c, c.callbacks->onStart, "OnStart");
}

// Fixes what can be known only once the start value is: the duration of a speed-based tween and
// the wave's points. False means the tween is dead and must not be moved. Also seals a sequence,
// since Sealed looks at `prepared`.
bool TweenManager::Prepare(TweenCore& c) {
    if (!Startup(c)) return false;
    if (c.prepared) return true;
    c.prepared = true;
    // `duration` changes meaning here, from units a second to seconds: a distance of 6 at speed 3
    // gives 2. Running it twice would take the seconds for a speed, which `prepared` prevents.
    // Kinds without a distance keep their duration as given, and a speed of 0 gives a tween that
    // is over at once.
    if (c.speedBased) {
        float distance = -1;
        switch (c.kind) {
            case Kind::Lerp:
            case Kind::Integer: distance = glm::length(c.change); break;
            case Kind::Slerp:
            case Kind::EulerShortest:
            case Kind::LookAt: distance = Angle(ToQuat(c.start), ToQuat(c.end)); break;
            case Kind::EulerTurns:
            case Kind::EulerAddLocal:
            case Kind::EulerAddWorld: distance = glm::length(Vec3(c.change)); break;
            case Kind::Path: distance = c.extra->path->path->length(); break;
            default: break;
        }
        if (distance >= 0) c.duration = c.duration > 0 ? distance / c.duration : 0;
    }
    // Endless loops of no length would never end a step.
    if (c.duration <= 0 && c.loops < 0) c.loops = 1;
    // Must follow the speed conversion, as the wave is laid out over the final duration.
    if (c.kind == Kind::Punch || c.kind == Kind::Shake)
        detail::PrepareWave(*c.extra->wave, c.kind == Kind::Punch, c.duration);
    return true;
}

// Reads the property and works out start, end and change, once. Because this waits until the tween
// first runs, it starts from wherever the target is after the delay, not where it was when the
// tween was made. `ready` is set last, so after a failure Write leaves the property alone.
bool TweenManager::Startup(TweenCore& c) {
    if (c.ready) return true;
    if (c.kind == Kind::Interval || c.kind == Kind::Sequence) {
        c.ready = true;
        return true;
    }
    Object* target = nullptr;
    if (c.hasSubject) {
        target = Object::Resolve(c.subject);
        if (!target) {
            c.dead = true;
            return false;
        }
    }
    Vec4 current;
    try {
        current = c.get(target, c.extra ? c.extra->closure.get() : nullptr);
    } catch (const std::exception& e) {
        log::Error("reading the start of {}: {}", Describe(c), e.what());
        c.dead = true;
        return false;
    }
    // Until now `end` held the value the user gave, which may be an offset; the cases below
    // overwrite it.
    const Vec4 given = c.end;
    // Puts the current and the other value at the right ends. With a current value of 5 and 2
    // given, a plain tween runs from 5 to 2 and a From tween from 2 to 5; a relative From runs
    // from 7 to 5.
    auto place = [&](Vec4 other) {
        c.start = c.from ? other : current;
        c.end = c.from ? current : other;
    };
    const Quat now = ToQuat(current);
    switch (c.kind) {
        case Kind::Lerp:
        case Kind::Integer:
            place(c.relative ? current + given : given);
            c.change = c.end - c.start;
            break;
        case Kind::Slerp:
            // A relative rotation is multiplied on the right, so it turns about the object's own
            // axes.
            place(FromQuat(glm::normalize(c.relative ? now * ToQuat(given) : ToQuat(given))));
            break;
        case Kind::EulerShortest:
            place(FromQuat(Euler(c.relative ? EulerAngles(now) + Vec3(given) : Vec3(given))));
            break;
        // Keeps angles rather than quaternions in start and end. A quaternion can't tell 720
        // degrees from 0, so whole turns would be lost.
        case Kind::EulerTurns: {
            const Vec3 angles = EulerAngles(now);
            const Vec3 other = c.relative ? angles + Vec3(given) : Vec3(given);
            c.start = Vec4(c.from ? other : angles, 0);
            c.end = Vec4(c.from ? angles : other, 0);
            c.change = c.end - c.start;
            break;
        }
        case Kind::EulerAddLocal:
        case Kind::EulerAddWorld:
            if (c.from) {
                // From an offset back to here: the exact way home.
                const Quat offset = Euler(Vec3(given));
                const Quat away = c.kind == Kind::EulerAddLocal ? now * offset : offset * now;
                c.kind = Kind::Slerp;
                c.start = FromQuat(away);
                c.end = current;
            } else {
                // The offset stays as angles in `change` and `end` isn't used; Write turns by a
                // part of it, so offsets beyond half a turn go all the way round.
                c.start = current;
                c.change = Vec4(Vec3(given), 0);
            }
            break;
        case Kind::LookAt: {
            // Needs a subject that is a Transform. The direction is taken once, from where the
            // object stands now, so later movement of either side isn't followed.
            const auto& t = *static_cast<const Transform*>(target);
            place(FromQuat(LookRotation(Vec3(given) - t.position(), c.extras().up)));
            break;
        }
        case Kind::Path: {
            detail::PathMove& move = *c.extra->path;
            const Vec3 here(current);
            // The path begins where the target is. Relative waypoints are all measured from there,
            // not from one another: from x = 1, offsets 2 and 3 give 3 and 4. The Bezier type
            // keeps a first point equal to the start, because its points have roles by their
            // position in the list.
            std::vector<Vec3> points{here};
            for (size_t i = 0; i < move.waypoints.size(); ++i) {
                const Vec3 p = c.relative ? here + move.waypoints[i] : move.waypoints[i];
                // A first waypoint where the mover stands is the start itself.
                if (i == 0 && move.settings.type != PathType::CubicBezier &&
                    glm::length(p - here) < 1e-4f)
                    continue;
                points.push_back(p);
            }
            move.path = std::make_unique<engine::Path>(move.settings.type, std::move(points),
                                                       move.settings.resolution);
            c.start = current;
            break;
        }
        case Kind::Punch:
        case Kind::Shake: c.start = current; break;
        case Kind::Interval:
        case Kind::Sequence: break;
    }
    c.ready = true;
    return true;
}

// Allowed only before the start value is read, since Startup decides which end is which. It reads
// the property at once instead of waiting for the first step.
bool TweenManager::From(TweenCore& c, bool relative) {
    if (c.ready) {
        log::Warning("tween From: it has started already");
        return false;
    }
    c.from = true;
    c.relative = relative;
    Busy busy(*this);
    if (!Startup(c)) return false;
    // The target stands at the start from now on, through any delay.
    return Write(c);
}

// ---- values ----------------------------------------------------------------------------------

bool TweenManager::Write(TweenCore& c) {
    // Writes the value for the current playhead, whatever path led there, so several loops crossed
    // in one step cost one write. False means that the tween is dead.
    if (c.kind == Kind::Interval || c.kind == Kind::Sequence || !c.ready) return true;
    Object* target = nullptr;
    if (c.hasSubject) {
        target = Object::Resolve(c.subject);
        if (!target) {
            c.dead = true;
            return false;
        }
    }
    const LoopPoint lp = PointOf(c, c.at);
    const float e = Eased(c, lp.fraction);
    const bool incremental = c.loopType == LoopType::Incremental;
    // Incremental loops add whole changes: from 0 by 10, loop 2 at e = 0.5 gives k = 2.5 and 25.
    // The end of three loops is loop 2 at e = 1, so 30.
    const float k = (incremental ? static_cast<float>(lp.loop) : 0.0f) + e;
    Vec4 value;
    switch (c.kind) {
        case Kind::Lerp:
            value = c.start + c.change * k;
            if (c.snapping) value = Rounded(value);
            break;
        case Kind::Integer: value = Vec4(RoundHalfEven(c.start.x + c.change.x * k), 0, 0, 0); break;
        case Kind::Slerp:
        case Kind::EulerShortest:
        case Kind::LookAt: {
            const Quat a = ToQuat(c.start), b = ToQuat(c.end);
            Quat q = glm::slerp(a, b, e);
            // A rotation can't be scaled past its end like a vector, so the turn from a to b is
            // repeated once for each finished loop and put in front. Loop 1 at e = 0 gives exactly
            // b, where loop 0 ended.
            if (incremental && lp.loop > 0)
                q = Power(b * glm::inverse(a), static_cast<float>(lp.loop)) * q;
            value = FromQuat(glm::normalize(q));
            break;
        }
        case Kind::EulerTurns: value = FromQuat(Euler(Vec3(c.start + c.change * k))); break;
        case Kind::EulerAddLocal:
            value = FromQuat(ToQuat(c.start) * Euler(Vec3(c.change * k)));
            break;
        case Kind::EulerAddWorld:
            value = FromQuat(Euler(Vec3(c.change * k)) * ToQuat(c.start));
            break;
        case Kind::Path: {
            const detail::PathMove& move = *c.extra->path;
            const engine::Path& path = *move.path;
            auto along = [&](float f) {
                return move.settings.constantSpeed ? path.PointAtDistance(f) : path.PointAt(f);
            };
            Vec3 p = along(e);
            // Each incremental loop begins where the last one ended, moved by the path's
            // start-to-end vector.
            const Vec3 shift =
                incremental ? static_cast<float>(lp.loop) * (path.end() - path.start()) : Vec3{0};
            value = Vec4(p + shift, 0);
            if (move.settings.orientation != PathOrientation::None && target) {
                // The direction of travel comes from two points on the path, so they must not
                // coincide; hence the smallest distance. Near the end there is nothing ahead and
                // it looks back instead: at e = 0.98 with 0.05 ahead, it uses the stretch from
                // 0.93 to 0.98.
                const float ahead = std::max(move.settings.lookAhead, 1e-4f);
                Vec3 way = e + ahead <= 1 ? along(e + ahead) - p : p - along(e - ahead);
                // Odd yoyo loops run along the path from its end, so facing forwards means the
                // opposite way.
                if (c.loopType == LoopType::Yoyo && (lp.loop & 1)) way = -way;
                // Where the path stands still there is no direction; the rotation is left as it
                // was.
                if (glm::dot(way, way) > 1e-12f) {
                    // Without Full3D it only turns about the forward axis so that the x axis
                    // points along the path: moving straight up gives 90 degrees.
                    const Quat r =
                        move.settings.orientation == PathOrientation::Full3D
                            ? LookRotation(way)
                            : AngleAxis(std::atan2(way.y, way.x) * kRad2Deg, axis::kForward);
                    auto& t = *static_cast<Transform*>(target);
                    if (move.local)
                        t.SetLocalRotation(r);
                    else
                        t.SetRotation(r);
                }
            }
            break;
        }
        case Kind::Punch:
        case Kind::Shake: {
            const detail::Wave& wave = *c.extra->wave;
            const Vec3 offset = detail::WaveOffset(wave, c.kind == Kind::Punch, e);
            value = wave.rotation ? FromQuat(ToQuat(c.start) * Euler(offset))
                                  : c.start + Vec4(offset, 0);
            break;
        }
        case Kind::Interval:
        case Kind::Sequence: return true;
    }
    try {
        c.set(target, c.extra ? c.extra->closure.get() : nullptr, value);
    } catch (const std::exception& ex) {
        log::Error("writing {}: {}", Describe(c), ex.what());
        c.dead = true;
        return false;
    }
    return true;
}

// ---- moving the playhead ---------------------------------------------------------------------

bool TweenManager::Move(TweenCore& c, Playhead to, bool fire) {
    // False from either one means the tween was killed, died or was moved by someone else during
    // the move, so the caller must stop. With `fire` false no callbacks run, neither its own nor
    // those of its children.
    return c.kind == Kind::Sequence ? MoveSequence(c, to, fire) : MoveValue(c, to, fire);
}

bool TweenManager::FireStep(TweenCore& c) {
    if (c.extra && c.extra->call && !Fire(c, c.extra->call, "delayed call")) return false;
    return !c.callbacks || Fire(c, c.callbacks->onStepComplete, "OnStepComplete");
}

// Updates the playhead and `complete` before any user code runs, so setters and callbacks see the
// new state. The callbacks follow in the order OnUpdate, one OnStepComplete for each loop end
// crossed, OnComplete.
bool TweenManager::MoveValue(TweenCore& c, Playhead to, bool fire) {
    const Playhead from = c.at;
    const bool wasComplete = c.complete;
    c.at = to;
    c.complete = c.finite() && to.loop >= c.loops;
    if (c.complete && !wasComplete) Wake(c);
    if (!Write(c)) return false;
    if (!fire) return true;
    if (c.callbacks && !Fire(c, c.callbacks->onUpdate, "OnUpdate")) return false;
    if (to > from) {
        // From loop 0 to loop 3 this raises three steps, one for each end crossed, even if all
        // were crossed in a single frame.
        const int last = c.finite() ? std::min(to.loop, c.loops) : to.loop;
        for (int k = from.loop + 1; k <= last; ++k)
            if (!FireStep(c)) return false;
    } else if (to < from) {
        // Loop ends passed on the way back; leaving the very end is not one.
        const int first = c.finite() ? std::min(from.loop, c.loops - 1) : from.loop;
        for (int k = first; k > to.loop; --k)
            if (!FireStep(c)) return false;
    }
    if (c.complete && !wasComplete && to > from && c.callbacks)
        return Fire(c, c.callbacks->onComplete, "OnComplete");
    return true;
}

// Walks from the old playhead to the new one loop by loop, so that children get every loop's
// callbacks even when a step spans several. Each stretch is handed to PassChildren as two local
// times, which run downwards in a mirrored yoyo loop or when going back.
bool TweenManager::MoveSequence(TweenCore& s, Playhead to, bool fire) {
    const Playhead from = s.at;
    const bool wasComplete = s.complete;
    const uint32_t version = s.version;
    auto on = [&] { return !s.killed && !s.dead && s.version == version; };
    // The sequence's own clock, eased, at a playhead.
    auto local = [&](Playhead p) { return Eased(s, PointOf(s, p).fraction) * s.duration; };
    // Restart and incremental loops begin again at local time 0, so the children must first be put
    // back silently. A yoyo loop goes on from where the last one ended, so they stay as they are.
    const bool restarts = s.loopType != LoopType::Yoyo;
    Playhead at = from;
    if (to >= from) {
        while (at.loop < to.loop && !(s.finite() && at.loop >= s.loops)) {
            // The loop's end is written {loop, duration} here rather than {loop + 1, 0}, which
            // would map to the start of the next loop instead of the end of this one.
            if (!PassChildren(s, local(at), local({at.loop, s.duration}), fire)) return false;
            at = {at.loop + 1, 0};
            s.at = at;
            if (fire && !FireStep(s)) return false;
            // Leaves before the children are reset, so a finished sequence keeps their end values.
            if (s.finite() && at.loop >= s.loops) break;
            if (restarts) SettleChildren(s, false);
            if (!on()) return false;
        }
        if (!(s.finite() && at.loop >= s.loops) && !PassChildren(s, local(at), local(to), fire))
            return false;
    } else {
        // The end has no loop of its own; it is taken as the last loop at its full length, so
        // three loops of 2 s start back from {2, 2}.
        if (s.finite() && at.loop >= s.loops) at = {s.loops - 1, s.duration};
        while (at.loop > to.loop) {
            if (!PassChildren(s, local(at), local({at.loop, 0}), fire)) return false;
            at = {at.loop - 1, s.duration};
            s.at = at;
            if (fire && !FireStep(s)) return false;
            // Going back into the loop before, the children must stand at their ends, as they did
            // when that loop finished.
            if (restarts) SettleChildren(s, true);
            if (!on()) return false;
        }
        if (!PassChildren(s, local(at), local(to), fire)) return false;
    }
    s.at = to;
    s.complete = s.finite() && to.loop >= s.loops;
    if (s.complete && !wasComplete) Wake(s);
    if (!fire) return true;
    if (s.callbacks && !Fire(s, s.callbacks->onUpdate, "OnUpdate")) return false;
    if (s.complete && !wasComplete && to > from && s.callbacks)
        return Fire(s, s.callbacks->onComplete, "OnComplete");
    return true;
}

// Moves the children touched by going from local time t0 to t1. A child lying wholly between the
// two is still visited and lands on its end, so a long step skips none. False means the sequence
// was killed, died or was moved by a child's callback.
bool TweenManager::PassChildren(TweenCore& s, float t0, float t1, bool fire) {
    const uint32_t version = s.version;
    auto on = [&] { return !s.killed && !s.dead && s.version == version && Alive(s); };
    // References into this list stay good while callbacks run, because Place refuses to add to a
    // sequence that has been prepared.
    auto& children = s.extra->children;
    if (t1 >= t0) {
        for (size_t i = 0; i < children.size(); ++i) {
            Child& child = children[i];
            // Relies on the list being sorted by start time.
            if (child.start > t1) break;
            if (child.reached && t0 > child.start + child.core->fullDuration()) continue;
            MoveChild(child, t1 - child.start, fire, false);
            if (!on()) return false;
        }
    } else {
        // Goes from the last child to the first, so where several tween the same property the
        // earliest is written last and its start value stands.
        for (size_t i = children.size(); i-- > 0;) {
            Child& child = children[i];
            // Skips children not reached yet, and those that ended before t1: the playhead is
            // still past them, so they stay at their end.
            if (!child.reached || child.start + child.core->fullDuration() < t1) continue;
            MoveChild(child, t1 - child.start, fire, true);
            if (!on()) return false;
        }
    }
    return true;
}

void TweenManager::MoveChild(Child& child, float time, bool fire, bool backwards) {
    TweenCore& c = *child.core;
    if (c.killed || c.dead) return;
    if (!Alive(c)) {
        c.dead = true;
        return;
    }
    child.reached = true;
    // A tween in a sequence takes its start value when the sequence first reaches it.
    if (!Prepare(c)) return;
    if (fire && !c.began) {
        c.began = true;
        if (c.callbacks && !Fire(c, c.callbacks->onStart, "OnStart")) return;
    }
    const float full = c.fullDuration();
    Playhead to;
    // Going back past a child's start puts it at {} and marks it unreached, so that the next pass
    // forwards enters it again. For a child of no length, arriving exactly at its start already
    // counts as past.
    if (backwards && (time < 0 || (time <= 0 && full <= 0))) {
        to = {};
        child.reached = false;
    } else {
        to = PlayheadAt(c, std::clamp(time, 0.0f, full));
    }
    // A point on the timeline (a callback) is passed once each time the playhead goes over it:
    // one that the playhead rests on was passed when it arrived, also if it turns there. A jump
    // without callbacks (a rewind, a goto) passes nothing, so playing on from there fires it.
    const bool point = full <= 0;
    const bool pass = fire && !(point && child.touching);
    if (point) child.touching = fire && time == 0;
    if (to == c.at) return;
    if (!Move(c, to, pass)) return;
    // MoveValue raises no step when leaving the very end backwards, so a callback on the timeline
    // would stay silent on the way back; it is raised here instead.
    if (backwards && pass && !child.reached && c.kind == Kind::Interval && c.extra)
        Fire(c, c.extra->call, "sequence callback");
}

// Puts all children at their start or end without callbacks, between two loops. Clearing
// `touching` and, at the start, `reached` lets the coming loop pass them afresh.
void TweenManager::SettleChildren(TweenCore& s, bool atEnd) {
    auto& children = s.extra->children;
    if (!atEnd) {
        // In reverse, so the earliest child on a shared property has the last word. Children that
        // aren't ready have written nothing and need no undoing.
        for (size_t i = children.size(); i-- > 0;) {
            Child& child = children[i];
            child.touching = false;
            if (!child.reached) continue;
            child.reached = false;
            TweenCore& c = *child.core;
            if (c.killed || c.dead) continue;
            if (c.ready) Move(c, {}, false);
        }
    } else {
        // In timeline order, because Prepare may read a start value here, and that must be what
        // the children before it left behind.
        for (Child& child : children) {
            child.reached = true;
            child.touching = false;
            TweenCore& c = *child.core;
            if (c.killed || c.dead || !Prepare(c)) continue;
            Move(c, c.endPlayhead(), false);
        }
    }
}

// ---- control ---------------------------------------------------------------------------------

void TweenManager::Play(TweenCore& c, bool changeDirection, bool backwards) {
    // Takes effect even while playing, and a mere turn raises no OnPlay. Otherwise the tween is
    // only marked as playing; the next step raises OnPlay and moves it.
    if (changeDirection) c.backwards = backwards;
    if (c.playing) return;
    if (!c.backwards && c.complete) return;         // nothing lies ahead
    if (c.backwards && c.at == Playhead{}) return;  // nothing lies behind
    c.playing = true;
    c.pendingPlay = true;
}

void TweenManager::Pause(TweenCore& c) {
    if (!c.playing) return;
    Busy busy(*this);
    c.playing = false;
    if (c.callbacks) Fire(c, c.callbacks->onPause, "OnPause");
    Settle(c);
}

void TweenManager::Rewind(TweenCore& c, bool andPlay) {
    Busy busy(*this);
    const bool wasPlaying = c.playing;
    const bool moved = c.at != Playhead{} || c.delayElapsed > 0 || c.complete;
    // Makes a step or callback of this tween further up the stack stop, instead of going on from
    // its old playhead.
    ++c.version;
    c.delayDone = false;
    c.delayElapsed = 0;
    // Puts the start value back, but only if one was ever read. It isn't read anew afterwards: a
    // restart runs from the same start.
    if (c.ready) Move(c, {}, false);
    c.at = {};
    c.complete = false;
    if (andPlay) {
        c.backwards = false;
        c.playing = true;
        c.pendingPlay = true;
    } else {
        c.playing = false;
        // OnRewind is raised only if there was something to rewind, and OnPause only if it was
        // playing. Restarting raises neither; OnPlay follows at its next step.
        if (moved && c.callbacks && !Fire(c, c.callbacks->onRewind, "OnRewind")) {
            Settle(c);
            return;
        }
        if (wasPlaying && c.callbacks) Fire(c, c.callbacks->onPause, "OnPause");
    }
    Settle(c);
}

void TweenManager::Complete(TweenCore& c) {
    if (!c.finite() || c.killed) return;
    Busy busy(*this);
    c.delayDone = true;
    // A tween that hasn't started yet reads its start value and raises OnStart first. One already
    // at its end is left as it is, so OnComplete isn't raised again.
    if (!Begin(c) || c.complete) {
        Settle(c);
        return;
    }
    const uint32_t version = ++c.version;
    const bool wasPlaying = c.playing;
    if (!Move(c, c.endPlayhead(), true) || c.version != version) {
        Settle(c);
        return;
    }
    c.playing = false;
    if (c.autoKill) {
        KillNow(c, true);
    } else if (wasPlaying && c.callbacks) {
        Fire(c, c.callbacks->onPause, "OnPause");
    }
    Settle(c);
}

void TweenManager::Kill(TweenCore& c, bool complete) {
    if (c.killed) return;
    Busy busy(*this);
    if (complete) Complete(c);
    // If completing has already killed it through autoKill, this returns at once, so OnKill is
    // raised once.
    KillNow(c, true);
}

// Ends a tween but leaves its core in place for Compact. `killed` is set before any callback, so a
// kill from inside OnKill does nothing. Children end with their sequence and without OnKill. A
// caller that wants the callback must hold a Busy, or the core could be recycled before this
// returns.
void TweenManager::KillNow(TweenCore& c, bool fire) {
    if (c.killed) return;
    c.killed = true;
    ++c.version;
    c.playing = false;
    --m_live;
    m_killed.push_back(&c);
    m_topHoley = true;
    Wake(c);
    if (c.kind == Kind::Sequence)
        for (Child& child : c.extra->children) KillNow(*child.core, false);
    if (fire && c.callbacks) Fire(c, c.callbacks->onKill, "OnKill");
}

void TweenManager::Goto(TweenCore& c, float seconds, bool andPlay) {
    Busy busy(*this);
    ++c.version;
    c.delayDone = true;
    // Prepare instead of Begin: a jump raises no callbacks, so OnStart waits for the next real
    // step.
    if (!Prepare(c)) {
        Settle(c);
        return;
    }
    Move(c, PlayheadAt(c, seconds), false);
    if (andPlay) {
        Play(c, false, false);
    } else {
        c.playing = false;
    }
    Settle(c);
}

void TweenManager::Advance(TweenCore& c, float seconds) {
    if (c.update != UpdateType::Manual) {
        log::Warning("tween Advance: {} is not updated by hand", Describe(c));
        return;
    }
    Busy busy(*this);
    // If called from one of the tween's own callbacks, the step under way stops and this one
    // counts.
    ++c.version;
    StepTop(c, std::max(seconds, 0.0f));
    Settle(c);
}

int TweenManager::Kill(const Object& target, bool complete) {
    Busy busy(*this);
    const ObjectHandle h = target.handle();
    int count = 0;
    // OnKill and OnComplete may make tweens, so the size is read anew each round; new ones on the
    // same target are killed too. Tweens inside a sequence are passed over, as their sequence
    // controls them.
    for (size_t i = 0; i < m_top.size(); ++i) {
        TweenCore& c = *m_top[i];
        if (c.killed || c.parent || !c.hasTarget || !(c.target == h)) continue;
        Kill(c, complete);
        ++count;
    }
    return count;
}

// ---- sequences -------------------------------------------------------------------------------

bool TweenManager::Sealed(const TweenCore& s) const {
    // Also true during the delay, before anything has been prepared.
    if (s.prepared || s.delayElapsed > 0) {
        log::Warning("sequence: it has started; build a sequence before it plays");
        return true;
    }
    return false;
}

// Takes over a tween that hasn't started and gives it a place on the timeline. Appending one with
// delay 0.5 and length 1 to a 2 s sequence makes it begin at 2.5 and the sequence last 3.5. On
// refusal both are left unchanged, apart from the warning.
void TweenManager::Place(TweenCore& s, TweenId id, Placement how, float at) {
    if (Sealed(s)) return;
    TweenCore* c = Resolve(id);
    auto refuse = [](const char* why) { log::Warning("sequence: {}", why); };
    if (!c) return refuse("the tween to place is not active");
    if (c == &s) return refuse("a sequence cannot hold itself");
    if (c->parent) return refuse("the tween is in a sequence already");
    // Without this a loop of parents could arise, and Alive would never finish walking up it.
    for (const TweenCore* p = s.parent; p; p = p->parent)
        if (p == c) return refuse("a sequence cannot hold one that holds it");
    if (c->began || c->prepared || c->delayElapsed > 0)
        return refuse("the tween has started; place tweens before they play");
    // Loops and speed are settled before the length is taken below: endless loops would make it
    // infinite, and a speed isn't a time.
    if (!c->finite()) {
        log::Warning("sequence: a tween with endless loops plays once inside a sequence");
        c->loops = 1;
    }
    if (c->speedBased) {
        log::Warning("sequence: speed-based timing does not apply inside a sequence");
        c->speedBased = false;
    }
    detail::Extras& x = *s.extra;
    const float length = c->delay + c->fullDuration();
    float start = 0;
    switch (how) {
        case Placement::Append: start = s.duration; break;
        case Placement::Join: start = x.lastStart; break;
        case Placement::Insert: start = std::max(at, 0.0f); break;
        case Placement::Prepend:
            for (Child& child : x.children) child.start += length;
            s.duration += length;
            break;
    }
    // The place before the delay is kept, so a join starts alongside this tween's delay and then
    // waits out its own.
    if (how != Placement::Join) x.lastStart = start;
    // Its delay becomes its place on the timeline.
    const float begins = start + c->delay;
    c->delay = 0;
    c->delayDone = true;
    c->parent = &s;
    // It stays in m_top until the next Compact; passes skip it meanwhile because it has a parent.
    m_topHoley = true;
    Child child{c, begins};
    if (how == Placement::Prepend) {
        x.children.insert(x.children.begin(), child);
    } else {
        // Among equal start times the new one goes last, so tweens that begin together are moved
        // in the order they were placed.
        auto it = std::upper_bound(x.children.begin(), x.children.end(), begins,
                                   [](float t, const Child& ch) { return t < ch.start; });
        x.children.insert(it, child);
    }
    s.duration = std::max(s.duration, start + length);
}

void TweenManager::PlaceCallback(TweenCore& s, std::function<void()> callback, float at) {
    // Checked before Make, so a refused callback leaves no stray tween running by itself.
    if (Sealed(s)) return;
    TweenCore& c = Make(Kind::Interval, 0);
    c.extras().call = std::move(callback);
    // A negative time stands for the end. In both cases lastStart is put back, since Place would
    // otherwise make the next join start at the callback. One inserted past the end lengthens the
    // sequence: at 5 in a 3 s one, it becomes 5 s.
    if (at < 0) {
        // Appended: at the end, without moving where joins go.
        const float lastStart = s.extra->lastStart;
        Place(s, c.id, Placement::Append);
        s.extra->lastStart = lastStart;
    } else {
        const float lastStart = s.extra->lastStart;
        Place(s, c.id, Placement::Insert, at);
        s.extra->lastStart = lastStart;
    }
}

// A gap needs no child: it only shifts the others or lengthens the sequence. A join after an
// appended gap starts with the gap, not after it.
void TweenManager::AddInterval(TweenCore& s, float seconds, bool prepend) {
    if (Sealed(s)) return;
    seconds = std::max(seconds, 0.0f);
    if (prepend) {
        for (Child& child : s.extra->children) child.start += seconds;
        s.extra->lastStart = 0;
    } else {
        s.extra->lastStart = s.duration;
    }
    s.duration += seconds;
}

}  // namespace engine
