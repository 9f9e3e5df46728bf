// The tween folder's own view of a tween: its state, how it reads and writes its property, and
// the parts only some tweens need. Included by the folder's sources only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/core/maths.h"
#include "engine/tween/curve.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine::detail {

// How the value is made from the start, the end and the eased fraction.
enum class Kind : uint8_t {
    Lerp,           // floats, vectors, colours: start + change * k
    Integer,        // the same, rounded half to even
    Slerp,          // quaternions, the shortest way
    EulerShortest,  // Euler angles given, the shortest way
    EulerTurns,     // Euler angles interpolated as they are, beyond 360
    EulerAddLocal,  // the start rotation turned by part of an Euler offset, about its own axes
    EulerAddWorld,  // ... about the world's axes
    LookAt,         // towards a point, the shortest way
    Path,
    Punch,     // a decaying swing towards a direction and back
    Shake,     // decaying random jolts
    Interval,  // no value: time, and a call at each loop's end
    Sequence,
};

struct TweenCore;

enum class Placement : uint8_t { Append, Prepend, Join, Insert };

// Every tweened value packs into four floats; quaternions as x, y, z, w.
using Getter = Vec4 (*)(Object* target, const void* closure);
using Setter = void (*)(Object* target, const void* closure, const Vec4& value);

struct Callbacks {
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind,
        onPause;
};

struct Child {
    TweenCore* core;  // owned by the manager, killed with the sequence
    float start;      // seconds into the sequence
    bool reached = false;
    bool touching = false;  // the sequence's playhead rests on it (a point, such as a callback)
};

// Punch and shake: offsets from the start, as a position, a scale or Euler angles.
struct Wave {
    Vec3 amount{0};         // the punch's direction and size, or the shake's strength per axis
    float vibrato = 10;     // swings a second
    float elasticity = 1;   // punch: how far it swings back past the start, 0 to 1
    float randomness = 90;  // shake: degrees by which a jolt may stray from straight back
    bool fadeOut = true;
    bool rotation = false;     // offsets are Euler angles on the start rotation
    float swings = 1;          // punch: whole swings over its length, made when it starts
    std::vector<Vec3> points;  // shake: the offsets it passes through, made when it starts
};

struct PathMove {
    std::vector<Vec3> waypoints;  // as given
    PathSettings settings;
    bool local = false;
    std::unique_ptr<Path> path;  // made when it starts, from where the target is
};

// Parts that only some tweens need, made on demand.
struct Extras {
    std::shared_ptr<const AnimationCurve> curve;  // a custom ease
    std::shared_ptr<void> closure;                // a user's getter and setter
    std::unique_ptr<Wave> wave;
    std::unique_ptr<PathMove> path;
    Vec3 up{0, 1, 0};             // look-at
    std::function<void()> call;   // interval: the delayed call, or a sequence's callback
    std::vector<Child> children;  // sequence, by start time
    float lastStart = 0;          // sequence: where a join goes
    std::vector<Scheduler::Waiter> waiters;
};

// Where a tween is: loops done and seconds into the current one. The end of the last loop is
// {loops, 0}.
struct Playhead {
    int loop = 0;
    float position = 0;
    friend auto operator<=>(const Playhead&, const Playhead&) = default;
};

struct TweenCore {
    TweenId id;
    Kind kind = Kind::Lerp;
    UpdateType update = UpdateType::Normal;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool speedBased = false;
    bool snapping = false;
    bool playing = true;
    bool backwards = false;
    bool pendingPlay = true;  // OnPlay is due at the next step that runs
    bool delayDone = false;
    bool ready = false;     // start and end are known
    bool prepared = false;  // duration and shake points are known
    bool began = false;     // OnStart was raised
    bool complete = false;
    bool killed = false;
    bool dead = false;  // its target or owner is gone: it ends without another word
    bool hasSubject = false;
    bool hasTarget = false;
    bool hasOwner = false;
    int loops = 1;  // -1: without end
    Playhead at;
    float duration = 0;  // seconds a loop; until prepared, units a second when speed-based
    float delay = 0;
    float delayElapsed = 0;
    float timeScale = 1;
    uint32_t version = 0;  // moves whenever the playhead is moved from outside, or it is killed
    ObjectHandle subject;  // what the getter and setter work on, when they need an object
    ObjectHandle target;   // what Kill(target) finds; often the subject
    ObjectHandle owner;
    Vec4 start{0}, end{0}, change{0};
    Getter get = nullptr;
    Setter set = nullptr;
    TweenCore* parent = nullptr;  // the sequence that owns it
    std::unique_ptr<Callbacks> callbacks;
    std::unique_ptr<Extras> extra;

    Extras& extras() {
        if (!extra) extra = std::make_unique<Extras>();
        return *extra;
    }
    bool finite() const { return loops >= 0; }
    Playhead endPlayhead() const { return {loops, 0}; }
    float fullDuration() const;
};

}  // namespace engine::detail
