// An axis-aligned box in some space: what a mesh or a renderer occupies, for culling, shadows
// and the height fill.
#pragma once

#include <limits>
#include <span>

#include "engine/core/maths.h"

namespace engine {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    bool Contains(Vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min) && glm::lessThanEqual(p, max));
    }
    // The box around this one carried by a matrix (its eight corners).
    Bounds Transformed(const Mat4& m) const;
};

// The six planes of a view volume, normals pointing inwards, taken from a view-projection matrix.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& b) const;

private:
    Vec4 m_planes[6];
};

}  // namespace engine
