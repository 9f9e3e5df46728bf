/*
 * Builds tweens and hands back light handles to them; the stepping itself is the manager's work. A
 * factory asks the current TweenManager for a core of some kind and duration, then fills in a
 * getter, a setter and an end value, with extra data for the kinds that need it. Values travel as
 * a Vec4, so one pair of function signatures serves numbers, vectors and rotations. MakeTo wraps a
 * caller's closures, while MakeOn binds plain functions to a Transform, which also becomes the
 * tween's target. Sequences and delayed calls have no getter or setter.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using detail::Kind;
using detail::TweenCore;

namespace {

// ---- packing values into the four floats a tween works on -----------------------------------

Vec4 Pack(float v) { return {v, 0, 0, 0}; }
// A float holds whole numbers exactly up to 16777216; beyond that neighbours merge, so 16777217
// arrives as 16777216.
Vec4 Pack(int v) { return {static_cast<float>(v), 0, 0, 0}; }
Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
Vec4 Pack(Vec3 v) { return {v, 0}; }
Vec4 Pack(Vec4 v) { return v; }
// Stored as x, y, z, w, whereas the Quat constructor takes w first. Unpack<Quat> undoes this
// order, so the two must change together.
Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }

// Declared without a body, so a type that has no specialization below cannot slip through with a
// wrong conversion.
template <class T>
T Unpack(const Vec4& v);
template <>
float Unpack(const Vec4& v) {
    return v.x;
}
template <>
int Unpack(const Vec4& v) {
    // The cast cuts towards zero: 2.9 would become 2, so the value has to be rounded before it
    // gets here.
    return static_cast<int>(v.x);
}  // already rounded
template <>
Vec2 Unpack(const Vec4& v) {
    return Vec2(v);
}
template <>
Vec3 Unpack(const Vec4& v) {
    return Vec3(v);
}
template <>
Vec4 Unpack(const Vec4& v) {
    return v;
}
template <>
Quat Unpack(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

// A user's getter and setter.
template <class T>
struct Closure {
    // Both are called without a check, so neither may be empty: an empty std::function throws when
    // called.
    std::function<T()> get;
    std::function<void(T)> set;
};
// The pointer carries no type, so T must be the one the Closure was made with. MakeTo ensures this
// by choosing the closure, getter and setter from the same T. The Object is unused, as a closure
// tween has no subject.
template <class T>
Vec4 ClosureGet(Object*, const void* closure) {
    return Pack(static_cast<const Closure<T>*>(closure)->get());
}
template <class T>
void ClosureSet(Object*, const void* closure, const Vec4& v) {
    static_cast<const Closure<T>*>(closure)->set(Unpack<T>(v));
}

// Sets neither subject nor target, so killing by target does not find such a tween unless it is
// given a target later.
template <class T>
Tween MakeTo(Kind kind, std::function<T()> get, std::function<void(T)> set, Vec4 end,
             float seconds) {
    TweenCore& c = TweenManager::Current().Make(kind, seconds);
    // The shared pointer remembers how to destroy the Closure<T>, so whatever the two functions
    // captured is released properly even though the core does not know T.
    c.extras().closure = std::make_shared<Closure<T>>(Closure<T>{std::move(get), std::move(set)});
    c.get = &ClosureGet<T>;
    c.set = &ClosureSet<T>;
    c.end = end;
    return Tween(c.id);
}

// ---- transform properties, as plain functions ------------------------------------------------

Transform& T(Object* o) { return *static_cast<Transform*>(o); }

// These functions cast the Object to a Transform unchecked. That holds because MakeOn, which pairs
// them with a subject, accepts nothing but a Transform.
Vec4 GetPosition(Object* o, const void*) { return Pack(T(o).position()); }
void SetPosition(Object* o, const void*, const Vec4& v) { T(o).SetPosition(Vec3(v)); }
Vec4 GetLocalPosition(Object* o, const void*) { return Pack(T(o).localPosition()); }
void SetLocalPosition(Object* o, const void*, const Vec4& v) { T(o).SetLocalPosition(Vec3(v)); }
Vec4 GetRotation(Object* o, const void*) { return Pack(T(o).rotation()); }
void SetRotation(Object* o, const void*, const Vec4& v) { T(o).SetRotation(Unpack<Quat>(v)); }
Vec4 GetLocalRotation(Object* o, const void*) { return Pack(T(o).localRotation()); }
void SetLocalRotation(Object* o, const void*, const Vec4& v) {
    T(o).SetLocalRotation(Unpack<Quat>(v));
}
Vec4 GetLocalScale(Object* o, const void*) { return Pack(T(o).localScale()); }
void SetLocalScale(Object* o, const void*, const Vec4& v) { T(o).SetLocalScale(Vec3(v)); }

template <int Axis>
Vec4 GetPositionAxis(Object* o, const void*) {
    return Pack(T(o).position()[Axis]);
}
// Reads the whole position afresh and replaces one component, so tweens on different axes can run
// together. With the position at (1, 2, 3) and v.x at 5, Axis 0 writes (5, 2, 3). The value is in
// v.x whatever the axis, since Pack(float) puts it there.
template <int Axis>
void SetPositionAxis(Object* o, const void*, const Vec4& v) {
    Vec3 p = T(o).position();
    p[Axis] = v.x;
    T(o).SetPosition(p);
}
template <int Axis>
Vec4 GetScaleAxis(Object* o, const void*) {
    return Pack(T(o).localScale()[Axis]);
}
// Works like SetPositionAxis, on the local scale: the other two components keep what they hold at
// the time of the write.
template <int Axis>
void SetScaleAxis(Object* o, const void*, const Vec4& v) {
    Vec3 s = T(o).localScale();
    s[Axis] = v.x;
    T(o).SetLocalScale(s);
}

// The getter and setter must belong to the same property and agree with the kind on what the four
// floats mean.
Tween MakeOn(Transform& t, Kind kind, detail::Getter get, detail::Setter set, Vec4 end,
             float seconds) {
    TweenCore& c = TweenManager::Current().Make(kind, seconds);
    c.get = get;
    c.set = set;
    c.end = end;
    // Subject and target start out as the same handle; the flags beside them record that they were
    // set.
    c.subject = c.target = t.handle();
    c.hasSubject = c.hasTarget = true;
    return Tween(c.id);
}

Kind EulerKind(RotateMode mode) {
    switch (mode) {
        case RotateMode::Shortest: return Kind::EulerShortest;
        case RotateMode::Beyond360: return Kind::EulerTurns;
        case RotateMode::AddLocal: return Kind::EulerAddLocal;
        case RotateMode::AddWorld: return Kind::EulerAddWorld;
    }
    // Reached for a value outside the enumerators, which an enum can hold through a cast; it is
    // treated as Shortest.
    return Kind::EulerShortest;
}

// Shared by punches and shakes. The end value stays zero because the motion is described by the
// Wave instead.
Tween MakeWave(Transform& t, bool punch, detail::Getter get, detail::Setter set, bool rotation,
               Vec3 amount, float seconds, float vibrato, float elasticity, float randomness,
               bool fadeOut) {
    Tween tween = MakeOn(t, punch ? Kind::Punch : Kind::Shake, get, set, Vec4{0}, seconds);
    // MakeOn returns just a handle, so the core is looked up again by id to attach the wave.
    TweenCore& c = *TweenManager::Current().Resolve(tween.id());
    auto wave = std::make_unique<detail::Wave>();
    wave->amount = amount;
    // Out-of-range settings are pulled in rather than refused: a vibrato of -3 becomes 0, an
    // elasticity of 1.5 becomes 1 and a randomness of 270 becomes 180.
    wave->vibrato = std::max(vibrato, 0.0f);
    wave->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    wave->randomness = std::clamp(randomness, 0.0f, 180.0f);
    wave->fadeOut = fadeOut;
    wave->rotation = rotation;
    c.extras().wave = std::move(wave);
    return tween;
}

// The local flag picks the getter and setter as a pair and is also kept in the PathMove, so all
// three agree on the space the waypoints are in. The waypoints are not examined here, not even for
// being empty.
Tween MakePath(Transform& t, bool local, std::vector<Vec3> waypoints, float seconds,
               PathSettings settings) {
    Tween tween = MakeOn(t, Kind::Path, local ? &GetLocalPosition : &GetPosition,
                         local ? &SetLocalPosition : &SetPosition, Vec4{0}, seconds);
    TweenCore& c = *TweenManager::Current().Resolve(tween.id());
    auto move = std::make_unique<detail::PathMove>();
    move->waypoints = std::move(waypoints);
    move->settings = settings;
    move->local = local;
    c.extras().path = std::move(move);
    return tween;
}

}  // namespace

namespace detail {
Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, float s) {
    return MakeTo<float>(Kind::Lerp, std::move(get), std::move(set), Pack(end), s);
}
// Uses Kind::Integer rather than Lerp because Unpack<int> merely truncates.
Tween TweenTo(std::function<int()> get, std::function<void(int)> set, int end, float s) {
    return MakeTo<int>(Kind::Integer, std::move(get), std::move(set), Pack(end), s);
}
Tween TweenTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float s) {
    return MakeTo<Vec2>(Kind::Lerp, std::move(get), std::move(set), Pack(end), s);
}
Tween TweenTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float s) {
    return MakeTo<Vec3>(Kind::Lerp, std::move(get), std::move(set), Pack(end), s);
}
Tween TweenTo(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float s) {
    return MakeTo<Vec4>(Kind::Lerp, std::move(get), std::move(set), Pack(end), s);
}
// The end is normalized since slerp expects unit quaternions; what the caller's getter returns is
// not normalized here.
Tween TweenTo(std::function<Quat()> get, std::function<void(Quat)> set, Quat end, float s) {
    return MakeTo<Quat>(Kind::Slerp, std::move(get), std::move(set), Pack(glm::normalize(end)), s);
}
}  // namespace detail

namespace Tweens {

// The end stays in degrees while the getter and setter deal in quaternions. A quaternion could not
// carry whole turns: 720 degrees about an axis is the same orientation as 0.
Tween ToEuler(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 endDegrees,
              float seconds, RotateMode mode) {
    return MakeTo<Quat>(EulerKind(mode), std::move(get), std::move(set), Vec4(endDegrees, 0),
                        seconds);
}

// Made with a duration of zero, as it holds nothing yet.
Sequence NewSequence() { return Sequence(TweenManager::Current().Make(Kind::Sequence, 0).id); }

// A tween that animates nothing: the delay is its duration and the callback sits in its extras.
// The returned handle lets the caller kill it before the time is up.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    TweenCore& c = TweenManager::Current().Make(Kind::Interval, seconds);
    c.extras().call = std::move(callback);
    c.unscaled = unscaled;
    return Tween(c.id);
}

int Kill(const Object& target, bool complete) {
    // Find rather than Current, because having no manager is a normal case here: there is nothing
    // to kill and the answer is 0.
    TweenManager* m = TweenManager::Find();
    return m ? m->Kill(target, complete) : 0;
}

Tween Move(Transform& t, Vec3 position, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetPosition, &SetPosition, Pack(position), seconds);
}
Tween LocalMove(Transform& t, Vec3 localPosition, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetLocalPosition, &SetLocalPosition, Pack(localPosition),
                  seconds);
}
// Leaves y and z to others, so it can run beside MoveY and MoveZ, unlike Move, which writes all
// three components.
Tween MoveX(Transform& t, float x, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetPositionAxis<0>, &SetPositionAxis<0>, Pack(x), seconds);
}
Tween MoveY(Transform& t, float y, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetPositionAxis<1>, &SetPositionAxis<1>, Pack(y), seconds);
}
Tween MoveZ(Transform& t, float z, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetPositionAxis<2>, &SetPositionAxis<2>, Pack(z), seconds);
}

Tween Rotate(Transform& t, Vec3 eulerDegrees, float seconds, RotateMode mode) {
    return MakeOn(t, EulerKind(mode), &GetRotation, &SetRotation, Vec4(eulerDegrees, 0), seconds);
}
Tween Rotate(Transform& t, Quat rotation, float seconds) {
    return MakeOn(t, Kind::Slerp, &GetRotation, &SetRotation, Pack(glm::normalize(rotation)),
                  seconds);
}
Tween LocalRotate(Transform& t, Vec3 eulerDegrees, float seconds, RotateMode mode) {
    return MakeOn(t, EulerKind(mode), &GetLocalRotation, &SetLocalRotation, Vec4(eulerDegrees, 0),
                  seconds);
}
Tween LocalRotate(Transform& t, Quat localRotation, float seconds) {
    return MakeOn(t, Kind::Slerp, &GetLocalRotation, &SetLocalRotation,
                  Pack(glm::normalize(localRotation)), seconds);
}
// The end value is a point, not a rotation, although the getter and setter work on rotations. The
// point is copied now, so the tween does not follow something that moves later.
Tween LookAt(Transform& t, Vec3 worldPoint, float seconds, Vec3 up) {
    Tween tween = MakeOn(t, Kind::LookAt, &GetRotation, &SetRotation, Pack(worldPoint), seconds);
    TweenManager::Current().Resolve(tween.id())->extras().up = up;
    return tween;
}

Tween Scale(Transform& t, Vec3 localScale, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetLocalScale, &SetLocalScale, Pack(localScale), seconds);
}
// Spreads the number over the three axes: 2 becomes (2, 2, 2).
Tween Scale(Transform& t, float uniform, float seconds) { return Scale(t, Vec3{uniform}, seconds); }
Tween ScaleX(Transform& t, float x, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetScaleAxis<0>, &SetScaleAxis<0>, Pack(x), seconds);
}
Tween ScaleY(Transform& t, float y, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetScaleAxis<1>, &SetScaleAxis<1>, Pack(y), seconds);
}
Tween ScaleZ(Transform& t, float z, float seconds) {
    return MakeOn(t, Kind::Lerp, &GetScaleAxis<2>, &SetScaleAxis<2>, Pack(z), seconds);
}

Tween Path(Transform& t, std::vector<Vec3> waypoints, float seconds, PathSettings settings) {
    return MakePath(t, false, std::move(waypoints), seconds, settings);
}
Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float seconds, PathSettings settings) {
    return MakePath(t, true, std::move(waypoints), seconds, settings);
}

// Punches take no randomness and always fade out, hence the fixed 0 and true at the end.
Tween PunchPosition(Transform& t, Vec3 punch, float seconds, float vibrato, float elasticity) {
    return MakeWave(t, true, &GetLocalPosition, &SetLocalPosition, false, punch, seconds, vibrato,
                    elasticity, 0, true);
}
Tween PunchRotation(Transform& t, Vec3 punchDegrees, float seconds, float vibrato,
                    float elasticity) {
    // The true before the amount marks it as a rotation in degrees; the position and scale
    // versions pass false.
    return MakeWave(t, true, &GetLocalRotation, &SetLocalRotation, true, punchDegrees, seconds,
                    vibrato, elasticity, 0, true);
}
Tween PunchScale(Transform& t, Vec3 punch, float seconds, float vibrato, float elasticity) {
    return MakeWave(t, true, &GetLocalScale, &SetLocalScale, false, punch, seconds, vibrato,
                    elasticity, 0, true);
}

// Shakes take the seconds before the strength, the reverse of the punches. Elasticity is not
// offered to the caller and is fixed at 1.
Tween ShakePosition(Transform& t, float seconds, Vec3 strength, float vibrato, float randomness,
                    bool fadeOut) {
    return MakeWave(t, false, &GetLocalPosition, &SetLocalPosition, false, strength, seconds,
                    vibrato, 1, randomness, fadeOut);
}
// One strength for all three axes: 0.5 becomes (0.5, 0.5, 0.5).
Tween ShakePosition(Transform& t, float seconds, float strength, float vibrato, float randomness,
                    bool fadeOut) {
    return ShakePosition(t, seconds, Vec3{strength}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float seconds, Vec3 strengthDegrees, float vibrato,
                    float randomness, bool fadeOut) {
    return MakeWave(t, false, &GetLocalRotation, &SetLocalRotation, true, strengthDegrees, seconds,
                    vibrato, 1, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float seconds, float strengthDegrees, float vibrato,
                    float randomness, bool fadeOut) {
    return ShakeRotation(t, seconds, Vec3{strengthDegrees}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float seconds, Vec3 strength, float vibrato, float randomness,
                 bool fadeOut) {
    return MakeWave(t, false, &GetLocalScale, &SetLocalScale, false, strength, seconds, vibrato, 1,
                    randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float seconds, float strength, float vibrato, float randomness,
                 bool fadeOut) {
    return ShakeScale(t, seconds, Vec3{strength}, vibrato, randomness, fadeOut);
}

}  // namespace Tweens

}  // namespace engine
