// Helpers on vectors and colours: component-wise products, turning a 2D vector, its compass
// angle, random draws from a range and per-component rounding.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/maths.h"

namespace DIderazodu {

using IVec3 = glm::ivec3;

struct ExtensionsVector2 {
    static engine::Vec2 MultipliedBy(engine::Vec2 a, engine::Vec2 b) { return a * b; }
    // Counter-clockwise.
    static engine::Vec2 RotateRadians(engine::Vec2 v, float radians);
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
        return RotateRadians(v, degrees * engine::kDeg2Rad);
    }
    // Degrees from +y towards +x, in [0, 360): (1, 0) is 90; the zero vector is 0.
    static float ToAngle(engine::Vec2 v);
    // A float from v.x to v.y, both ends possible.
    static float RandomWithin(engine::Vec2 v);
};

struct ExtensionsVector2Int {
    // An int from v.x up to v.y, v.y excluded (v.x when they are equal).
    static int RandomWithin(engine::IVec2 v);
};

struct ExtensionsVector3 {
    static engine::Vec3 MultipliedBy(engine::Vec3 a, engine::Vec3 b) { return a * b; }
    // A half rounds to the even neighbour.
    static IVec3 RoundToInt(engine::Vec3 v);
    static IVec3 FloorToInt(engine::Vec3 v);
    static IVec3 CeilToInt(engine::Vec3 v);
};

struct ExtensionsColor {
    // The plain sum of the four channels.
    static float Magnitude(engine::Color c) { return c.r + c.g + c.b + c.a; }
};

}  // namespace DIderazodu
