// Making tweens. The core is a tween of any value through a getter and a setter; the transform
// shortcuts below read and write a transform directly, and bind it as the tween's target.
//
//   Tweens::To([this] { return _fill; }, [this](float v) { _fill = v; }, 1, 0.3f);
//   Tweens::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f);
//   Tweens::DelayedCall(2, [this] { Open(); }).SetOwner(*this);
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/maths.h"
#include "engine/tween/path.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

namespace detail {
Tween TweenTo(std::function<float()> get, std::function<void(float)> set, float end, float s);
Tween TweenTo(std::function<int()> get, std::function<void(int)> set, int end, float s);
Tween TweenTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float s);
Tween TweenTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float s);
Tween TweenTo(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float s);
Tween TweenTo(std::function<Quat()> get, std::function<void(Quat)> set, Quat end, float s);
}  // namespace detail

namespace Tweens {

// The value that get reads goes to end in the given seconds, written through set: floats,
// integers (rounded half to even), 2, 3 and 4 vectors, colours, and quaternions (the shortest
// way). The value's type is the getter's.
template <class Get, class Set>
Tween To(Get get, Set set, std::invoke_result_t<Get&> end, float seconds) {
    using T = std::decay_t<std::invoke_result_t<Get&>>;
    return detail::TweenTo(std::function<T()>(std::move(get)),
                           std::function<void(T)>(std::move(set)), T(end), seconds);
}
// From a fixed start to a fixed end, whatever the value holds when the tween starts.
template <class T, class Set>
Tween FromTo(T from, T to, Set set, float seconds) {
    return detail::TweenTo(std::function<T()>([from] { return from; }),
                           std::function<void(T)>(std::move(set)), to, seconds);
}
// A rotation to Euler angles (degrees), in the given mode.
Tween ToEuler(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 endDegrees,
              float seconds, RotateMode mode = RotateMode::Shortest);

Sequence NewSequence();
// Calls back after the given seconds; with loops, at the end of every loop.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

// Kills every tween whose target is this object and returns how many; tweens that a sequence
// holds go with their sequence.
int Kill(const Object& target, bool complete = false);

// ---- transforms ------------------------------------------------------------------------------
Tween Move(Transform& t, Vec3 position, float seconds);
Tween LocalMove(Transform& t, Vec3 localPosition, float seconds);
Tween MoveX(Transform& t, float x, float seconds);
Tween MoveY(Transform& t, float y, float seconds);
Tween MoveZ(Transform& t, float z, float seconds);
Tween Rotate(Transform& t, Vec3 eulerDegrees, float seconds,
             RotateMode mode = RotateMode::Shortest);
Tween Rotate(Transform& t, Quat rotation, float seconds);
Tween LocalRotate(Transform& t, Vec3 eulerDegrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& t, Quat localRotation, float seconds);
// Turns the transform's +z to look at a world point, the shortest way.
Tween LookAt(Transform& t, Vec3 worldPoint, float seconds, Vec3 up = axis::kUp);
Tween Scale(Transform& t, Vec3 localScale, float seconds);
Tween Scale(Transform& t, float uniform, float seconds);
Tween ScaleX(Transform& t, float x, float seconds);
Tween ScaleY(Transform& t, float y, float seconds);
Tween ScaleZ(Transform& t, float z, float seconds);

// Along a path that starts where the transform is and goes through the waypoints (for a cubic
// Bezier path, three points a segment: its end and its two control points, see Path).
Tween Path(Transform& t, std::vector<Vec3> waypoints, float seconds, PathSettings settings = {});
Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float seconds,
                PathSettings settings = {});

// A swing towards punch and back, settling where it began: vibrato is swings a second;
// elasticity (0 to 1) how far it swings back past the start. Local position, local Euler angles
// in degrees, local scale.
Tween PunchPosition(Transform& t, Vec3 punch, float seconds, float vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Transform& t, Vec3 punchDegrees, float seconds, float vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float seconds, float vibrato = 10, float elasticity = 1);

// Random jolts of up to strength on each axis, vibrato a second, each straying from straight
// back by up to randomness degrees, fading out unless told not to; it ends where it began.
Tween ShakePosition(Transform& t, float seconds, Vec3 strength, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& t, float seconds, float strength = 1, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float seconds, Vec3 strengthDegrees, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float seconds, float strengthDegrees = 90, float vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float seconds, Vec3 strength, float vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float seconds, float strength = 1, float vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

}  // namespace Tweens

}  // namespace engine
