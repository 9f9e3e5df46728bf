#include "content/minigames/dalgona/dalgona_picture.h"

#include <optional>

#include "content/minigames/dalgona/dalgona_candies.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

constexpr int kBoothLayer = 31;  // nothing else in a scene is drawn by the booth's camera
const Vec3 kBooth{40, -400, 0};  // metres: out of every scene camera's sight
constexpr int kWidth = 320, kHeight = 200;
constexpr int kStar = 2;

void SetLayerBelow(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* c : o.transform().children()) SetLayerBelow(c->gameObject(), layer);
}

Sprite Take(Engine& engine) {
    Sprite sprite;
    sprite.size = {kWidth, kHeight};
    Renderer& renderer = engine.Module<Renderer>();
    World& world = engine.world();
    GameObject* booth = nullptr;
    {
        World::BuildScope build(world);
        booth = &world.CreateObject("Candy Booth");
        booth->transform().SetPosition(kBooth);
        MeshData cloth;
        for (int x = 0; x < 8; ++x)
            for (int z = 0; z < 6; ++z)
                cloth.Append(kit::Plane(Vec2(0.3f),
                                        (x + z) % 2 ? pal::Of(pal::kGrape) : pal::Of(pal::kCream)),
                             set::Pose(Vec3(-1.05f + x * 0.3f, 0, -0.75f + z * 0.3f)));
        set::Show("Cloth", std::move(cloth), &booth->transform());
        Assets& assets = Assets::Current();
        if (const Template* candy = assets.LoadTemplate(DalgonaCandyPath(kStar))) {
            GameObject& c = Instantiate(*candy, &booth->transform());
            if (const Template* cut = assets.LoadTemplate(DalgonaCutPath(kStar, 0)))
                Instantiate(*cut, &c.transform());
        }
        MeshData needle = kit::Cylinder(0.012f, 0.5f, pal::Tint(pal::kCream, -0.2f), 8);
        needle.Append(kit::Sphere(0.03f, pal::Of(pal::kTomato), 8, 5),
                      set::Pose(Vec3(0, -0.26f, 0)));
        set::Show("Needle", std::move(needle), &booth->transform(), Vec3(0.7f, 0.03f, -0.1f))
            .transform()
            .SetLocalEulerAngles(Vec3(0, 20, 90));
        GameObject& sun = world.CreateObject("Booth Light", &booth->transform());
        sun.transform().SetEulerAngles(Vec3(55, 30, 0));
        auto& light = sun.AddComponent<Light>();
        light._color = pal::Of(pal::kCream);
        light._intensity = 0.85f;
        light._shadows = false;
        GameObject& eye = world.CreateObject("Booth Camera", &booth->transform());
        eye.transform().SetLocalPosition(Vec3(0, 1.15f, -0.75f));
        eye.transform().LookAt(kBooth + Vec3(0, 0, 0.05f));
        auto& camera = eye.AddComponent<Camera>();
        camera._fieldOfView = 45;
        camera._clearFlags = CameraClear::SolidColor;
        camera._backgroundColor = pal::Tint(pal::kGrape, 0.3f);
        camera._cullingMask = 1u << kBoothLayer;
        camera._targetTexture = RenderTexture::Make(kWidth, kHeight);
        camera.SetEnabled(false);  // drawn once, here, not with the scene
        SetLayerBelow(*booth, kBoothLayer);
    }
    Camera& camera = *booth->GetComponentInChildren<Camera>(true);
    renderer.Render(camera);
    if (std::optional<Image> picture = renderer.ReadPixels(*camera._targetTexture)) {
        UiBitmap bitmap;
        bitmap.width = picture->width;
        bitmap.height = picture->height;
        bitmap.pixels = std::move(picture->rgba);
        sprite.texture = engine.Module<UiSystem>().textures().Add(std::move(bitmap));
    }
    world.DestroyImmediate(*booth);
    return sprite;
}

}  // namespace

const Sprite& DalgonaPicture(Engine& engine) {
    static const Sprite s_picture = Take(engine);
    return s_picture;
}

}  // namespace content
