/*
 * Builds the marbles game's meshes: a dish with a cup at its centre, set in a square of floor, and
 * a marble with painted swirls. The dish is a series of ring bands added to one mesh, running from
 * the floor's edge inward and down, with y = 0 at floor level. All colour is stored in the
 * vertices.
 */
#include "content/minigames/marble_shooting/marble_shooting_models.h"

#include <algorithm>
#include <cmath>

#include "content/minigames/marble_shooting/marble_shooting_set.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"

namespace content::marbles {

namespace {

using namespace engine;
using set::Pose;
namespace pal = palette;

// Keep this a multiple of 8, so that vertices land exactly on the square's corners: 45 degrees is
// step 6 of 48.
constexpr int kRound = 48;  // segments round the dish
constexpr float kLip = -kDishDepth;
constexpr float kBottom = -kDishDepth - kCupDepth;

// The distance from the dish's centre to the edge of its square of floor, at an angle.
float SquareReach(float angle) {
    // Gives kDishRadius straight ahead and about 1.414 times that at 45 degrees. The divisor never
    // drops below about 0.707, so it cannot be zero.
    return kDishRadius / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
}

Vec3 Polar(float angle, float radius, float y) {
    return Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

// A band of the dish between two rings, each ring a (radius, height) per angle; the normal of
// each vertex faces `up` tilted toward the axis by the band's slope.
void Band(MeshData& out, float (*r0)(float), float y0, float (*r1)(float), float y1, Color c) {
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    // Runs one step past the last segment, repeating the first angle, so the strip closes without
    // wrapping its indices: 49 pairs, 98 vertices.
    for (int i = 0; i <= kRound; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / kRound;
        const Vec3 p0 = Polar(a, r0(a), y0), p1 = Polar(a, r1(a), y1);
        const Vec3 along = p1 - p0;
        const Vec3 tangent(-std::sin(a), 0, std::cos(a));
        Vec3 n = glm::normalize(glm::cross(along, tangent));
        // Sloping bands are turned to face up; a vertical wall has no up side, so it is turned
        // toward the axis instead.
        if (n.y < 0 || (std::abs(n.y) < 1e-3f && glm::dot(n, -p0) < 0)) n = -n;
        for (const Vec3& p : {p0, p1}) {
            out.positions.push_back(p);
            out.normals.push_back(n);
            out.colors.push_back(c);
            out.uvs.push_back(Vec2(0));
        }
    }
    for (int i = 0; i < kRound; ++i) {
        const uint32_t a = base + 2 * i, b = a + 1, cc = a + 2, d = a + 3;
        kit::AddTriangle(out, a, b, d);
        kit::AddTriangle(out, a, d, cc);
    }
}

// Constant rings that ignore the angle, so they fit the same function pointer as SquareReach. The
// indices are not in order of size: 3 and 4 lie between 0 and 1.
template <int N>
float Radius(float) {
    constexpr float radii[] = {kDishRadius, kCupRadius, 0, kDishRadius * 0.75f, kDishRadius * 0.5f};
    return radii[N];
}

}  // namespace

MeshData DishMesh() {
    MeshData out;
    Band(out, SquareReach, 0, Radius<0>, 0, pal::Tint(pal::kCream, -0.04f));
    // The slope steepens inward: a quarter of the depth over the first quarter of the radius, then
    // 35% over the next. kCupRadius must stay under half of kDishRadius for the last slope to keep
    // running inward.
    const float d1 = kLip * 0.25f, d2 = kLip * 0.6f;
    Band(out, Radius<0>, 0, Radius<3>, d1, pal::Of(pal::kTangerine));
    Band(out, Radius<3>, d1, Radius<4>, d2, pal::Of(pal::kCream));
    Band(out, Radius<4>, d2, Radius<1>, kLip, pal::Of(pal::kTomato));
    Band(out, Radius<1>, kLip, Radius<1>, kBottom, pal::Tint(pal::kInk, 0.15f));
    Band(out, Radius<1>, kBottom, Radius<2>, kBottom, pal::Of(pal::kInk));
    return out;
}

MeshData MarbleMesh(Color tint) {
    MeshData ball = kit::Sphere(kMarbleRadius, Color(1), 14, 9);
    for (size_t i = 0; i < ball.positions.size(); ++i) {
        const Vec3 p = ball.positions[i] / kMarbleRadius;
        // Three stripes round the marble, twisted with height. The factor 3 must stay whole, or a
        // seam shows where atan2 jumps by a full turn.
        const float swirl = std::sin(3 * std::atan2(p.z, p.x) + 4 * p.y);
        ball.colors[i] = (swirl > 0.35f ? Color(0.55f, 0.55f, 0.6f, 1) : Color(1)) * tint;
    }
    // Added after the colouring loop, so the highlight keeps its own white and takes no tint. Its
    // centre is 0.84 radii out, so it stands about 0.12 radii proud of the ball.
    ball.Append(kit::Sphere(kMarbleRadius * 0.28f, Color(1.6f, 1.6f, 1.6f, 1), 6, 4),
                Pose(Vec3(-0.45f, 0.55f, -0.45f) * kMarbleRadius));
    return ball;
}

}  // namespace content::marbles
