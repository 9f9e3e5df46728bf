#include "content/characters/guard_model.h"

#include <string>

#include "content/characters/contestant_graph.h"
#include "content/characters/contestant_skins.h"
#include "content/characters/skeleton.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec3;
namespace kit = engine::kit;
namespace pal = palette;

Mat4 At(Vec3 p, Vec3 euler = Vec3(0), Vec3 s = Vec3(1)) {
    return engine::Trs(p, engine::Euler(euler), s);
}

// A toy rifle along +z from the grip at the origin: a wooden stock behind the hand, a dark
// barrel ahead with a brass band; the sniper's is longer and carries a scope.
engine::MeshData Rifle(GuardPose pose, float& barrelEnd) {
    const bool sniper = pose == GuardPose::Sniper;
    const float length = sniper ? 0.95f : 0.7f;
    const Color wood = pal::Tint(pal::kTangerine, -0.45f), metal = pal::Tint(pal::kInk, 0.15f);
    const Color brass = pal::Of(0xE0A82E);
    engine::MeshData m;
    m.Append(kit::BevelledBox(Vec3(0.07f, 0.12f, 0.38f), 0, wood, 0), At(Vec3(0, -0.02f, -0.12f)));
    m.Append(kit::Cylinder(0.028f, length, metal, 6),
             At(Vec3(0, 0.03f, length * 0.5f), Vec3(90, 0, 0)));
    m.Append(kit::Cylinder(0.04f, 0.05f, brass, 6),
             At(Vec3(0, 0.03f, length * 0.55f), Vec3(90, 0, 0)));
    if (sniper) {
        m.Append(kit::Cylinder(0.035f, 0.26f, metal, 6), At(Vec3(0, 0.11f, 0.15f), Vec3(90, 0, 0)));
        m.Append(kit::Cylinder(0.045f, 0.03f, brass, 6), At(Vec3(0, 0.11f, 0.29f), Vec3(90, 0, 0)));
    }
    barrelEnd = length;
    return m;
}

}  // namespace

void BuildGuardModel(engine::GameObject& root, GuardPose pose) {
    const SkinDesign& design = GuardSkins()[pose == GuardPose::Rifle ? 0 : 1];
    BuildSkinModel(root, design);
    auto& animator = *root.GetComponent<engine::Animator>();
    animator._graph = GuardGraph();
    animator.SetFloat("randomValue", static_cast<float>(pose));

    // The rifle points straight ahead in the pose: its grip undoes the arm's forward swing
    // (upper and lower arm together turn the hand up by 120 degrees at the ready, 140 aiming).
    engine::Rig& rig = *root.GetComponent<engine::Rig>();
    engine::World& world = root.world();
    engine::GameObject& rifle =
        world.CreateObject("Rifle", rig.attachmentPoint(attachments::kRightHandGrip));
    rifle.transform().SetLocalEulerAngles(Vec3(pose == GuardPose::Rifle ? 120.0f : 140.0f, 0, 0));
    float barrelEnd = 0;
    auto& r = rifle.AddComponent<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(Rifle(pose, barrelEnd),
                                 pose == GuardPose::Rifle ? "Rifle" : "Sniper Rifle");
    r._materials = {BodyMaterial()};
    engine::GameObject& muzzle = world.CreateObject(std::string(kMuzzleName), &rifle.transform());
    muzzle.transform().SetLocalPosition(Vec3(0, 0.03f, barrelEnd + 0.02f));
}

void RegisterGuardModels(engine::Assets& assets) {
    assets.RegisterTemplate(
        std::string(kGuardRifleModel),
        {"Guard", [](engine::GameObject& root) { BuildGuardModel(root, GuardPose::Rifle); }});
    assets.RegisterTemplate(
        std::string(kGuardSniperModel),
        {"Guard", [](engine::GameObject& root) { BuildGuardModel(root, GuardPose::Sniper); }});
}

}  // namespace content
