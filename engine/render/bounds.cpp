/*
 * Carries boxes through matrices and tests them against a view volume. The test errs towards
 * visible: a box just outside a corner of the volume may still pass.
 */
#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
    if (empty()) return {};
    // Arvo's method: each axis of the matrix widens the box by its smaller and larger products.
    Bounds out{Vec3(m[3]), Vec3(m[3])};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const float a = m[j][i] * min[j];
            const float b = m[j][i] * max[j];
            out.min[i] += glm::min(a, b);
            out.max[i] += glm::max(a, b);
        }
    return out;
}

Frustum::Frustum(const Mat4& vp) {
    const Mat4 t = glm::transpose(vp);
    // Row 3 plus row 0 states x + w >= 0 in clip space; the others follow alike.
    m_planes[0] = t[3] + t[0];
    m_planes[1] = t[3] - t[0];
    m_planes[2] = t[3] + t[1];
    m_planes[3] = t[3] - t[1];
    m_planes[4] = t[3] + t[2];
    m_planes[5] = t[3] - t[2];
    for (Vec4& p : m_planes) p /= glm::length(Vec3(p));
}

bool Frustum::Intersects(const Bounds& b) const {
    if (b.empty()) return false;
    const Vec3 c = b.center(), e = b.extents();
    for (const Vec4& p : m_planes) {
        const Vec3 n(p);
        // The box's reach along the normal; it is outside once its centre lies farther behind.
        const float r = glm::dot(e, glm::abs(n));
        if (glm::dot(n, c) + p.w < -r) return false;
    }
    return true;
}

}  // namespace engine
