/*
 * Models the giant kraken as vertex-coloured meshes, with no state or randomness, so equal
 * arguments give equal meshes. KrakenHead poses kit primitives round a lathed dome and sets the
 * separately built Crown on top. KrakenArm instead computes a curved spine, skins it with rings of
 * vertices and then appends the tip and suckers. Both results are in full-size metres about their
 * own origin, and callers pose and scale them for the stage or the picture.
 */
#include "content/minigames/kraken/kraken_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"

namespace content::kraken {

namespace {

using namespace engine;
using set::Pose;
namespace pal = palette;

// Built upward from y = 0, the foot of its band, so that KrakenHead can place it by that foot. The
// band is 2.2 high and centred at 1.1; the points stand on its top.
MeshData Crown() {
    MeshData crown;
    const Color gold = pal::Of(pal::kSunflower);
    crown.Append(kit::Cylinder(5.2f, 2.2f, gold, 24), Pose(Vec3(0, 1.1f, 0)));
    crown.Append(kit::Torus(5.2f, 0.35f, pal::Tint(pal::kSunflower, -0.2f), 24, 6),
                 Pose(Vec3(0, 0.2f, 0)));
    // Eight points 45 degrees apart: i = 2 gives a quarter turn and lands at (5, 2.2, 0). Each
    // ball is centred 2.8 above the band's top, just over the tip of its 2.6 high cone, and the
    // jewels alternate cobalt and tomato.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const Vec3 at(5 * std::sin(a), 2.2f, 5 * std::cos(a));
        crown.Append(kit::Cone(1.1f, 2.6f, gold, 8), Pose(at + Vec3(0, 1.3f, 0)));
        crown.Append(kit::Sphere(0.45f, pal::Of(pal::kCream), 8, 4), Pose(at + Vec3(0, 2.8f, 0)));
        crown.Append(
            kit::Sphere(0.55f, pal::Of(i % 2 ? pal::kTomato : pal::kCobalt), 8, 4),
            Pose(Vec3(5.25f * std::sin(a), 1.1f, 5.25f * std::cos(a)), Vec3(0), Vec3(1, 1, 0.5f)));
    }
    return crown;
}

}  // namespace

MeshData KrakenHead() {
    MeshData head;
    const Color felt = pal::Of(pal::kGrape);
    // The mantle: a tall rounded dome on a neck that disappears into the water.
    const Vec2 mantle[] = {{0, -2},    {7.2f, -2}, {8.2f, 2},     {9.4f, 7}, {9.6f, 11},
                           {8.8f, 15}, {7, 18.2f}, {4.2f, 20.3f}, {0, 21}};
    // Each profile pair is a radius and a height. The first and last radius are 0, which closes
    // the dome at both ends.
    MeshData dome = kit::Lathe(mantle, felt, 20);
    // Lightens vertices by whole metre of height: one at 20.3 floors to 20, a multiple of 4, and
    // is tinted, while one at 18.2 floors to 18 and keeps the plain felt. It has to happen before
    // the dome is merged into the head.
    for (size_t i = 0; i < dome.positions.size(); ++i)
        if (dome.positions[i].y > 12 && static_cast<int>(std::floor(dome.positions[i].y)) % 4 == 0)
            dome.colors[i] = pal::Tint(pal::kGrape, 0.2f);
    head.Append(dome);
    // Spots of a lighter felt on the crown of the head.
    const Vec3 spots[] = {
        {-4, 16, -5.5f}, {3.5f, 17.5f, -5}, {-6.5f, 12, -5.6f}, {6.8f, 12.5f, -5}};
    for (const Vec3& s : spots)
        head.Append(kit::Sphere(1.1f, pal::Tint(pal::kGrape, 0.35f), 10, 5),
                    Pose(s, Vec3(0), Vec3(1, 1, 0.4f)));
    // The eyes: big cream whites, ink pupils with a glint, and brows set in a frown of resolve.
    for (float side : {-1.0f, 1.0f}) {
        // White, pupil and glint reach z of about -9.96, -10.33 and -10.65, each in front of the
        // last; moving one back can bury it. The pupils shift inward by side, but the glint's
        // extra 0.3 has no side factor, so it goes the same way on both eyes.
        const Vec3 eye(side * 3.6f, 9.5f, -8.4f);
        head.Append(kit::Sphere(2.6f, pal::Of(pal::kCream), 12, 8),
                    Pose(eye, Vec3(0), Vec3(1, 1.15f, 0.6f)));
        head.Append(kit::Sphere(1.25f, pal::Of(pal::kInk), 10, 6),
                    Pose(eye + Vec3(-side * 0.35f, -0.3f, -1.3f), Vec3(0), Vec3(1, 1.1f, 0.5f)));
        head.Append(kit::Sphere(0.4f, pal::Of(pal::kCream), 8, 4),
                    Pose(eye + Vec3(-side * 0.75f + 0.3f, 0.35f, -1.85f)));
        // The 90 degrees lay the capsule across the eye, and the 16 signed by side lowers its
        // inner end, which makes the frown.
        head.Append(kit::Capsule(0.55f, 4.4f, pal::Tint(pal::kGrape, -0.45f), 10, 2),
                    Pose(eye + Vec3(0, 3.3f, -0.9f), Vec3(0, 0, 90 + side * 16)));
        // Rosy cheeks.
        head.Append(kit::Sphere(1.2f, pal::Tint(pal::kTomato, 0.35f), 10, 5),
                    Pose(Vec3(side * 6, 6.2f, -7.6f), Vec3(0), Vec3(1, 0.6f, 0.4f)));
    }
    // A wide grin of ink with two cream fangs.
    head.Append(kit::Torus(2.4f, 0.42f, pal::Of(pal::kInk), 20, 6),
                Pose(Vec3(0, 6.2f, -8.7f), Vec3(90, 0, 0), Vec3(1, 1, 0.55f)));
    for (float side : {-1.0f, 1.0f})
        head.Append(kit::Cone(0.45f, 1.0f, pal::Of(pal::kCream), 6),
                    Pose(Vec3(side * 1.1f, 5.4f, -9.1f), Vec3(180, 0, 0)));
    // Turning by -8 degrees about x dips the band's front edge by about 0.7 (5.2 × sin 8°), so the
    // crown tips toward the face.
    head.Append(Crown(), Pose(Vec3(0, 19.2f, 0.4f), Vec3(-8, 0, 0)));
    return head;
}

