/*
 * Plain vector arithmetic that keeps no state of its own; the range draws go through the engine's
 * shared generator and so advance it.
 */
#include "framework/extensions/extensions_vector.h"

#include <cmath>

#include "engine/core/random.h"

namespace DIderazodu {

engine::Vec2 ExtensionsVector2::RotateRadians(engine::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float ExtensionsVector2::ToAngle(engine::Vec2 v) {
    // Passing x first measures from +y instead of the usual +x. For (-1, 0) atan2 gives -90, which
    // the next line wraps to 270.
    const float degrees = std::atan2(v.x, v.y) * engine::kRad2Deg;
    return degrees < 0 ? degrees + 360 : degrees;
}

float ExtensionsVector2::RandomWithin(engine::Vec2 v) {
    return engine::Random::Shared().Range(v.x, v.y);
}

int ExtensionsVector2Int::RandomWithin(engine::IVec2 v) {
    return engine::Random::Shared().Range(v.x, v.y);
}

IVec3 ExtensionsVector3::RoundToInt(engine::Vec3 v) {
    return {engine::RoundToInt(v.x), engine::RoundToInt(v.y), engine::RoundToInt(v.z)};
}

IVec3 ExtensionsVector3::FloorToInt(engine::Vec3 v) { return IVec3(glm::floor(v)); }

IVec3 ExtensionsVector3::CeilToInt(engine::Vec3 v) { return IVec3(glm::ceil(v)); }

}  // namespace DIderazodu
