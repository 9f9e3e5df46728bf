// Making tweens: of any value through a getter and a setter, of transforms, along paths, punches
// and shakes, and delayed calls. Each starts playing on the next step of its kind.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // Euler angles counted out in full: 0 to 720 turns twice
    Add,            // the angles are added to the rotation it has, about its own axes
};

enum class PathType { Linear, CatmullRom, Bezier };

namespace Tweens {

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween To(std::function<int()> get, std::function<void(int)> set, int end, float seconds);
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds);
Tween To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float seconds);
// Rotations the shortest way between two quaternions.
Tween To(std::function<Quat()> get, std::function<void(Quat)> set, Quat end, float seconds);

Tween Move(Transform& t, Vec3 end, float seconds);
Tween LocalMove(Transform& t, Vec3 end, float seconds);
Tween MoveX(Transform& t, float end, float seconds);
Tween MoveY(Transform& t, float end, float seconds);
Tween MoveZ(Transform& t, float end, float seconds);
Tween Rotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform& t, Vec3 end, float seconds);
Tween Scale(Transform& t, float end, float seconds);
Tween LookAt(Transform& t, Vec3 worldPoint, float seconds);

// A blow that springs back: the value swings by `punch` and settles where it was.
Tween PunchPosition(Transform& t, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
// A seeded random shake of `strength`, `vibrato` moves a second, fading out, ending where it was.
Tween ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float seconds, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Along points from where the transform is; constant speed along the curve.
Tween Path(Transform& t, std::vector<Vec3> points, float seconds,
           PathType type = PathType::CatmullRom, bool orientToPath = false);

// Calls f after seconds (unscaled: real seconds).
Tween DelayedCall(float seconds, std::function<void()> f, bool unscaled = false);

Sequence MakeSequence();

// Kills every tween bound to this target (completing them first when asked).
void KillAll(const Object& target, bool complete = false);

}  // namespace Tweens

// A curve through points, walked by distance: Evaluate(0) is the first point, Evaluate(1) the
// last, and equal steps of the parameter cover equal lengths.
class TweenPath {
public:
    TweenPath(std::vector<Vec3> points, PathType type);
    Vec3 Evaluate(float t) const;
    Vec3 Direction(float t) const;
    float length() const { return m_length; }

private:
    Vec3 Raw(float u) const;  // by segment parameter, not by distance
    std::vector<Vec3> m_points;
    PathType m_type;
    std::vector<float> m_arc;  // length up to each sample
    float m_length = 0;
};

}  // namespace engine
