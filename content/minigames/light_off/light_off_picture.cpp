/*
 * Takes the game's list picture by dressing a small booth with a floor, a bulb and two weapons and
 * photographing it. LightOffPicture sets up the camera and sun, and passes DressDorm to
 * TakeBoothPicture, which gets the finished sprite back to be kept in a static.
 */
#include "content/minigames/light_off/light_off_picture.h"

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

void DressDorm(Transform& booth) {
    MeshData floor;
    // Eight by six tiles, each 0.96 wide on a grid of 1 to leave a thin gap. A negative odd sum
    // gives a remainder of -1, which still counts as true, so the checker carries on across zero.
    for (int x = -4; x < 4; ++x)
        for (int z = 0; z < 6; ++z)
            floor.Append(kit::Plane(Vec2(0.96f), (x + z) % 2 ? pal::Tint(pal::kCobalt, -0.15f)
                                                             : pal::Tint(pal::kCobalt, -0.35f)),
                         Pose(Vec3(x + 0.5f, 0, z - 1.5f)));
    floor.Append(kit::Cylinder(1.6f, 0.02f, pal::Tint(pal::kSunflower, -0.2f), 32),
                 Pose(Vec3(0, 0.01f, 0.5f)));
    set::Show("Floor", std::move(floor), &booth);
    // The bulb on its cord, glowing.
    MeshData bulb;
    bulb.Append(kit::Cylinder(0.03f, 1.2f, pal::Of(pal::kInk), 6), Pose(Vec3(0, 3.4f, 0.5f)));
    // The socket spans 2.6 to 2.9 in height, overlapping the cord's end at 2.8 and the bulb's top
    // at 2.65, so no gap shows.
    bulb.Append(kit::Cylinder(0.22f, 0.3f, pal::Tint(pal::kInk, 0.4f), 12),
                Pose(Vec3(0, 2.75f, 0.5f)));
    set::Show("Cord", std::move(bulb), &booth);
    MeshRenderer& glow =
        set::Show("Bulb", kit::Sphere(0.5f, pal::Tint(pal::kSunflower, 0.5f), 16, 10), &booth,
                  Vec3(0, 2.15f, 0.5f));
    // Unlit, so the booth's sun puts no shading on the bulb and it looks like a source of light.
    glow._materials = {Material::Unlit(Color(1), "Picture Glow")};
    // A sword and a mallet on the floor beneath it.
    for (int id : {0, 3}) {
        GameObject& w = World::Current().CreateObject("Weapon", &booth);
        w.transform().SetLocalPosition(id == 0 ? Vec3(-0.55f, 0.1f, 0.0f) : Vec3(0.5f, 0.3f, 0.3f));
        w.transform().SetLocalEulerAngles(id == 0 ? Vec3(0, -35, 80) : Vec3(0, 35, 100));
        w.transform().SetLocalScale(Vec3(1.3f));
        auto& r = w.AddComponent<MeshRenderer>();
        r._mesh = melee::WeaponMesh(id);
        r._materials = {set::SetMaterial()};
    }
}

}  // namespace

const Sprite& LightOffPicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(0, 1.5f, -2.3f);
    shot.target = Vec3(0, 1.05f, 0.5f);
    shot.fieldOfView = 55;
    shot.background = pal::Tint(pal::kGrape, -0.55f);
    shot.sun = Vec3(50, 20, 0);
    // The booth is used on the first call only; later calls return the same sprite and ignore
    // their engine argument.
    static const Sprite s_picture = TakeBoothPicture(engine, DressDorm, shot);
    return s_picture;
}

}  // namespace content
