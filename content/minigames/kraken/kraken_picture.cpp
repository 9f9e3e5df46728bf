/*
 * Photographs a small finale set for the game lists. KrakenPicture describes the camera,
 * background and sun, then hands DressFinale to the booth, which uses it to furnish the set under
 * the given transform. The props come from the same model and weapon functions the stage uses, so
 * changes to those shapes show up here too.
 */
#include "content/minigames/kraken/kraken_picture.h"

#include "content/minigames/kraken/kraken_model.h"
#include "content/minigames/kraken/kraken_set.h"
#include "content/minigames/melee/melee_weapons.h"
#include "content/minigames/picture_booth.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
using set::Pose;

constexpr float kScale = 0.12f;  // the booth's kraken, of the stage's

void DressFinale(Transform& booth) {
    MeshData stage;
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < 12; ++k) {
            const Color c = (ring + k) % 2 ? pal::Of(pal::kCobalt) : pal::Tint(pal::kCream, -0.05f);
            // Twelve columns, 0.3 apart from x = -1.65 to 1.65, are centred on the view.
            stage.Append(kit::Cylinder(0.3f, 0.02f, c, 8),
                         Pose(Vec3(-1.65f + k * 0.3f, 0, -0.6f + ring * 0.3f)));
        }
    // Centred at -0.16 and 0.3 thick, the disc has its top at -0.01, exactly where the undersides
    // of the tiles lie.
    stage.Append(kit::Cylinder(2.6f, 0.3f, pal::Of(pal::kTomato), 32), Pose(Vec3(0, -0.16f, 0)));
    stage.Append(kit::Torus(2.6f, 0.05f, pal::Of(pal::kSunflower), 32, 4), Pose(Vec3(0, 0, 0)));
    set::Show("Stage", std::move(stage), &booth);
    MeshData kraken;
    kraken.Append(kraken::KrakenHead(), Pose(Vec3(0, -0.35f, 2.4f), Vec3(0), Vec3(kScale)));
    // Turning by side * -60 swings each arm's +z curl inward and away from the camera, so the pair
    // frames the head. At this scale an 18 m arm stands about 2.1 high.
    for (float side : {-1.0f, 1.0f})
        kraken.Append(kraken::KrakenArm(18),
                      Pose(Vec3(side * 2.3f, -0.8f, 1.0f), Vec3(0, side * -60, 0), Vec3(kScale)));
    set::Show("Kraken", std::move(kraken), &booth);
    GameObject& spear = World::Current().CreateObject("Spear", &booth);
    spear.transform().SetLocalPosition(Vec3(0.1f, 0.08f, -0.35f));
    spear.transform().SetLocalEulerAngles(Vec3(0, 70, 88));
    spear.transform().SetLocalScale(Vec3(1.3f));
    auto& r = spear.AddComponent<MeshRenderer>();
    r._mesh = melee::WeaponMesh(kraken::kSpear);
    r._materials = {set::SetMaterial()};
}

}  // namespace

const Sprite& KrakenPicture(Engine& engine) {
    BoothShot shot;
    // Eye and target share x and y, so the view is level along +z and meets the head's gaze along
    // -z.
    shot.eye = Vec3(0, 1.1f, -3.2f);
    shot.target = Vec3(0, 1.1f, 1.0f);
    shot.fieldOfView = 50;
    shot.background = pal::Tint(pal::kGrape, 0.45f);
    shot.sun = Vec3(45, -25, 0);
    // The static is initialised on the first call only; later calls return the same sprite and
    // leave their engine argument unused.
    static const Sprite s_picture = TakeBoothPicture(engine, DressFinale, shot);
    return s_picture;
}

}  // namespace content
