/*
 * Builds meshes from the kit's shape functions and checks their geometry with plain arithmetic,
 * with no renderer or window involved. Closed shapes are tested by enclosed volume and by
 * comparing winding with normals, so a flipped face shows up in either. The remaining tests follow
 * mesh data through merging, mirroring and splitting into cells, where vertices and triangles must
 * survive, and end with malformed data that must be rejected when a Mesh is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/render/mesh_kit.h"

namespace engine {
namespace {

// Volume enclosed by the triangles: positive when every face is wound to face outwards.
float SignedVolume(const MeshData& m) {
    float v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
        // Each triangle and the origin form a tetrahedron of signed volume a · (b × c) / 6. Faces
        // turned towards the origin subtract what lies outside the shape, so the sum is right
        // wherever a closed mesh stands; for an open mesh it means little.
        v += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return v;
}

struct Shape {
    std::string name;
    std::function<MeshData()> make;
    // Zero means that no ideal volume is given: only the sign of the result is then checked, and
    // the tolerance is unused.
    float volume;  // cubic metres of the ideal shape
    float tolerance;
};

TEST(MeshKit, ClosedShapesFaceOutwardsAndEncloseTheirVolume) {
    const float pi = kPi;
    // Every second point is an inner corner, so the outline is concave and a plain triangle fan
    // from one corner would not fit it.
    const Vec2 star[] = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},      {0.4f, -0.2f}, {0.6f, -1},
                         {0, -0.5f}, {-0.6f, -1},  {-0.4f, -0.2f}, {-1, 0.2f},    {-0.3f, 0.3f}};
    // The profile starts and ends at x = 0, which closes the turned solid at the bottom and the
    // top; otherwise its volume would not be defined.
    const Vec2 vase[] = {{0, 0}, {0.5f, 0}, {0.6f, 0.5f}, {0.3f, 1}, {0.4f, 1.4f}, {0, 1.4f}};
    // Tolerances cover the flat facets standing in for curves. The bevelled box, for one, is a
    // core of 1.6³ = 4.096, six slabs adding 3.072, rounded edges adding 0.603 and corners adding
    // 0.034, about 7.8 in all. The capsule's height of 2 includes its caps, leaving a straight
    // part of 1.
    const Shape shapes[] = {
        {"box", [] { return kit::BevelledBox(Vec3(1, 2, 3), 0, Color(1)); }, 6, 0.001f},
        {"bevelled box", [] { return kit::BevelledBox(Vec3(2), 0.2f, Color(1), 3); }, 7.8f, 0.06f},
        {"sphere", [] { return kit::Sphere(1, Color(1), 24, 16); }, 4 * pi / 3, 0.15f},
        {"capsule", [] { return kit::Capsule(0.5f, 2, Color(1), 24, 6); },
         pi * 0.25f * 1 + 4 * pi / 3 * 0.125f, 0.08f},
        {"cylinder", [] { return kit::Cylinder(1, 2, Color(1), 32); }, 2 * pi, 0.05f},
        {"cone", [] { return kit::Cone(1, 3, Color(1), 32); }, pi, 0.03f},
        {"torus", [] { return kit::Torus(2, 0.5f, Color(1), 32, 16); }, 2 * pi * pi * 2 * 0.25f,
         0.35f},
        {"lathe", [=] { return kit::Lathe(vase, Color(1), 24); }, 0, 0},
        {"extruded star", [=] { return kit::Extrude(star, 0.5f, Color(1)); }, 0, 0},
    };
    for (const Shape& s : shapes) {
        const MeshData m = s.make();
        EXPECT_NO_THROW(m.Validate()) << s.name;
        EXPECT_EQ(m.colors.size(), m.positions.size()) << s.name;
        const float v = SignedVolume(m);
        EXPECT_GT(v, 0) << s.name << " has faces turned inwards";
        if (s.volume > 0) {
            EXPECT_NEAR(v, s.volume, s.tolerance) << s.name;
        }
        // Each face's winding agrees with the normals of its corners.
        int against = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
            const Vec3 face =
                glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
            // Summing the three normals gives the average direction of a smooth face. A triangle
            // with no area gives 0 and is not counted as wrong.
            against += glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0;
        }
        EXPECT_EQ(against, 0) << s.name;
    }
}

TEST(MeshKit, BoundsAndMergeKeepEveryPiece) {
    const MeshData box = kit::BevelledBox(Vec3(1, 2, 3), 0.1f, Color(1, 0, 0, 1));
    const Bounds b = box.ComputeBounds();
    // The bevel is cut out of the box, so the outer size stays as asked.
    EXPECT_NEAR(b.size().x, 1, 1e-5f);
    EXPECT_NEAR(b.size().y, 2, 1e-5f);
    EXPECT_NEAR(b.size().z, 3, 1e-5f);

    const MeshData ball = kit::Sphere(0.5f, Color(0, 0, 1, 1));
    const MeshPiece pieces[] = {{&box, Mat4(1)}, {&ball, glm::translate(Mat4(1), Vec3(0, 5, 0))}};
    const MeshData merged = Merge(pieces);
    EXPECT_EQ(merged.vertexCount(), box.vertexCount() + ball.vertexCount());
    EXPECT_EQ(merged.triangleCount(), box.triangleCount() + ball.triangleCount());
    EXPECT_NO_THROW(merged.Validate());
    EXPECT_NEAR(merged.ComputeBounds().max.y, 5.5f, 1e-5f);
    // Pieces are appended in order, so the last vertex is the ball's and keeps its blue.
    EXPECT_EQ(merged.colors.back(), Color(0, 0, 1, 1));

    // A mirrored piece stays outward-facing.
    MeshData mirrored = box;
    // A scale of -1 on one axis reverses the winding of every triangle, so Transform has to swap
    // it back for the volume to stay positive.
    mirrored.Transform(glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    EXPECT_GT(SignedVolume(mirrored), 0);
}

TEST(MeshKit, CellsKeepEveryTriangleInItsOrder) {
    const MeshData plane = kit::Plane(Vec2(4), Color(1), IVec2(4, 4));  // 32 triangles
    const MeshData split = kit::SplitIntoCells(plane, 2);
    // The 4 by 4 plane cut into cells of 2 gives 2 * 2 = 4 parts, each with 32 / 4 = 8 triangles.
    ASSERT_EQ(split.subMeshCount(), 4);
    EXPECT_EQ(split.vertexCount(), plane.vertexCount());
    std::vector<std::array<uint32_t, 3>> seen;
    for (int c = 0; c < split.subMeshCount(); ++c) {
        const SubMesh r = split.subMesh(c);
        EXPECT_EQ(r.indexCount, 8u * 3) << "a quarter of the plane in each cell";
        Bounds cell;
        size_t last = 0;
        for (uint32_t i = r.indexStart; i < r.indexStart + r.indexCount; i += 3) {
            const std::array<uint32_t, 3> t{split.indices[i], split.indices[i + 1],
                                            split.indices[i + 2]};
            // Where it stood in the whole mesh: later than the cell's triangle before it.
            size_t at = 0;
            // Stepping by three compares whole triangles only. This works because the split keeps
            // vertex numbers as they were; a triangle not found leaves at equal to the size, which
            // the assertion below catches.
            while (at < plane.indices.size() &&
                   !std::equal(t.begin(), t.end(), plane.indices.begin() + static_cast<long>(at)))
                at += 3;
            ASSERT_LT(at, plane.indices.size());
            if (i > r.indexStart) {
                EXPECT_GT(at, last);
            }
            last = at;
            for (uint32_t v : t) cell.Encapsulate(split.positions[v]);
            seen.push_back(t);
        }
        EXPECT_LE(cell.size().x, 2 + 1e-4f);
        EXPECT_LE(cell.size().z, 2 + 1e-4f);
    }
    EXPECT_EQ(seen.size(), plane.triangleCount());
    EXPECT_EQ(kit::SplitIntoCells(kit::Sphere(1, Color(1)), 1).subMeshCount(), 1)
        << "one cell is no split";
}

TEST(MeshKit, BadDataIsRefused) {
    MeshData m = kit::Plane(Vec2(1), Color(1));
    // Three indices are added so that the count still divides by three, and what is wrong is index
    // 99, past the small plane's last vertex.
    m.indices.push_back(99);
    m.indices.push_back(0);
    m.indices.push_back(1);
    EXPECT_THROW(Mesh::Make(m), std::invalid_argument);
    MeshData short_ = kit::Plane(Vec2(1), Color(1));
    short_.colors.pop_back();
    EXPECT_THROW(Mesh::Make(short_), std::invalid_argument);
}

}  // namespace
}  // namespace engine
