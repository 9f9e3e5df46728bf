/*
 * Builds mesh data for simple solids by writing vertices first and then joining them by index.
 * BevelledBox, Lathe, Extrude and Plane each lay out their own vertices; the sphere, capsule,
 * cylinder, cone and torus are only profiles handed to Lathe. Triangles go through AddTriangle,
 * which reads positions and normals already in the mesh to settle the winding, so vertices must be
 * in place, with outward normals, before their indices are added. SplitIntoCells works on a
 * finished mesh and only regroups its indices.
 */
#include "engine/render/mesh_kit.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::kit {

namespace {

// Grows the four vertex arrays together so that one index is valid in all of them, and returns
// that index.
uint32_t AddVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv, Color c) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// The corners go round the quad in order, since it is cut along the diagonal a to c. Each half is
// checked by itself, so a quad with two corners in one place still gives one triangle.
void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// Gives steps + 1 points, both ends included: -90 to 0 in 4 steps is -90, -67.5, -45, -22.5 and 0
// degrees. `steps` must be at least 1, because it is a divisor; the callers clamp it.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps) * kDeg2Rad;
        out.push_back(center + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<uint32_t> Triangulate(std::span<const Vec2> poly) {
    // The corners not yet cut off, as indices into `poly`. Each clip removes one and emits one
    // triangle, so n corners end as n - 2 triangles: 5 corners take two clips plus the last three.
    std::vector<uint32_t> left(poly.size()), out;
    for (size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<uint32_t>(i);
    size_t guard = 0;
    while (left.size() > 3 && guard++ < poly.size() * poly.size()) {
        const size_t n = left.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            // Zero is skipped too: a corner on a straight line would make a triangle without area.
            // Passing this test also makes a, b, c counter-clockwise, as InTriangle needs.
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex corner
            bool empty = true;
            // Only the remaining corners can lie in the way; the ear's own three are left out
            // because they sit on its border and would count as inside.
            for (uint32_t j : left)
                if (j != ia && j != ib && j != ic && InTriangle(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            // Emitted before the erase, and the scan then starts afresh, because the erase shifts
            // the positions and changes both neighbours' angles.
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: give up on the rest rather than loop
    }
    // A triangle comes straight here. After giving up, more than three corners are left and the
    // result covers only part of the outline.
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace

// Callers need not care about winding: the order is compared with the sum of the three normals and
// two corners are swapped if it faces the other way. The vertices must already be in the mesh.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The cross product's length is twice the area, so this drops triangles whose doubled area is
    // under 1e-7.
    if (glm::dot(face, face) < 1e-14f) return;  // no area: nothing to see
    const Vec3 wanted = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(face, wanted) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Each face is a flat grid whose points are pulled onto the rounded surface. Faces have their own
// vertices, so each has its own 0 to 1 texture range.
MeshData BevelledBox(Vec3 size, float bevel, Color color, int bevelSegments) {
    const Vec3 h = size * 0.5f;
    // A bevel beyond half the shortest side would turn the inner box inside out.
    const float r = glm::clamp(bevel, 0.0f, glm::min(h.x, glm::min(h.y, h.z)));
    const int s = r > 0 ? glm::max(bevelSegments, 1) : 0;
    // Grid coordinates along one axis: the bevel band, then the flat middle, then the band.
    auto coords = [&](float half) {
        // Sharp edges need only the two ends: 4 vertices a face, 24 in all.
        if (s == 0) return std::vector<float>{-half, half};
        std::vector<float> c;
        // For half 1, r 0.5 and s 2 the two loops give -1, -0.75, -0.5, 0.5, 0.75, 1.
        for (int i = 0; i <= s; ++i) c.push_back(-half + r * static_cast<float>(i) / s);
        for (int i = s; i >= 0; --i) c.push_back(half - r * static_cast<float>(i) / s);
        auto same = [](float a, float b) { return std::abs(a - b) < 1e-7f; };
        // When r equals half, both bands end at 0 and the flat middle has no width; the doubled
        // coordinate is merged.
        c.erase(std::unique(c.begin(), c.end(), same), c.end());
        return c;
    };
    const Vec3 inner = h - Vec3(r);
    MeshData m;
    for (int axisIndex = 0; axisIndex < 3; ++axisIndex)
        for (float sign : {-1.0f, 1.0f}) {
            // The other two axes in cyclic order, which span this face.
            const int u = (axisIndex + 1) % 3, v = (axisIndex + 2) % 3;
            const std::vector<float> cu = coords(h[u]), cv = coords(h[v]);
            Vec3 faceNormal(0);
            faceNormal[axisIndex] = sign;
            const uint32_t base = static_cast<uint32_t>(m.positions.size());
            for (float fv : cv)
                for (float fu : cu) {
                    Vec3 p;
                    p[axisIndex] = sign * h[axisIndex];
                    p[u] = fu;
                    p[v] = fv;
                    // The nearest point of the inner box; the surface lies r away from it. In a
                    // box of size 2 with bevel 0.5, the grid corner (1, 1, 1) has its core at
                    // (0.5, 0.5, 0.5) and lands at about 0.79 on each axis. In the flat middle
                    // only the face's axis differs, so the point stays where it was.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    // With no bevel p equals its core and the difference has no direction, hence
                    // the face normal as the second argument.
                    const Vec3 n = SafeNormalize(p - core, faceNormal);
                    const Vec3 pos = r > 0 ? core + n * r : p;
                    // Texture coordinates come from the flat grid, not from the rounded position.
                    AddVertex(m, pos, n, Vec2((fu + h[u]) / size[u], (fv + h[v]) / size[v]), color);
                }
            const uint32_t w = static_cast<uint32_t>(cu.size());
            for (uint32_t j = 0; j + 1 < cv.size(); ++j)
                for (uint32_t i = 0; i + 1 < w; ++i)
                    AddQuad(m, base + j * w + i, base + j * w + i + 1, base + (j + 1) * w + i + 1,
                            base + (j + 1) * w + i);
        }
    return m;
}

// Turns the profile into rings of vertices and joins neighbouring rings with bands of quads. A
// cylinder's four points show the scheme: its two 90 degree corners split, giving 1 + 2 + 2 + 1 =
// 6 rings and three bands, bottom, wall and top.
MeshData Lathe(std::span<const Vec2> profile, Color color, int segments, float creaseDegrees) {
    if (profile.size() < 2) throw std::invalid_argument("a lathe needs two profile points");
    segments = glm::max(segments, 3);
    // A closed profile repeats its first point at the end, so the last segment is also the one
    // before point 0.
    const bool closed = glm::distance(profile.front(), profile.back()) < 1e-6f;
    const size_t count = profile.size();
    // Normal of each profile segment: the tangent turned clockwise, outwards for a profile that
    // climbs on the right of the axis.
    std::vector<Vec2> segNormal(count - 1);
    std::vector<float> length(count, 0);
    for (size_t i = 0; i + 1 < count; ++i) {
        const Vec2 t = profile[i + 1] - profile[i];
        segNormal[i] = glm::length(t) > 0 ? glm::normalize(Vec2(t.y, -t.x)) : Vec2(1, 0);
        length[i + 1] = length[i] + glm::length(t);
    }
    // The floor keeps v finite when all the points coincide.
    const float total = glm::max(length.back(), 1e-6f);
    const float creaseCos = std::cos(creaseDegrees * kDeg2Rad);

    // Each profile point becomes one ring, or two where the profile has a crease.
    struct Ring {
        Vec2 point;
        Vec2 normal;
        float v;
        size_t seg;  // the segment that this ring starts (count-1: none)
    };
    std::vector<Ring> rings;
    for (size_t i = 0; i < count; ++i) {
        const bool hasPrev = i > 0 || closed;
        const bool hasNext = i + 1 < count;
        // Point 0 of a closed profile looks back to the last segment, count - 2.
        const Vec2 prev = hasPrev ? segNormal[i > 0 ? i - 1 : count - 2] : Vec2(0);
        const Vec2 next = hasNext ? segNormal[i] : Vec2(0);
        const float v = length[i] / total;
        // A larger dot product means a smaller bend, so this is the smooth case: one ring with the
        // averaged normal serves both segments.
        if (hasPrev && hasNext && glm::dot(prev, next) >= creaseCos) {
            rings.push_back({profile[i], glm::normalize(prev + next), v, i});
        } else {
            // The ring that ends the previous segment; count - 1 marks that no band starts here.
            // Point 0 gets none, since the last point of a closed profile supplies it.
            if (hasPrev && i > 0) rings.push_back({profile[i], prev, v, count - 1});
            if (hasNext) rings.push_back({profile[i], next, v, i});
        }
    }
    if (closed) {  // the seam point: the first ring's normal closes the loop smoothly
        rings.back().normal = rings.front().normal;
    }

    MeshData m;
    std::vector<uint32_t> ringStart;
    for (const Ring& ring : rings) {
        ringStart.push_back(static_cast<uint32_t>(m.positions.size()));
        // The first column is repeated at k = segments with u = 1, so the last quad runs up to 1
        // instead of back to 0. A ring therefore has segments + 1 vertices, and the bands need no
        // wrap-around.
        for (int k = 0; k <= segments; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / segments;
            const float c = std::cos(a), s = std::sin(a);
            AddVertex(m, Vec3(ring.point.x * c, ring.point.y, ring.point.x * s),
                      glm::normalize(Vec3(ring.normal.x * c, ring.normal.y, ring.normal.x * s)),
                      Vec2(static_cast<float>(k) / segments, ring.v), color);
        }
    }
    // Bands join consecutive rings that belong to one segment (a crease's two rings don't).
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        if (rings[r].seg == count - 1) continue;
        if (glm::distance(rings[r].point, rings[r + 1].point) < 1e-7f) continue;
        for (int k = 0; k < segments; ++k) {
            const uint32_t a = ringStart[r] + k, b = a + 1;
            const uint32_t c = ringStart[r + 1] + k + 1, d = ringStart[r + 1] + k;
            AddQuad(m, a, b, c, d);  // triangles at a pole have no area and are dropped
        }
    }
    return m;
}

MeshData Sphere(float radius, Color color, int segments, int rings) {
    // Pole to pole. A single step would be a straight line on the axis, with no surface.
    const auto profile = Arc(Vec2(0), radius, -90, 90, glm::max(rings, 2));
    MeshData m = Lathe(profile, color, segments, 90);
    // Lathe averages the normals of straight segments; about the origin, position over radius is
    // the exact direction.
    for (size_t i = 0; i < m.positions.size(); ++i) m.normals[i] = m.positions[i] / radius;
    return m;
}

MeshData Capsule(float radius, float height, Color color, int segments, int capRings) {
    // Centres of the caps above and below the origin: height 2 and radius 0.5 give 0.5. A height
    // under twice the radius gives 0, a plain sphere.
    const float half = glm::max(height * 0.5f - radius, 0.0f);
    auto profile = Arc(Vec2(0, -half), radius, -90, 0, glm::max(capRings, 1));
    const auto top = Arc(Vec2(0, half), radius, 0, 90, glm::max(capRings, 1));
    // The gap between the arcs becomes the straight wall. With no wall, the top's first point
    // equals the bottom's last and is left out.
    profile.insert(profile.end(), top.begin() + (half > 0 ? 0 : 1), top.end());
    return Lathe(profile, color, segments, 60);
}

MeshData Cylinder(float radius, float height, Color color, int segments) {
    const float h = height * 0.5f;
    // Both ends start on the axis, which closes the caps. The points climb on the right of the
    // axis, so the normals face outwards.
    const Vec2 profile[] = {{0, -h}, {radius, -h}, {radius, h}, {0, h}};
    return Lathe(profile, color, segments);
}

MeshData Cone(float radius, float height, Color color, int segments) {
    const Vec2 profile[] = {{0, 0}, {radius, 0}, {0, height}};
    return Lathe(profile, color, segments);
}

MeshData Torus(float radius, float tubeRadius, Color color, int segments, int tubeSegments) {
    auto profile = Arc(Vec2(radius, 0), tubeRadius, -180, 180, glm::max(tubeSegments, 3));
    // Sine and cosine of -180 and 180 differ by rounding; copying the point makes Lathe see a
    // closed profile at any tube size.
    profile.back() = profile.front();
    // Ten tube segments bend 36 degrees at each point, well under the 90 allowed, so the tube is
    // shaded smooth.
    return Lathe(profile, color, segments, 90);
}

MeshData Extrude(std::span<const Vec2> outline, float depth, Color color) {
    if (outline.size() < 3) throw std::invalid_argument("an outline needs three points");
    std::vector<Vec2> poly(outline.begin(), outline.end());
    float area = 0;
    // Twice the signed area, negative for a clockwise outline. Triangulate and the wall normals
    // below both rely on counter-clockwise order.
    for (size_t i = 0; i < poly.size(); ++i) area += Cross2(poly[i], poly[(i + 1) % poly.size()]);
    if (area < 0) std::reverse(poly.begin(), poly.end());
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 p : poly) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Keeps the division for the texture coordinates from meeting a zero extent.
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    const float h = depth * 0.5f;
    const std::vector<uint32_t> tris = Triangulate(poly);

    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        for (Vec2 p : poly)
            AddVertex(m, Vec3(p, side * h), Vec3(0, 0, side), (p - lo) / span, color);
        // Both caps use the same triangles; AddTriangle turns those of the back to face its
        // normal.
        for (size_t i = 0; i < tris.size(); i += 3)
            AddTriangle(m, base + tris[i], base + tris[i + 1], base + tris[i + 2]);
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const Vec2 t = b - a;
        // A repeated point gives an edge with no direction, and so no wall.
        if (glm::length(t) < 1e-7f) continue;
        const Vec3 n(glm::normalize(Vec2(t.y, -t.x)), 0);  // counter-clockwise: right is out
        const float u0 = static_cast<float>(i) / poly.size(),
                    u1 = static_cast<float>(i + 1) / poly.size();
        // Walls share no vertices with the caps or each other, so the edges stay sharp. u advances
        // by an equal share for each edge, whatever its length.
        const uint32_t v0 = AddVertex(m, Vec3(a, -h), n, Vec2(u0, 0), color);
        const uint32_t v1 = AddVertex(m, Vec3(b, -h), n, Vec2(u1, 0), color);
        const uint32_t v2 = AddVertex(m, Vec3(b, h), n, Vec2(u1, 1), color);
        const uint32_t v3 = AddVertex(m, Vec3(a, h), n, Vec2(u0, 1), color);
        AddQuad(m, v0, v1, v2, v3);
    }
    return m;
}

// A grid of (x + 1) by (y + 1) shared vertices: 2 by 1 cells make 6 vertices and 4 triangles.
MeshData Plane(Vec2 size, Color color, IVec2 cells) {
    cells = glm::max(cells, IVec2(1));
    MeshData m;
    for (int j = 0; j <= cells.y; ++j)
        for (int i = 0; i <= cells.x; ++i) {
            const Vec2 uv(static_cast<float>(i) / cells.x, static_cast<float>(j) / cells.y);
            AddVertex(m, Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y), axis::kUp, uv,
                      color);
        }
    const uint32_t w = static_cast<uint32_t>(cells.x + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells.y); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells.x); ++i)
            AddQuad(m, j * w + i, j * w + i + 1, (j + 1) * w + i + 1, (j + 1) * w + i);
    return m;
}

