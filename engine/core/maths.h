// The world's maths on GLM: left-handed (+x right, +y up, +z forward), metres, degrees at every
// interface that a designer touches, radians only inside GLM calls.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

// Linear RGBA; Rgb() reads the sRGB hex colours that artists give.
using Color = glm::vec4;
Color Rgb(uint32_t hex, float alpha = 1.0f);
// One channel of linear light as sRGB encodes it, both 0 to 1.
float LinearToSrgb(float linear);

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

namespace axis {
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
}  // namespace axis

inline const Quat kIdentity{1, 0, 0, 0};

// Euler angles in degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);

// The rotation whose +z looks along forward with +y as near to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = axis::kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]
float Angle(Quat a, Quat b);          // degrees

float Angle(Vec3 from, Vec3 to);  // degrees in [0, 180]
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
Vec3 Project(Vec3 v, Vec3 onNormal);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitude);
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec3 SafeNormalize(Vec3 v, Vec3 fallback = Vec3{0});

float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = 1e30f);
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline bool Approximately(float a, float b) {
    return glm::abs(b - a) < glm::max(1e-6f * glm::max(glm::abs(a), glm::abs(b)), 1e-6f);
}

// Rounds to the nearest integer, a half to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int RoundToInt(float v);
float RoundHalfEven(float v);

// Translation, rotation and scale to a matrix.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
