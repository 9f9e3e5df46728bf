/*
 * Builds what a fight with toy weapons needs: meshes, sounds, pick-up points, hand models and the
 * player's hit feedback. The weapon id ties it together, as the index into the stats, the sounds,
 * the meshes, the ring colours and the model lists of both the pads and the hands. Registration
 * puts the sounds and templates in the catalogue under fixed paths, and the pick-up points and the
 * fighters' set-up fetch them by those paths, so it has to run first. Floor and hand models share
 * one set of meshes.
 */
#include "content/minigames/melee/melee_weapons.h"

#include <array>
#include <memory>

#include "content/characters/effects.h"
#include "content/characters/skeleton.h"
#include "content/minigames/melee/melee_sounds.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effect.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_config.h"
#include "game/characters/character.h"
#include "game/characters/field_of_view.h"
#include "game/minigames/melee/light_off_hand_weapon.h"
#include "game/minigames/melee/light_off_weapon.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/minigames/melee/melee_player.h"
#include "game/shell/config/config_asset.h"

namespace content::melee {

namespace {

using namespace engine;
namespace pal = palette;
using set::Pose;

// Indexed by weapon id, in the same order as kWeapons; a swapped entry would give a weapon another
// one's swing sound.
constexpr const char* kSwingSounds[kWeaponKinds] = {
    "Audio/Melee/SlashSwing", "Audio/Melee/SpinSwing", "Audio/Melee/StabSwing",
    "Audio/Melee/SmashSwing"};
constexpr const char* kPickupSound = "Audio/Melee/Pickup";
constexpr const char* kBlowSound = "Audio/Melee/Blow";
constexpr float kFloorHover = 0.75f;  // metres above the pad of a floor model's middle
constexpr float kFloorSpin = 70;      // degrees a second

// The row number is the weapon id. Damage over the time between attacks gives the balance: the
// spear deals 3 / 0.9, about 3.3 a second, the mallet 5 / 1.6, about 3.1, the sword 3 / 1.1, about
// 2.7, and the staff 2 / 1.5, about 1.3, but all the way round.
constexpr std::array<WeaponStats, kWeaponKinds> kWeapons = {{
    {"Foam Sword", Game::Weapon::Slash, 3, 2.4f, 150, 1.1f},
    {"Twirl Staff", Game::Weapon::Spin, 2, 2.6f, 360, 1.5f},
    {"Toy Spear", Game::Weapon::Stab, 3, 3.0f, 70, 0.9f},
    {"Squeaky Mallet", Game::Weapon::Smash, 5, 2.2f, 130, 1.6f},
}};

// Each weapon's mesh, held at the origin (the fist), its length down the hanging arm (-y) so that
// it follows the forearm in every stance and swing.
MeshData FoamSword() {
    MeshData m;
    m.Append(kit::Cylinder(0.035f, 0.2f, pal::Of(pal::kTomato), 8));
    m.Append(kit::Sphere(0.055f, pal::Of(pal::kSunflower), 8, 5), Pose(Vec3(0, 0.12f, 0)));
    m.Append(kit::BevelledBox(Vec3(0.3f, 0.05f, 0.08f), 0, pal::Of(pal::kSunflower), 0),
             Pose(Vec3(0, -0.12f, 0)));
    m.Append(kit::BevelledBox(Vec3(0.1f, 0.72f, 0.035f), 0, pal::Of(pal::kCobalt), 0),
             Pose(Vec3(0, -0.5f, 0)));
    // The pale stripe is 0.04 deep against the blade's 0.035, so it stands proud on both faces and
    // doesn't flicker against them.
    m.Append(kit::BevelledBox(Vec3(0.03f, 0.6f, 0.04f), 0, pal::Tint(pal::kCobalt, 0.5f), 0),
             Pose(Vec3(0, -0.48f, 0)));
    return m;
}

MeshData TwirlStaff() {
    // Held at its middle, across the fist: it stands upright in the guard and sweeps round in the
    // spin.
    MeshData m;
    // The quarter turn about x lays the cylinder along z, so this is the one weapon whose length
    // doesn't run down -y; the floor model has to allow for that.
    m.Append(kit::Cylinder(0.035f, 1.5f, pal::Of(pal::kLime), 8), Pose(Vec3(0), Vec3(90, 0, 0)));
    m.Append(kit::Cylinder(0.05f, 0.22f, pal::Of(pal::kCobalt), 8), Pose(Vec3(0), Vec3(90, 0, 0)));
    // Half the 1.5 m shaft is 0.75 m, so the discs sit right on its ends and the knobs 0.05 m
    // further out.
    for (float end : {-1.0f, 1.0f}) {
        m.Append(kit::Cylinder(0.16f, 0.07f, pal::Of(pal::kTangerine), 12),
                 Pose(Vec3(0, 0, end * 0.75f), Vec3(90, 0, 0)));
        m.Append(kit::Sphere(0.07f, pal::Of(pal::kSunflower), 8, 5), Pose(Vec3(0, 0, end * 0.8f)));
    }
    return m;
}

MeshData ToySpear() {
    MeshData m;
    m.Append(kit::Cylinder(0.03f, 1.5f, pal::Of(pal::kCream), 8), Pose(Vec3(0, -0.4f, 0)));
    m.Append(kit::Sphere(0.05f, pal::Of(pal::kGrape), 8, 5), Pose(Vec3(0, 0.36f, 0)));
    m.Append(kit::Torus(0.045f, 0.02f, pal::Of(pal::kSunflower), 10, 4), Pose(Vec3(0, -1.05f, 0)));
    // Turned over about x, so that the point leads away from the fist; the shaft ends at -0.4 -
    // 0.75 = -1.15, just inside the tip's base.
    m.Append(kit::Cone(0.08f, 0.32f, pal::Of(pal::kTomato), 10),
             Pose(Vec3(0, -1.14f, 0), Vec3(180, 0, 0)));
    return m;
}

MeshData SqueakyMallet() {
    MeshData m;
    m.Append(kit::Cylinder(0.035f, 0.75f, pal::Of(pal::kGrape), 8), Pose(Vec3(0, -0.27f, 0)));
    m.Append(kit::Sphere(0.05f, pal::Of(pal::kSunflower), 8, 5), Pose(Vec3(0, 0.12f, 0)));
    // The head lies across the handle's end, its faces forward and back.
    m.Append(kit::Cylinder(0.19f, 0.46f, pal::Of(pal::kTomato), 14),
             Pose(Vec3(0, -0.75f, 0), Vec3(90, 0, 0)));
    // The head reaches 0.23 m each way and a face disc 0.22 + 0.025 = 0.245 m, so the cream caps
    // stick out past its ends and, being wider, round its rim.
    for (float face : {-1.0f, 1.0f})
        m.Append(kit::Cylinder(0.2f, 0.05f, pal::Of(pal::kCream), 14),
                 Pose(Vec3(0, -0.75f, face * 0.22f), Vec3(90, 0, 0)));
    return m;
}

// Id 3 is served by the default, so a further weapon without a case of its own would come out as a
// mallet.
MeshData WeaponModel(int id) {
    switch (id) {
        case 0: return FoamSword();
        case 1: return TwirlStaff();
        case 2: return ToySpear();
        default: return SqueakyMallet();
    }
}

// Made once each, shared by every model of that weapon.
const std::shared_ptr<Mesh>& SharedWeaponMesh(int id) {
    // The first call builds all four meshes, whichever id it asks for, and they live until the
    // program ends, so the returned reference stays valid. `id` must be 0 to 3: it is not checked,
    // and the -1 that a pick-up point accepts must not reach this index.
    static const auto s_meshes = [] {
        std::array<std::shared_ptr<Mesh>, kWeaponKinds> meshes;
        for (int i = 0; i < kWeaponKinds; ++i)
            meshes[static_cast<size_t>(i)] =
                Mesh::Make(WeaponModel(i), kWeapons[static_cast<size_t>(i)].name);
        return meshes;
    }();
    return s_meshes[static_cast<size_t>(id)];
}

// The colour each weapon's pad ring glows in, so the kinds read apart in the dark.
uint32_t KindColour(int id) {
    constexpr uint32_t kColours[kWeaponKinds] = {pal::kCobalt, pal::kLime, pal::kTomato,
                                                 pal::kGrape};
    return kColours[id];
}

// Plain white, because each ring carries its colour in its mesh; that lets one material serve all
// four kinds.
const std::shared_ptr<Material>& GlowMaterial() {
    static const auto s_glow = Material::Unlit(Color(1), "Melee Glow");
    return s_glow;
}

const std::shared_ptr<Material>& SparkMaterial() {
    // Additive blending makes overlapping sparks brighten one another; their colours come from the
    // particle system, over a white material.
    static const auto s_spark = [] {
        auto m = Material::Unlit(Color(1), "Melee Spark");
        m->blend = BlendMode::Additive;
        return m;
    }();
    return s_spark;
}

MeshRenderer& ShowMesh(GameObject& object, std::shared_ptr<Mesh> mesh,
                       const std::shared_ptr<Material>& material) {
    auto& r = object.AddComponent<MeshRenderer>();
    r._mesh = std::move(mesh);
    r._materials = {material};
    return r;
}

void BuildHandWeapons(GameObject& root) {
    auto& hand = root.AddComponent<Game::LightOff_HandWeapon>();
    // Models are added in id order, so that an id indexes `weapon` directly. All of them start
    // inactive, which leaves the fist empty until one is switched on.
    for (int i = 0; i < kWeaponKinds; ++i) {
        GameObject& model =
            root.world().CreateObject(kWeapons[static_cast<size_t>(i)].name, &root.transform());
        // A little forward of the forearm's line, as a fist holds a handle.
        model.transform().SetLocalEulerAngles(Vec3(-15, 0, 0));
        ShowMesh(model, SharedWeaponMesh(i), set::SetMaterial());
        model.SetActive(false);
        hand.weapon.emplace_back(&model);
    }
}

void BuildHitEffect(GameObject& root) {
    BuildPaintBurst(root);
    // A comic star of sparks at the point of the blow.
    GameObject& o = root.world().CreateObject("Stars", &root.transform());
    auto& stars = o.AddComponent<ParticleSystem>();
    stars._burst = 14;
    stars._duration = 0.05f;
    stars._spreadAngle = 180;
    stars._speed = Vec2(2.5f, 5.0f);
    // With no gravity the stars fly out straight, and the drag slows them during their 0.3 s of
    // life at most.
    stars._gravity = Vec3(0);
    stars._drag = 4;
    stars._lifetime = Vec2(0.15f, 0.3f);
    stars._size = Vec2(0.22f, 0.05f);
    stars._startColor = pal::Tint(pal::kSunflower, 0.3f);
    stars._endColor = pal::Of(pal::kTangerine);
    stars._material = SparkMaterial();
}

void RegisterSound(Assets& assets, const std::string& path,
                   std::shared_ptr<const AudioClip> (*make)()) {
    // Only a factory is stored: the clip is synthesised when the factory runs, not at
    // registration. It captures just a plain function pointer, so it can outlive this call.
    assets.RegisterAsset<DIderazodu::AudioConfig>(path, [make] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = DIderazodu::AudioType::Sound;
        return config;
    });
}

Ref<DIderazodu::AudioConfig> Sound(const char* path) {
    return Game::LoadConfigAsset<DIderazodu::AudioConfig>(path);
}

// One weapon as it lies on the pad: floating over it and turning, tilted to show its length.
Game::LightOff_Weapon& BuildFloorModel(Transform& pad, int id) {
    const WeaponStats& stats = kWeapons[static_cast<size_t>(id)];
    ObjectBuilder floor = Build(stats.name, &pad).At(Vec3(0, kFloorHover, 0));
    auto& weapon = floor.Add<Game::LightOff_Weapon>();
    weapon.id = id;
    weapon.type = stats.type;
    weapon.attackSfx = Sound(kSwingSounds[id]);
    weapon.damage = stats.damage;
    weapon.radius = stats.radius;
    weapon.angle = stats.angle;
    weapon.speed = stats.speed;
    weapon._spinSpeed = kFloorSpin;
    // The weapon's middle over the pad, leaning so that the whole of it shows.
    const float middle = id == 1 ? 0.0f : -0.45f;
    ObjectBuilder model = floor.Child("Model");
    // The 60 degrees about z tilt the weapons that run along y. The staff runs along z, where that
    // turn would only roll it about its own length and leave it level, so it gets 20 degrees about
    // x as well.
    model.At(Vec3(0, 0, 0)).Rotated(Vec3(id == 1 ? 20.0f : 0.0f, 0, 60));
    ObjectBuilder held = model.Child("Mesh");
    // Shifting the mesh inside the tilted parent puts the weapon's middle on the pivot: for the
    // sword, the point at -0.45 moves up by 0.45 to 0. Without it the weapon would tilt and turn
    // about its grip.
    held.At(Vec3(0, -middle, 0));
    // Floating over its pad, its shadow would be a smudge: none, for fewer triangles.
    ShowMesh(held.object(), SharedWeaponMesh(id), set::SetMaterial())._castShadows = false;
    // A glowing ring in the weapon's colour round the pad.
    ObjectBuilder ring = Build("Ring", &pad).At(Vec3(0, 0.09f, 0));
    ShowMesh(
        ring.object(),
        Mesh::Make(kit::Torus(kPickupRadius - 0.08f, 0.05f, pal::Tint(KindColour(id), 0.2f), 28, 4),
                   "Pickup Ring"),
        GlowMaterial())
        ._castShadows = false;
    // The ring is placed in the pad's space first, then handed to the floor model with its world
    // position kept, so its local height becomes 0.09 - 0.75 = -0.66. As a child it shows and
    // hides together with its weapon.
    ring.transform().SetParent(&floor.transform(), true);
    return weapon;
}

}  // namespace

