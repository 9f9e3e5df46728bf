/*
 * Builds a ribbon for one camera on each call: every point becomes two vertices, pushed apart
 * sideways to the view, and neighbouring pairs are joined by two triangles. The points are brought
 * into world space first, so the width is in world units whatever the object's scale.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

void LineRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (_points.size() < 2 || _width <= 0) return;
    const Mat4 toWorld = _worldSpace ? Mat4(1) : transform().localToWorld();
    std::vector<Vec3> points;
    points.reserve(_points.size());
    for (const Vec3& p : _points) points.push_back(Vec3(toWorld * Vec4(p, 1)));

    const Vec3 eye = camera.transform().position();
    const Vec3 fallback = camera.transform().up();
    const size_t n = points.size();
    MeshData data;
    data.positions.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Across the line and across the view: the ribbon shows its face to the camera. Inner
        // points take the mean direction of their two segments, so that joints don't gape.
        const Vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        // An orthographic camera looks the same way everywhere; with a perspective one the
        // direction differs from point to point.
        const Vec3 view = camera._orthographic ? camera.transform().forward() : points[i] - eye;
        Vec3 side = glm::cross(along, view);
        const float length = glm::length(side);
        // The cross product vanishes when the line runs straight at the camera or its neighbouring
        // points coincide; the camera's up then keeps the ribbon's width.
        side = length > 1e-6f ? side / length : fallback;
        const Vec3 half = side * (_width * 0.5f);
        // Runs from 0 to 1 by point count, not by distance: three points get 0, 0.5 and 1. The
        // early return for fewer than two points keeps n - 1 above zero.
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        for (const Vec3& p : {points[i] - half, points[i] + half}) {
            data.positions.push_back(p);
            // The tiny offset keeps normalize from dividing by zero when a point lies exactly at
            // the eye.
            data.normals.push_back(-glm::normalize(view + Vec3(0, 1e-6f, 0)));
            data.colors.push_back(_color);
        }
        data.uvs.push_back(Vec2(u, 0));
        data.uvs.push_back(Vec2(u, 1));
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so the first quad is 0, 1, 3 and 0, 3, 2. The
            // last point starts no quad.
            const auto a = static_cast<uint32_t>(i * 2);
            for (uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2}) data.indices.push_back(k);
        }
    }
    EmitEffect(std::move(data), _material.get(), m_mesh, "Line", out);
}

}  // namespace engine
