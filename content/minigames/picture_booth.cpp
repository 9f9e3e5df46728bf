/*
 * Photographs a small set into a UI texture in one synchronous call. The set, a light and a camera
 * are built under one root, moved to a layer of their own, rendered once and read back as pixels,
 * after which the root is destroyed and only the sprite remains.
 */
#include "content/minigames/picture_booth.h"

#include <optional>

#include "content/booth_film.h"
#include "content/palette.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

using namespace engine;

// The highest bit of a 32-bit mask, which is why the culling mask shifts 1u: a signed 1 would run
// into the sign bit.
constexpr int kBoothLayer = 31;  // nothing else in a scene is drawn by the booth's camera
const Vec3 kBooth{40, -400, 0};  // metres: out of every scene camera's sight

void SetLayerBelow(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (Transform* c : o.transform().children()) SetLayerBelow(c->gameObject(), layer);
}

}  // namespace

Sprite TakeBoothPicture(Engine& engine, const std::function<void(Transform&)>& dress,
                        const BoothShot& shot) {
    // The size is set before anything can fail, so the sprite keeps its shape in a layout even
    // when no pixels come back.
    Sprite sprite;
    sprite.size = {kBoothPictureWidth, kBoothPictureHeight};
    Renderer& renderer = engine.Module<Renderer>();
    World& world = engine.world();
    GameObject* booth = nullptr;
    {
        World::BuildScope build(world);
        booth = &world.CreateObject("Picture Booth");
        booth->transform().SetPosition(kBooth);
        dress(booth->transform());
        GameObject& sun = world.CreateObject("Booth Light", &booth->transform());
        sun.transform().SetEulerAngles(shot.sun);
        auto& light = sun.AddComponent<Light>();
        light._color = palette::Of(palette::kCream);
        light._intensity = 0.85f;
        light._shadows = false;
        GameObject& eye = world.CreateObject("Booth Camera", &booth->transform());
        eye.transform().SetLocalPosition(shot.eye);
        // LookAt takes a world point while the eye was placed locally, hence the added kBooth: by
        // default the eye at (40, -399, -1) looks at (40, -400, 0).
        eye.transform().LookAt(kBooth + shot.target);
        auto& camera = eye.AddComponent<Camera>();
        camera._fieldOfView = shot.fieldOfView;
        camera._clearFlags = CameraClear::SolidColor;
        camera._backgroundColor = shot.background;
        camera._cullingMask = 1u << kBoothLayer;
        camera._targetTexture =
            engine.Module<BoothFilm>().For(kBoothPictureWidth, kBoothPictureHeight);
        camera.SetEnabled(false);  // drawn once, here, not with the scene
        // This must stay after `dress`, the light and the camera, since it marks only what exists
        // by now; a model added later would be missing from the picture.
        SetLayerBelow(*booth, kBoothLayer);
    }
    // Takes the first camera found under the booth, so `dress` must not add one of its own.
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

}  // namespace content
