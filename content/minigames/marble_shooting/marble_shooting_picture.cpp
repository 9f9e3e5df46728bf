#include "content/minigames/marble_shooting/marble_shooting_picture.h"

#include "content/minigames/marble_shooting/marble_shooting_models.h"
#include "content/minigames/marble_shooting/marble_shooting_set.h"
#include "content/minigames/picture_booth.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"

namespace content {

namespace {

using namespace engine;
using namespace marbles;
namespace pal = palette;

// The dish on a ring of checks, two blue marbles and a red one about it and a blue one in the
// hole.
void DressYard(Transform& booth) {
    MeshData yard = DishMesh();
    constexpr float tile = 0.8f;
    for (int z = -5; z < 5; ++z)
        for (int x = -6; x < 6; ++x) {
            const Vec3 centre((x + 0.5f) * tile, 0, (z + 0.5f) * tile);
            if (std::abs(centre.x) < kDishRadius && std::abs(centre.z) < kDishRadius) continue;
            yard.Append(kit::Plane(Vec2(tile), (x + z) % 2 ? pal::Tint(pal::kSunflower, 0.25f)
                                                           : pal::Of(pal::kCream)),
                        set::Pose(centre));
        }
    yard.Append(kit::Torus(kCupRadius + 0.03f, 0.035f, pal::Of(pal::kSunflower), 40, 6),
                set::Pose(Vec3(0, -kDishDepth + 0.01f, 0)));
    const Color blue = pal::Of(pal::kSky), red = pal::Of(pal::kTomato);
    const struct {
        Vec3 at;
        Color tint;
    } marbles[] = {{{0.75f, -0.06f, -0.55f}, blue},
                   {{-1.1f, kMarbleRadius, 0.9f}, red},
                   {{-0.45f, -0.14f, -0.2f}, blue},
                   {{0.1f, -kDishDepth - kCupDepth + kMarbleRadius + 0.2f, 0.05f}, blue}};
    // Drawn half again as big as in play, so that they read on a small card.
    for (const auto& m : marbles)
        yard.Append(MarbleMesh(m.tint),
                    set::Pose(m.at + Vec3(0, kMarbleRadius * 0.5f, 0), Vec3(0), Vec3(1.5f)));
    set::Show("Yard", std::move(yard), &booth);
}

}  // namespace

const Sprite& MarbleShootingPicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(0.3f, 1.7f, -2.0f);
    shot.target = Vec3(0, -0.3f, 0.15f);
    shot.fieldOfView = 44;
    shot.background = pal::Tint(pal::kSky, 0.25f);
    static const Sprite s_picture = TakeBoothPicture(engine, DressYard, shot);
    return s_picture;
}

}  // namespace content
