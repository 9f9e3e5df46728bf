/*
 * Implements the conversions, rotations, vector helpers and easing functions as free functions
 * without stored state; SmoothDamp's velocity lives with the caller. Angles are in degrees except
 * where a parameter says radians. Degenerate input such as a zero vector mostly gets a defined
 * fallback in place of a division by zero, and many functions rely on those of their helpers.
 */
#include "engine/core/maths.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {
float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// fmod keeps the sign of d, so -30 gives -30 and then 330. A tiny negative such as -1e-9 rounds to
// exactly 360 when 360 is added; the second test turns that into 0 and keeps the range half open.
float Wrap360(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

float LinearToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Only the colour channels are decoded; alpha is taken as already linear. In 0xFF8000 the green
// byte is 128, or 0.502 encoded, which becomes about 0.216.
Color Rgb(uint32_t hex, float alpha) {
    return Color{SrgbToLinear(((hex >> 16) & 0xFF) / 255.0f),
                 SrgbToLinear(((hex >> 8) & 0xFF) / 255.0f), SrgbToLinear((hex & 0xFF) / 255.0f),
                 alpha};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis, axis::kUp));
}

Quat Euler(Vec3 d) {
    return AngleAxis(d.y, axis::kUp) * AngleAxis(d.x, axis::kRight) *
           AngleAxis(d.z, axis::kForward);
}

Vec3 EulerAngles(Quat q) {
    // For R = Ry * Rx * Rz: R12 = -sin x, R02 / R22 = tan y, R10 / R11 = tan z (row, column).
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes matrices by column first; this lets the formulas read as row, column.
    auto r = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float s = glm::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(s), y, z;
    if (std::abs(s) < 0.9999995f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // Looking straight up or down, y and z turn about the same line and only their combination
        // is known. All of it goes to y, with z set to 0.
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < kEpsilon) return kIdentity;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < kEpsilon) {
        // forward is parallel to up: any perpendicular serves, keep it stable.
        x = glm::cross(std::abs(z.y) < 0.99f ? axis::kUp : axis::kForward, z);
    }
    x = glm::normalize(x);
    // z cross x, in this order, gives +y: forward (0,0,1) and right (1,0,0) make (0,1,0).
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(Mat3{x, y, z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (glm::dot(from, from) < kEpsilon || glm::dot(to, to) < kEpsilon) return kIdentity;
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// q and -q are the same rotation, hence the absolute value. Angles below roughly 0.16 degrees read
// as exactly 0, because acos is too imprecise that close to 1.
float Angle(Quat a, Quat b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returns the goal itself for a negligible angle, which also avoids dividing by zero below.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(Vec3 from, Vec3 to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A zero vector has no direction; its angle to anything counts as 0.
    if (denom < 1e-15f) return 0.0f;
    return std::acos(glm::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 ax) {
    const float a = Angle(from, to);
    return glm::dot(ax, glm::cross(from, to)) < 0 ? -a : a;
}

// Dividing by the squared length means n need not be a unit vector. A zero n gives zero, so
// ProjectOnPlane then returns v unchanged.
Vec3 Project(Vec3 v, Vec3 n) {
    const float sq = glm::dot(n, n);
    return sq < kEpsilon ? Vec3{0} : n * (glm::dot(v, n) / sq);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 n) { return v - Project(v, n); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len < kEpsilon) return target;
    return current + d / len * maxDistance;
}

// Direction and length change separately: the direction turns by at most maxRadians, the length
// moves by at most maxMagnitude. If either vector is near zero there is nothing to turn, and it
// moves in a straight line.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitude) {
    const float lc = glm::length(current), lt = glm::length(target);
    if (lc < kEpsilon || lt < kEpsilon) return MoveTowards(current, target, maxMagnitude);
    const Vec3 a = current / lc, b = target / lt;
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
    Vec3 dir = b;
    if (angle > maxRadians && angle > 1e-6f) {
        Vec3 ax = glm::cross(a, b);
        // Opposite vectors have no single turning axis, so any perpendicular to a is used.
        if (glm::dot(ax, ax) < kEpsilon)
            ax = glm::cross(a, std::abs(a.y) < 0.99f ? axis::kUp : axis::kRight);
        dir = glm::angleAxis(maxRadians, glm::normalize(ax)) * a;
    }
    const float len = MoveTowards(lc, lt, maxMagnitude);
    return dir * len;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0 ? v * (maxLength / len) : v;
}

Vec3 SafeNormalize(Vec3 v, Vec3 fallback) {
    const float sq = glm::dot(v, v);
    return sq < 1e-12f ? fallback : v / std::sqrt(sq);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// floor makes negatives wrap upward: -30 over 360 gives -30 + 360 = 330. The clamp catches
// rounding at the ends.
float Repeat(float t, float length) {
    return glm::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a double-length cycle: with length 3, t = 4 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

// The result lies above -180 and up to 180. From 10 to 350, 340 becomes -20; from 350 to 10, it is
// 20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Takes the short way round without wrapping the result: from 350 towards 10 by 15 gives 365. Once
// within reach it returns target as given.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// The caller must keep velocity between calls, one variable for each value being smoothed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    // Critically damped spring, as a second-order approximation of exp.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    change = glm::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the real target: from 0 to 10, an out of 10.2 is pulled
    // back to 10 and the velocity drops to 0, which stops oscillation.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0.0f;
    }
    return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 original = target;
    const Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    Vec3 out = target + (change + temp) * e;
    // The vector form of the overshoot test: out lies beyond the target, seen from current.
    if (glm::dot(original - current, out - original) > 0) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : Vec3{0};
    }
    return out;
}

float RoundHalfEven(float v) {
    const float f = std::floor(v);
    const float diff = v - f;
    if (diff > 0.5f) return f + 1.0f;
    if (diff < 0.5f) return f;
    // Exactly half way: 3.5 has an odd floor and goes to 4, and -0.5 has floor -1 and goes to 0.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

int RoundToInt(float v) { return static_cast<int>(RoundHalfEven(v)); }

Mat4 Trs(Vec3 p, Quat r, Vec3 s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the columns of the rotation applies scale first, along the object's own axes, then
    // rotation, then translation.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1.0f);
    return m;
}

}  // namespace engine
