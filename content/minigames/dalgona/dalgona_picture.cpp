/*
 * Sets up a small table scene from the game's own candy templates and has the picture booth turn
 * it into a sprite. DalgonaPicture passes DressTable to the booth as the function that fills it,
 * then keeps the result for later calls.
 */
#include "content/minigames/dalgona/dalgona_picture.h"

#include "content/minigames/dalgona/dalgona_candies.h"
#include "content/minigames/picture_booth.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

// Must stay the star's case number in ShapeOutline, since the template paths are built from it.
constexpr int kStar = 2;

// The star candy with its cut and the needle, on the checked cloth.
void DressTable(Transform& booth) {
    MeshData cloth;
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 6; ++z)
            cloth.Append(
                kit::Plane(Vec2(0.3f), (x + z) % 2 ? pal::Of(pal::kGrape) : pal::Of(pal::kCream)),
                set::Pose(Vec3(-1.05f + x * 0.3f, 0, -0.75f + z * 0.3f)));
    set::Show("Cloth", std::move(cloth), &booth);
    Assets& assets = Assets::Current();
    if (const Template* candy = assets.LoadTemplate(DalgonaCandyPath(kStar))) {
        GameObject& c = Instantiate(*candy, &booth);
        if (const Template* cut = assets.LoadTemplate(DalgonaCutPath(kStar, 0)))
            Instantiate(*cut, &c.transform());
    }
    MeshData needle = kit::Cylinder(0.012f, 0.5f, pal::Tint(pal::kCream, -0.2f), 8);
    needle.Append(kit::Sphere(0.03f, pal::Of(pal::kTomato), 8, 5), set::Pose(Vec3(0, -0.26f, 0)));
    set::Show("Needle", std::move(needle), &booth, Vec3(0.7f, 0.03f, -0.1f))
        .transform()
        .SetLocalEulerAngles(Vec3(0, 20, 90));
}

}  // namespace

const Sprite& DalgonaPicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(0, 1.15f, -0.75f);
    shot.target = Vec3(0, 0, 0.05f);
    shot.background = pal::Tint(pal::kGrape, 0.3f);
    // Only the first call runs this, so a later call's engine is ignored. The candy templates must
    // be registered by then, or the kept picture lacks the candy.
    static const Sprite s_picture = TakeBoothPicture(engine, DressTable, shot);
    return s_picture;
}

}  // namespace content