std::span<const WeaponStats> WeaponTable() { return kWeapons; }

const std::shared_ptr<Mesh>& WeaponMesh(int id) { return SharedWeaponMesh(id); }

void RegisterMeleeWeapons(Assets& assets) {
    RegisterSound(assets, kSwingSounds[0], sounds::SlashSwing);
    RegisterSound(assets, kSwingSounds[1], sounds::SpinSwing);
    RegisterSound(assets, kSwingSounds[2], sounds::StabSwing);
    RegisterSound(assets, kSwingSounds[3], sounds::SmashSwing);
    RegisterSound(assets, kPickupSound, sounds::WeaponPickup);
    RegisterSound(assets, kBlowSound, sounds::BlowLands);
    assets.RegisterTemplate(kHandWeaponsTemplate, {"Hand Weapons", BuildHandWeapons});
    assets.RegisterTemplate(kHitEffect, {"Hit", BuildHitEffect});
}

Game::LightOff_WeaponSpawn& BuildWeaponSpawn(Vec3 at, int id, Transform* parent) {
    ObjectBuilder point = Build("Weapon Pickup", parent).At(at);
    // The sphere's middle is 0.9 m up and its radius 0.8 m, so it covers heights from 0.1 to 1.7
    // m: a fighter's body, not the floor.
    auto& trigger = point.Add<SphereCollider>();
    trigger._radius = kPickupRadius;
    trigger._center = Vec3(0, 0.9f, 0);
    trigger._isTrigger = true;
    // The pad: a cream disc on a dark rim, flat enough to walk over.
    MeshData pad = kit::Cylinder(kPickupRadius, 0.06f, pal::Tint(pal::kInk, 0.2f), 24);
    // Raised by 0.01, the thicker disc shares the rim's underside at -0.03 and tops it by 0.02;
    // lifting the whole pad by 0.03 then rests it on the floor.
    pad.Append(kit::Cylinder(kPickupRadius - 0.12f, 0.08f, pal::Of(pal::kCream), 24),
               Pose(Vec3(0, 0.01f, 0)));
    set::Show("Pad", std::move(pad), &point.transform(), Vec3(0, 0.03f, 0))._castShadows = false;

    auto& spawn = point.Add<Game::LightOff_WeaponSpawn>();
    spawn.id = id;
    spawn._pickupWeapon = Sound(kPickupSound);
    // All four models are built whatever `id` is, in id order, so the spawn can show any of them
    // by index.
    for (int i = 0; i < kWeaponKinds; ++i)
        spawn.weapon.emplace_back(&BuildFloorModel(point.transform(), i));
    return spawn;
}

