/*
 * Builds a small model of the gap in code and photographs it once. TugOfWarPicture sets the camera
 * and hands DressGap to TakeBoothPicture as the callback that fills the booth. DressGap appends
 * both platforms, the figures from Figure, the rope, the arrow and the balls to one mesh, shown as
 * a single object under the booth. The origin is the middle of the gap at platform height, and z
 * runs along the rope.
 */
#include "content/minigames/tug_of_war/tug_of_war_picture.h"

#include "content/minigames/picture_booth.h"
#include "content/minigames/set_kit.h"
#include "content/minigames/tug_of_war/tug_of_war_set.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"

namespace content {

namespace {

using namespace engine;
using namespace tug;
using set::Pose;
namespace pal = palette;

// A toy figure in its team's colour leaning back from the rope, on `side` of the gap.
MeshData Figure(float side, uint32_t team, uint32_t hat) {
    MeshData f;
    const float lean = side * 18;  // degrees, away from the gap
    f.Append(kit::Capsule(0.26f, 0.95f, pal::Of(team), 10, 3), Pose(Vec3(0, 0.75f, 0)));
    f.Append(kit::Sphere(0.3f, pal::Tint(pal::kCream, -0.05f), 12, 8), Pose(Vec3(0, 1.45f, 0)));
    f.Append(kit::Sphere(0.2f, pal::Of(hat), 10, 6),
             Pose(Vec3(0, 1.68f, 0), Vec3(0), Vec3(1.3f, 0.6f, 1.3f)));
    // Both arms reach forward to the rope.
    for (float x : {-0.2f, 0.2f})
        f.Append(kit::Capsule(0.08f, 0.55f, pal::Of(team), 6, 2),
                 Pose(Vec3(x, 0.95f, -side * 0.25f), Vec3(side * -70, 0, 0)));
    MeshData out;
    // The parts are built upright with the feet at the origin, so this one pose tilts and enlarges
    // the whole figure about its feet.
    out.Append(f, Pose(Vec3(0), Vec3(lean, 0, 0), Vec3(1.25f)));
    return out;
}

void DressGap(Transform& booth) {
    MeshData set;
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t team = side < 0 ? pal::kCobalt : pal::kTomato;
        // The slab is 8 long, so a centre 4 past the edge makes it start flush with the gap.
        const float middle = side * (kGapHalf + 4);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                set.Append(kit::Plane(Vec2(0.95f),
                                      (i + j) % 2 ? pal::Tint(team, 0.3f) : pal::Tint(team, 0.5f)),
                           Pose(Vec3(-2 + j + 0.5f, 0, side * (kGapHalf + i + 0.5f))));
        // Its top is at -0.27 + 0.25 = -0.02, just under the tiles at 0, so the two surfaces do
        // not flicker.
        set.Append(kit::BevelledBox(Vec3(4, 0.5f, 8), 0.08f, pal::Of(pal::kCream), 1),
                   Pose(Vec3(0, -0.27f, middle)));
        set.Append(kit::BevelledBox(Vec3(4.1f, 6, 8.1f), 0.08f, pal::Of(team), 1),
                   Pose(Vec3(0, -3.5f, middle)));
        // Figures stand 0.8, 2.1 and 3.4 from the edge, within the 4 that the rope reaches over
        // each platform.
        for (int k = 0; k < 3; ++k)
            set.Append(
                Figure(side, team, k % 2 ? pal::kSunflower : pal::kLime),
                Pose(Vec3(0.25f * (k % 2 ? -1 : 1), 0, side * (kGapHalf + 0.8f + k * 1.3f))));
    }
    set.Append(kit::Cylinder(0.07f, 2 * kGapHalf + 8, pal::Tint(pal::kTangerine, 0.35f), 8),
               Pose(Vec3(0, 1.15f, 0), Vec3(90, 0, 0)));
    set.Append(kit::Sphere(0.16f, pal::Of(pal::kTomato), 10, 6), Pose(Vec3(0, 1.15f, 0)));
    const Vec2 arrow[] = {{-0.35f, 0.6f}, {0.35f, 0.6f}, {0.35f, 0}, {0.7f, 0},
                          {0, -0.7f},     {-0.7f, 0},    {-0.35f, 0}};
    set.Append(kit::Extrude(arrow, 0.12f, pal::Of(pal::kTomato)),
               Pose(Vec3(0, 3, 0), Vec3(0, 90, 0)));
    // The ball pit far below, in bright dots.
    const uint32_t balls[] = {pal::kSunflower, pal::kLime, pal::kGrape, pal::kCobalt};
    // Two layers of eight: i = 9 gives column 1, layer 1, so x = -1.3 and y = -5.7.
    for (int i = 0; i < 16; ++i)
        set.Append(kit::Sphere(0.3f, pal::Of(balls[i % 4]), 8, 4),
                   Pose(Vec3(-1.8f + (i % 8) * 0.5f, -6 + (i / 8) * 0.3f, (i % 3 - 1) * 0.6f)));
    set::Show("Gap", std::move(set), &booth);
}

}  // namespace

const Sprite& TugOfWarPicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(8.5f, 3.6f, -0.8f);  // from the side, a little above the rope
    shot.target = Vec3(0, 0.3f, 0);
    shot.fieldOfView = 40;
    shot.background = pal::Tint(pal::kSky, 0.25f);
    // The static is initialised on the first call only, so later calls ignore their engine
    // argument and return the same sprite.
    static const Sprite s_picture = TakeBoothPicture(engine, DressGap, shot);
    return s_picture;
}

}  // namespace content
