#include "content/minigames/red_light_green_light/rlgl_picture.h"

#include "content/minigames/picture_booth.h"
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

// The felt field in lime stripes with the tomato start line across it, and the doll beyond.
void DressField(Transform& booth) {
    MeshData field;
    for (int i = 0; i < 8; ++i)
        field.Append(
            kit::Plane(Vec2(24, 2), i % 2 ? pal::Of(pal::kLime) : pal::Tint(pal::kLime, 0.3f)),
            set::Pose(Vec3(0, 0, 1 + i * 2.0f)));
    field.Append(kit::BevelledBox(Vec3(24, 0.05f, 0.4f), 0.02f, pal::Of(pal::kTomato)),
                 set::Pose(Vec3(0, 0.02f, 9)));
    set::Show("Field", std::move(field), &booth);
    GameObject& doll = World::Current().CreateObject("Doll", &booth);
    Transform& head = BuildDollModel(doll.transform());
    head.SetLocalEulerAngles(Vec3(8, -15, 0));  // she watches the camera, head a little bowed
}

}  // namespace

const Sprite& RedLightGreenLightPicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(2.2f, 4.8f, 8);
    shot.target = Vec3(0, 3.9f, 0);
    shot.fieldOfView = 40;
    shot.background = pal::Tint(pal::kSky, 0.25f);
    shot.sun = Vec3(40, 160, 0);  // from in front of her
    static const Sprite s_picture = TakeBoothPicture(engine, DressField, shot);
    return s_picture;
}

}  // namespace content