const Template* HandWeapons() { return Assets::Current().LoadTemplate(kHandWeaponsTemplate); }

std::string HandGrip() { return std::string(attachments::kRightHandGrip); }

void ArmFighter(Game::MeleeFighter& fighter) { fighter.SetHandWeapons(HandWeapons(), HandGrip()); }

void EquipPlayer(Game::MeleePlayer& player, GameObject* camera, uint32_t walls) {
    ArmFighter(player);
    // A vision cone already on the player is reused, so equipping it again doesn't stack a second
    // one; its settings are overwritten either way.
    auto* cone = player.gameObject().GetComponent<FieldOfView>();
    if (!cone) cone = &player.gameObject().AddComponent<FieldOfView>();
    cone->radius = 0;
    cone->angle = 120;
    cone->targetMask = LayerMask::Of(Game::Character::kLayerAlive);
    cone->obstructionMask = walls;
    player.fov = cone;
    player.hitVfx = Assets::Current().LoadTemplate(kHitEffect);
    player._hitSfx = Sound(kBlowSound);
    // The bar is optional: without a child at this path `healthbar` keeps the value it had.
    if (Transform* bar = player.transform().Find("Overhead/Health"))
        player.healthbar = bar->gameObject().GetComponent<Game::UIHealthbar>();
    if (camera) player._volume = &AddHitFlash(*camera);
}

PostEffect& AddHitFlash(GameObject& camera) {
    // Each call adds another effect to the camera, so call it once per camera. A weight of 0 keeps
    // the flash invisible at first.
    auto& flash = camera.AddComponent<PostEffect>();
    flash._weight = 0;
    // Red at the edges most of all: the middle of the fight stays readable.
    flash._tint = Vec3(1, 0.74f, 0.7f);
    flash._vignette = 0.9f;
    flash._saturation = 1.1f;
    return flash;
}

}  // namespace content::melee
