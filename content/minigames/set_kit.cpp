/*
 * Shared helpers for building minigame sets and HUDs: they show generated meshes, place colliders,
 * and assemble guards, fans and HUD pieces. Set meshes go through one common material, so their
 * colours come from the mesh data. Most helpers return the component they made, so that the caller
 * can adjust it, for example to switch off shadows. Templates are looked up when a guard or a
 * booster button is built, and a missing one leaves that piece out.
 */
#include "content/minigames/set_kit.h"

#include <array>

#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/palette.h"
#include "content/shell/boosters.h"
#include "content/shell/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view.h"
#include "game/characters/ai_guar.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/ui/announcement.h"

namespace content::set {

std::shared_ptr<engine::Material> SetMaterial() {
    // One material for everything shown through Show and Fan. A change to it affects all those
    // objects at once.
    static const std::shared_ptr<engine::Material> material =
        engine::Material::Toon(engine::Color(1), "Set");
    return material;
}

engine::MeshRenderer& Show(const std::string& name, engine::MeshData data,
                           engine::Transform* parent, engine::Vec3 position) {
    auto& r = engine::Build(name, parent).At(position).Add<engine::MeshRenderer>();
    // The mesh data is taken by value and moved on, so a caller that no longer needs its copy
    // should pass it with std::move.
    r._mesh = engine::Mesh::Make(std::move(data), name);
    r._materials = {SetMaterial()};
    return r;
}

engine::MeshRenderer& ShowInCells(const std::string& name, engine::MeshData data,
                                  engine::Transform* parent, int across) {
    // The result is still one renderer on one object, so a setting such as _castShadows applies to
    // all cells together.
    return Show(name, engine::kit::SplitIntoCells(std::move(data), across), parent);
}

engine::BoxCollider& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                         bool trigger, engine::Transform* parent) {
    // The object has a collider and no renderer, so it is invisible; what the player sees there
    // has to be built separately.
    auto& box = engine::Build(name, parent).At(centre).Add<engine::BoxCollider>();
    box._size = size;
    box._isTrigger = trigger;
    return box;
}

namespace {

engine::Transform* FindNamed(engine::Transform& root, std::string_view name) {
    // Depth first, with the root itself included. If several objects share the name, the first one
    // met wins; if none has it, the result is null.
    if (root.gameObject().name() == name) return &root;
    for (engine::Transform* child : root.children())
        if (engine::Transform* found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

Game::AI_Guar& BuildGuard(engine::Vec3 at, float yaw) {
    using namespace engine;
    ObjectBuilder guard = Build("Guard").At(at).Rotated(Vec3(0, yaw, 0));
    Assets& assets = Assets::Current();
    // Model and shot line are optional. Without the model, _goCharacter is null and shootingPos is
    // left as it was; a model without a muzzle object also leaves shootingPos alone.
    GameObject* model = nullptr;
    if (const Template* t = assets.LoadTemplate(kGuardRifleModel))
        model = &Instantiate(*t, &guard.transform());
    GameObject* line = nullptr;
    // Instantiated without a parent, unlike the model, so the guard's position and yaw do not
    // carry over to the line.
    if (const Template* t = assets.LoadTemplate(kShotLine)) line = &Instantiate(*t);
    auto& ai = guard.Add<Game::AI_Guar>();
    ai._goCharacter = model;
    if (model)
        if (Transform* muzzle = FindNamed(model->transform(), kMuzzleName))
            ai.shootingPos = {muzzle};
    if (line) ai.line = line->GetComponent<LineRenderer>();
    ai.shotBlood = assets.LoadTemplate(kPaintBurstEffect);
    if (auto* gun = Game::FactoryAudio::sfxGun()) ai._shootSfx = {gun};
    return ai;
}

engine::MeshRenderer& Fan(engine::Vec3 at, float yaw, int index) {
    namespace pal = palette;
    // The four meshes are built on the first call and shared by later fans, so a large crowd adds
    // objects but no new geometry.
    static const std::array<std::shared_ptr<engine::Mesh>, 4> meshes = [] {
        std::array<std::shared_ptr<engine::Mesh>, 4> out;
        const uint32_t shirts[] = {pal::kTomato, pal::kSunflower, pal::kLime, pal::kCobalt};
        for (size_t i = 0; i < out.size(); ++i) {
            engine::MeshData m = engine::kit::Cylinder(0.3f, 0.8f, pal::Of(shirts[i]), 6);
            // The head's radius is 0.3 and its centre is at 0.7, so it rests on the body's top at
            // 0.4.
            m.Append(engine::kit::Sphere(0.3f, pal::Tint(pal::kCream, -0.05f), 6, 3),
                     Pose(engine::Vec3(0, 0.7f, 0)));
            out[i] = engine::Mesh::Make(std::move(m), "Fan");
        }
        return out;
    }();
    engine::ObjectBuilder fan = engine::Build("Fan").At(at);
    fan.Rotated(engine::Vec3(0, yaw, 0));
    auto& r = fan.Add<engine::MeshRenderer>();
    // The shirt repeats every four fans: index 5 gives 1, the sunflower one.
    r._mesh = meshes[static_cast<size_t>(index) % meshes.size()];
    r._materials = {SetMaterial()};
    r._castShadows = false;
    return r;
}

engine::RectTransform& HudRoot(engine::GameObject& root) {
    engine::RectTransform& hud = ui::Fill(engine::RectTransform::Of(root));
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<DIderazodu::View>();
    return hud;
}

Game::Announcement& HudLine(engine::RectTransform& parent, const char* name, engine::Vec2 anchor,
                            engine::Vec2 at, engine::Vec2 size, float fontSize,
                            engine::Color color) {
    engine::RectTransform& r = ui::Place(ui::Node(parent.gameObject(), name), anchor, at, size);
    r.gameObject().AddComponent<engine::CanvasGroup>();
    auto& line = r.gameObject().AddComponent<Game::Announcement>();
    // The label starts empty, so nothing can be read until a text is set.
    line._txtMain = &ui::Label(r, "", fontSize, color);
    return line;
}

engine::GameObject* HudBooster(engine::GameObject& hud, Game::BoosterType type, float lift) {
    const engine::Template* t =
        engine::Assets::Current().LoadTemplate(shell::BoosterButtonPath(type));
    // Callers must be ready for null, which means that this booster type has no button template.
    if (!t) return nullptr;
    engine::GameObject& booster = engine::Instantiate(*t, &hud.transform());
    engine::RectTransform& r = engine::RectTransform::Of(booster);
    r.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Anchor and pivot are both at the middle of the right edge, so the button keeps 60 units from
    // that edge whatever its width, and lift moves it up or down from the middle.
    r._pivot = {1, 0.5f};
    r._anchoredPosition = {-60, lift};
    // The button starts hidden; whoever receives it has to activate it.
    booster.SetActive(false);
    return &booster;
}

}  // namespace content::set
