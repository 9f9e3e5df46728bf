#include "content/characters/skin_pictures.h"

#include <map>
#include <string>

#include "content/characters/contestant_skins.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

using engine::Vec3;

constexpr int kBoothLayer = 31;  // nothing else in a scene is drawn by the booth's camera
const Vec3 kBooth{0, -400, 0};   // metres: out of every scene camera's sight

struct Shot {
    int width, height;
    Vec3 eye, target;  // from the booth's origin, where the figure stands facing +z
    float fieldOfView;
};

void SetLayerBelow(engine::GameObject& o, int layer) {
    o.SetLayer(layer);
    for (engine::Transform* c : o.transform().children()) SetLayerBelow(c->gameObject(), layer);
}

engine::Sprite Take(engine::Engine& engine, const SkinDesign& design, const Shot& shot) {
    engine::Sprite sprite;
    sprite.size = {static_cast<float>(shot.width), static_cast<float>(shot.height)};
    engine::Renderer& renderer = engine.Module<engine::Renderer>();
    engine::World& world = engine.world();
    engine::GameObject* booth = nullptr;
    {
        engine::World::BuildScope build(world);
        booth = &world.CreateObject("Photo Booth");
        booth->transform().SetPosition(kBooth);
        engine::GameObject& model = world.CreateObject(design.name, &booth->transform());
        model.transform().SetLocalEulerAngles(Vec3(0, -28, 0));
        BuildSkinModel(model, design);
        engine::GameObject& sun = world.CreateObject("Booth Light", &booth->transform());
        sun.transform().SetEulerAngles(Vec3(30, 200, 0));
        auto& light = sun.AddComponent<engine::Light>();
        light._color = palette::Of(palette::kCream);
        light._intensity = 0.8f;
        light._shadows = false;
        engine::GameObject& eye = world.CreateObject("Booth Camera", &booth->transform());
        eye.transform().SetLocalPosition(shot.eye);
        eye.transform().LookAt(kBooth + shot.target);
        auto& camera = eye.AddComponent<engine::Camera>();
        camera._fieldOfView = shot.fieldOfView;
        camera._clearFlags = engine::CameraClear::SolidColor;
        camera._backgroundColor = engine::Color(0, 0, 0, 0);
        camera._cullingMask = 1u << kBoothLayer;
        camera._targetTexture = engine::RenderTexture::Make(shot.width, shot.height);
        camera.SetEnabled(false);  // drawn once, here, not with the scene
        SetLayerBelow(*booth, kBoothLayer);
    }
    engine::Animator& animator = *booth->GetComponentInChildren<engine::Animator>();
    animator.Play("Ground", 0, 0.3f);
    animator.Evaluate(0);
    engine::Camera& camera = *booth->GetComponentInChildren<engine::Camera>(true);
    renderer.Render(camera);
    if (std::optional<engine::Image> picture = renderer.ReadPixels(*camera._targetTexture)) {
        engine::UiBitmap bitmap;
        bitmap.width = picture->width;
        bitmap.height = picture->height;
        bitmap.pixels = std::move(picture->rgba);
        sprite.texture = engine.Module<engine::UiSystem>().textures().Add(std::move(bitmap));
    }
    world.DestroyImmediate(*booth);
    return sprite;
}

}  // namespace

const SkinPictures& PicturesOf(engine::Engine& engine, const SkinDesign& design) {
    static std::map<std::string, SkinPictures, std::less<>> s_pictures;
    auto found = s_pictures.find(design.name);
    if (found != s_pictures.end()) return found->second;
    SkinPictures p;
    p.thumbnail = Take(engine, design, {256, 320, Vec3(0, 1.3f, 5.6f), Vec3(0, 1.02f, 0), 24});
    p.avatar = Take(engine, design, {192, 192, Vec3(0, 1.75f, 2.7f), Vec3(0, 1.6f, 0), 28});
    return s_pictures.emplace(design.name, p).first->second;
}

}  // namespace content