// Works in three passes: the spine and its radii, a ring of vertices round each spine point, then
// the triangles between neighbouring rings. Only the straight part stretches with the height; the
// curl keeps its size.
MeshData KrakenArm(float height) {
    // The arm's spine: up and a little back, then over toward +z in a curl at the tip.
    constexpr int kRings = 22;
    constexpr int kSides = 10;
    std::vector<Vec3> spine;
    std::vector<float> radius;
    for (int i = 0; i < kRings; ++i) {
        const float t = static_cast<float>(i) / (kRings - 1);
        const float curl = std::max(0.0f, t - 0.55f) / 0.45f;  // 0 until the curl, then to 1
        const float angle = curl * 1.1f * std::numbers::pi_v<float>;
        const float reach = 3.2f * (1 - curl * 0.3f);
        // At t = 0.55 the angle is 0 and both curl terms vanish, so the rise runs into the curl
        // without a jump. For a height of 18 the rise ends at 14.76, the curl tops out near 17.5,
        // and the tip, turned 198 degrees, hangs at y 14.07 and z 2.87.
        spine.emplace_back(0, height * std::min(t, 0.55f) / 0.55f * 0.82f + reach * std::sin(angle),
                           -t * 1.5f + reach * (1 - std::cos(angle)));
        radius.push_back(1.5f * (1 - t * 0.78f));
    }
    MeshData arm;
    const Color felt = pal::Of(pal::kGrape);
    const Color belly = pal::Tint(pal::kGrape, 0.45f);
    for (int i = 0; i < kRings; ++i) {
        // The direction comes from the neighbours on both sides; clamping the indices makes it
        // one-sided at the two ends instead of reading past the spine.
        const Vec3 along = glm::normalize(spine[static_cast<size_t>(std::min(i + 1, kRings - 1))] -
                                          spine[static_cast<size_t>(std::max(i - 1, 0))]);
        const Vec3 side{1, 0, 0};  // the arm curls in its own yz plane
        // Points to -z at the base, away from the belly. As side is fixed and square to the spine,
        // the rings never twist against each other.
        const Vec3 up = glm::normalize(glm::cross(along, side));
        // With ten sides the belly test passes for k = 6 to 9, where sin(a) is below -0.5, so four
        // vertices of each ring are pale.
        for (int k = 0; k < kSides; ++k) {
            const float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / kSides;
            const Vec3 n = side * std::cos(a) + up * std::sin(a);
            arm.positions.push_back(spine[static_cast<size_t>(i)] +
                                    n * radius[static_cast<size_t>(i)]);
            arm.normals.push_back(n);
            // The inner side of the curl, toward +z at the base, is the paler belly.
            arm.colors.push_back(glm::dot(n, -up) > 0.5f ? belly : felt);
        }
    }
    // Indices assume ring i starts at vertex i * kSides, so these rings must be in the mesh before
    // anything is appended. The modulo closes the tube: i = 0, k = 9 gives triangles 9, 0, 10 and
    // 9, 10, 19.
    for (int i = 0; i + 1 < kRings; ++i)
        for (int k = 0; k < kSides; ++k) {
            const auto a = static_cast<uint32_t>(i * kSides + k);
            const auto b = static_cast<uint32_t>(i * kSides + (k + 1) % kSides);
            kit::AddTriangle(arm, a, b, b + kSides);
            kit::AddTriangle(arm, a, b + kSides, a + kSides);
        }
    arm.Append(kit::Sphere(radius.back(), felt, 8, 5), Pose(spine.back()));
    // Cream suckers in a row down the belly.
    for (int i = 1; i < kRings * 3 / 4; i += 2) {
        // Odd rings 1 to 15 get a sucker, so j - 1 and j + 1 stay inside the spine.
        const size_t j = static_cast<size_t>(i);
        const Vec3 along = glm::normalize(spine[j + 1] - spine[j - 1]);
        // The operands are swapped compared with up above, so this points out of the belly.
        const Vec3 inner = glm::normalize(glm::cross(Vec3(1, 0, 0), along));
        arm.Append(kit::Sphere(radius[j] * 0.34f, pal::Of(pal::kCream), 6, 3),
                   Pose(spine[j] + inner * radius[j] * 0.92f, Vec3(0), Vec3(1, 1, 1)));
    }
    return arm;
}

}  // namespace content::kraken
