// A half-line from an origin along a unit direction: what a camera casts through a screen point
// and what physics queries follow.
#pragma once

#include "engine/core/maths.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{axis::kForward};  // unit length

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(SafeNormalize(d, axis::kForward)) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