MeshData SplitIntoCells(MeshData mesh, int across) {
    // Meshes with several ranges come back unchanged, since regrouping would mix their triangles.
    if (mesh.subMeshCount() != 1 || across < 2 || mesh.positions.empty()) return mesh;
    // Held by value, because the sub-mesh list is cleared further down while the range is still
    // needed.
    const SubMesh whole = mesh.subMesh(0);
    const Bounds b = mesh.ComputeBounds();
    const Vec2 lo(b.min.x, b.min.z);
    const Vec2 size = glm::max(Vec2(b.max.x, b.max.z) - lo, Vec2(1e-3f));
    // Each cell keeps its triangles' order; the cells go row by row.
    std::vector<std::vector<uint32_t>> cells(static_cast<size_t>(across * across));
    for (uint32_t i = whole.indexStart; i + 2 < whole.indexStart + whole.indexCount; i += 3) {
        const Vec3 mid = (mesh.positions[mesh.indices[i]] + mesh.positions[mesh.indices[i + 1]] +
                          mesh.positions[mesh.indices[i + 2]]) /
                         3.0f;
        // Scaled to cell units: over an extent of 8 in 4 cells, a middle 5 from the low edge gives
        // 2.5, so cell 2. The clamp puts a middle on the far edge into the last cell.
        const Vec2 at = (Vec2(mid.x, mid.z) - lo) / size * static_cast<float>(across);
        const int x = std::clamp(static_cast<int>(at.x), 0, across - 1);
        const int z = std::clamp(static_cast<int>(at.y), 0, across - 1);
        auto& into = cells[static_cast<size_t>(z * across + x)];
        into.insert(into.end(), mesh.indices.begin() + i, mesh.indices.begin() + i + 3);
    }
    std::vector<uint32_t> indices;
    indices.reserve(whole.indexCount);
    // Only the index order and the ranges change; the vertices stay, so the old indices remain
    // right.
    mesh.subMeshes.clear();
    for (const auto& list : cells) {
        if (list.empty()) continue;
        mesh.subMeshes.push_back(
            {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(list.size())});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    // One filled cell is the whole mesh again, which needs no explicit list.
    if (mesh.subMeshes.size() == 1) mesh.subMeshes.clear();
    mesh.indices = std::move(indices);
    return mesh;
}

}  // namespace engine::kit
