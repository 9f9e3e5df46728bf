#include "content/characters/skin_pictures.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/booth_film.h"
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

// Draws the figure in a booth of its own below the scene and reads the picture back; none
// without a renderer that draws.
std::optional<engine::UiBitmap> Photograph(engine::Engine& engine, const SkinDesign& design,
                                           const Shot& shot) {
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
        camera._targetTexture = engine.Module<BoothFilm>().For(shot.width, shot.height);
        camera.SetEnabled(false);  // drawn once, here, not with the scene
        SetLayerBelow(*booth, kBoothLayer);
    }
    engine::Animator& animator = *booth->GetComponentInChildren<engine::Animator>();
    animator.Play("Ground", 0, 0.3f);
    animator.Evaluate(0);
    engine::Camera& camera = *booth->GetComponentInChildren<engine::Camera>(true);
    renderer.Render(camera);
    std::optional<engine::UiBitmap> bitmap;
    if (std::optional<engine::Image> picture = renderer.ReadPixels(*camera._targetTexture)) {
        bitmap.emplace();
        bitmap->width = picture->width;
        bitmap->height = picture->height;
        bitmap->pixels = std::move(picture->rgba);
    }
    world.DestroyImmediate(*booth);
    return bitmap;
}

// Photographs asked for while a tree is being built wait for the next update: the booth's figure
// is drawn only once it is awake, and what is made during a build wakes when the build is whole.
// Their sprites name a clear picture of the right size meanwhile, filled in when it is taken.
class PhotoQueue final : public engine::EngineModule {
public:
    explicit PhotoQueue(engine::Engine& engine) : m_engine(engine) {
        m_system = engine.AddSystem(engine::Phase::Update, 0, "skin pictures", [this] { Run(); });
    }
    ~PhotoQueue() override { m_engine.RemoveSystem(m_system); }

    void Ask(const SkinDesign& design, const Shot& shot, engine::TextureId into) {
        m_pending.push_back({&design, shot, into});
    }

private:
    struct Pending {
        const SkinDesign* design;
        Shot shot;
        engine::TextureId into;
    };
    void Run() {
        if (m_pending.empty() || m_engine.world().building()) return;
        auto pending = std::move(m_pending);
        m_pending.clear();
        auto& textures = m_engine.Module<engine::UiSystem>().textures();
        for (const Pending& p : pending) {
            std::optional<engine::UiBitmap> picture = Photograph(m_engine, *p.design, p.shot);
            engine::UiBitmap* target = textures.FindForChange(p.into);
            if (!picture || !target) continue;
            target->width = picture->width;
            target->height = picture->height;
            target->pixels = std::move(picture->pixels);
        }
    }

    engine::Engine& m_engine;
    int m_system = 0;
    std::vector<Pending> m_pending;
};

engine::Sprite Take(engine::Engine& engine, const SkinDesign& design, const Shot& shot) {
    engine::Sprite sprite;
    sprite.size = {static_cast<float>(shot.width), static_cast<float>(shot.height)};
    auto& textures = engine.Module<engine::UiSystem>().textures();
    if (!engine.headless() && engine.world().building()) {
        engine::UiBitmap clear;
        clear.width = shot.width;
        clear.height = shot.height;
        clear.pixels.assign(static_cast<size_t>(shot.width * shot.height * 4), 0);
        sprite.texture = textures.Add(std::move(clear));
        engine.Module<PhotoQueue>().Ask(design, shot, sprite.texture);
        return sprite;
    }
    if (std::optional<engine::UiBitmap> picture = Photograph(engine, design, shot))
        sprite.texture = textures.Add(std::move(*picture));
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
