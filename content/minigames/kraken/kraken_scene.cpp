#include "content/minigames/kraken/kraken_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/characters/npc_template.h"
#include "content/characters/player_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/kraken/kraken_hud.h"
#include "content/minigames/kraken/kraken_model.h"
#include "content/minigames/kraken/kraken_set.h"
#include "content/minigames/kraken/kraken_sounds.h"
#include "content/minigames/melee/melee_weapons.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_kc.h"
#include "game/characters/player.h"
#include "game/minigames/kraken/kraken_ai_manager.h"
#include "game/minigames/kraken/kraken_gameplay.h"
#include "game/minigames/kraken/kraken_master.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_weapon.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_audio.h"

namespace content {

namespace {

using namespace engine;
using namespace kraken;
using set::Pose;
namespace pal = palette;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kKrakenNpc = "Characters/KrakenNPC";

// What stands still is merged into two meshes: the props that cast shadows, and the scenery
// (floor, sea, kraken, stands, backdrop) that need not.
struct SetMeshes {
    MeshData props, scenery;
};

Vec3 OnCircle(float radius, float degrees, float y = 0) {
    const float a = degrees * kPi / 180;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// A flat piece of a ring between two radii and two angles (degrees), facing up.
MeshData RingTile(float r0, float r1, float a0, float a1, Color color) {
    MeshData m;
    const int steps = std::max(1, static_cast<int>((a1 - a0) / 7.5f));
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        for (float r : {r0, r1}) {
            m.positions.push_back(OnCircle(r, a));
            m.normals.push_back({0, 1, 0});
            m.colors.push_back(color);
        }
    }
    for (int i = 0; i < steps; ++i) {
        const auto k = static_cast<uint32_t>(i * 2);
        kit::AddTriangle(m, k, k + 1, k + 3);
        kit::AddTriangle(m, k, k + 3, k + 2);
    }
    return m;
}

// The stage floor in rings of felt tiles, cobalt and cream round a golden star, so that every
// step reads; a ring of tomato just inside the bumpers says where the edge is.
MeshData StageFloor() {
    MeshData floor;
    // A five-pointed star of gold in the middle, first: it lies on the tiles, so that the depth
    // test spares the shading of those beneath it.
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * kPi / 5;
        const float r = i % 2 ? 0.9f : 2.2f;
        star[i] = {r * std::sin(a), r * std::cos(a)};
    }
    floor.Append(kit::Extrude(star, 0.04f, pal::Of(pal::kSunflower)),
                 Pose(Vec3(0, 0.03f, 0), Vec3(90, 0, 0)));
    Random random(23);
    const float rings[] = {0, 2.6f, 5.2f, 7.8f, 10.4f, 13, kStageRadius};
    for (int ring = 0; ring < 6; ++ring) {
        const float r0 = rings[ring], r1 = rings[ring + 1];
        const int tiles = ring == 0 ? 8 : 8 * (ring + 1);
        for (int t = 0; t < tiles; ++t) {
            const float a0 = 360.0f * static_cast<float>(t) / static_cast<float>(tiles);
            const float a1 = 360.0f * static_cast<float>(t + 1) / static_cast<float>(tiles);
            const bool odd = (t + ring) % 2 != 0;
            Color c;
            if (ring == 0)
                c = odd ? pal::Of(pal::kSunflower) : pal::Tint(pal::kSunflower, 0.4f);
            else if (ring == 5)
                c = odd ? pal::Of(pal::kTomato) : pal::Tint(pal::kTomato, 0.3f);
            else if (ring % 2)
                c = odd ? pal::Of(pal::kCobalt) : pal::Tint(pal::kCobalt, 0.35f);
            else
                c = odd ? pal::Tint(pal::kCream, -0.05f) : pal::Tint(pal::kGrape, 0.55f);
            c = glm::mix(c, Color(1), random.Range(0.0f, 0.05f));
            floor.Append(RingTile(r0 + (ring ? 0.05f : 0), r1 - 0.05f, a0 + 0.4f, a1 - 0.4f, c),
                         Pose(Vec3(0, 0.01f, 0)));
        }
    }
    // The grout under the tiles.
    floor.Append(kit::Cylinder(kStageRadius + 0.2f, 0.02f, pal::Tint(pal::kInk, 0.2f), 48),
                 Pose(Vec3(0, -0.01f, 0)));
    return floor;
}

// The stage's side: a drum that narrows toward the sea, in tomato and cream stripes, with a
// golden band round its top.
MeshData StageDrum() {
    MeshData drum;
    const Vec2 side[] = {{0, kSeaLevel - 1},
                         {kDrumRadius - 3, kSeaLevel - 1},
                         {kDrumRadius - 2, kSeaLevel + 4},
                         {kDrumRadius - 0.6f, -3},
                         {kDrumRadius, -0.4f},
                         {kDrumRadius, 0},
                         {0, 0}};
    MeshData body = kit::Lathe(side, pal::Of(pal::kCream), 40, 20);
    for (size_t i = 0; i < body.positions.size(); ++i) {
        const Vec3 p = body.positions[i];
        const float a = std::atan2(p.x, p.z);
        const int stripe = static_cast<int>(std::floor((a + kPi) / (2 * kPi) * 20));
        body.colors[i] = stripe % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream);
    }
    drum.Append(body);
    drum.Append(kit::Torus(kDrumRadius, 0.35f, pal::Of(pal::kSunflower), 48, 6),
                Pose(Vec3(0, -0.3f, 0)));
    drum.Append(kit::Torus(kDrumRadius - 1.2f, 0.3f, pal::Of(pal::kSunflower), 48, 6),
                Pose(Vec3(0, -5, 0)));
    return drum;
}

void BuildStage(SetMeshes& set) {
    set.scenery.Append(StageFloor());
    set.scenery.Append(StageDrum());
    // The floor's collider: strips across the disc that never overlap, so that a contestant
    // stands on one or two of them (every sweep and ray pays for each box it meets). Each is as
    // long as the disc is wide at its outer edge, so that nothing stands beyond the stage, and
    // they narrow towards the rim just enough that the floor reaches the bumpers everywhere.
    const float inner = kFenceRadius - kFenceDepth / 2;
    const float slack = kStageRadius * kStageRadius - inner * inner;
    // A strip from z0 to z1, z1 the edge farther from the middle.
    auto strip = [](float z0, float z1, float farEdge) {
        const float far = std::min(farEdge, kStageRadius);
        const float length = 2 * std::sqrt(kStageRadius * kStageRadius - far * far);
        Build("Ground Collider")
            .Tag("Ground")
            .At(Vec3(0, -0.5f, (z0 + z1) / 2))
            .Add<BoxCollider>()
            ._size = Vec3(length, 1, std::abs(z1 - z0));
    };
    const float middle = std::sqrt(slack);
    strip(-middle, middle, middle);
    for (float nearEdge = middle; nearEdge < inner;) {
        const float farEdge = std::sqrt(nearEdge * nearEdge + slack);
        strip(nearEdge, farEdge, farEdge);
        strip(-nearEdge, -farEdge, farEdge);
        nearEdge = farEdge;
    }
}

// The sea far below, in bands of blue with rings of foam round the drum, and its floor that
// catches whoever falls.
void BuildSea(SetMeshes& set) {
    MeshData sea;
    sea.Append(kit::Cylinder(200, 0.1f, pal::Tint(pal::kCobalt, -0.15f), 48),
               Pose(Vec3(0, kSeaLevel - 0.1f, 0)));
    for (int band = 0; band < 12; ++band) {
        const float r = kDrumRadius + 3 + static_cast<float>(band) * 6;
        sea.Append(kit::Torus(r, 0.5f, pal::Tint(pal::kCobalt, band % 2 ? 0.25f : 0.05f), 32, 3),
                   Pose(Vec3(0, kSeaLevel, 0), Vec3(0), Vec3(1, 0.15f, 1)));
    }
    Random random(31);
    for (int i = 0; i < 28; ++i) {
        const Vec3 at = OnCircle(kDrumRadius - 1.4f + random.Range(0.0f, 1.5f),
                                 static_cast<float>(i) * 360.0f / 28, kSeaLevel + 0.1f);
        sea.Append(kit::Sphere(random.Range(0.8f, 1.4f), pal::Of(pal::kCream), 6, 3),
                   Pose(at, Vec3(0), Vec3(1, 0.35f, 1)));
    }
    set.scenery.Append(sea);
    Build("Sea Floor").At(Vec3(0, kSeaLevel - 0.5f, 0)).Add<BoxCollider>()._size =
        Vec3(120, 1, 120);
}

// Padded bumpers all round the rim, sunflower and grape between posts with golden balls; their
// colliders stand well above a jump.
void BuildFence(SetMeshes& set) {
    constexpr int kPads = 32;
    MeshData out;
    for (int i = 0; i < kPads; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kPads;
        const float span = 2 * kPi * kFenceRadius / kPads;
        out.Append(kit::BevelledBox(Vec3(span - 0.35f, 1.0f, 0.8f), 0.25f,
                                    pal::Of(i % 2 ? pal::kSunflower : pal::kGrape), 1),
                   Pose(OnCircle(kFenceRadius, a, 0.5f), Vec3(0, a, 0)));
        if (i % 4 == 0) {
            const float post = a + 180.0f / kPads;
            out.Append(kit::Cylinder(0.32f, 1.6f, pal::Of(pal::kCream), 10),
                       Pose(OnCircle(kFenceRadius, post, 0.8f)));
            out.Append(kit::Sphere(0.42f, pal::Of(pal::kSunflower), 10, 5),
                       Pose(OnCircle(kFenceRadius, post, 1.75f)));
        }
    }
    // A rope of gold along the top of the pads.
    out.Append(kit::Torus(kFenceRadius, 0.12f, pal::Of(pal::kSunflower), 64, 4),
               Pose(Vec3(0, 1.2f, 0)));
    set.props.Append(out);
    constexpr int kWalls = 28;
    const float wall = 2 * kPi * kFenceRadius / kWalls + 0.4f;
    for (int i = 0; i < kWalls; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kWalls;
        Build("Fence")
            .At(OnCircle(kFenceRadius, a, 2.5f))
            .Rotated(Vec3(0, a, 0))
            .Layer(kBarrierLayer)
            .Add<BoxCollider>()
            ._size = Vec3(wall, 5, kFenceDepth);
    }
}

// The landmark: the kraken's head behind the stage, and its arms rising out of the sea round
// the rim, each leaning in over the bumpers.
void BuildKraken(SetMeshes& set) {
    set.scenery.Append(KrakenHead(),
                       Pose(Vec3(0, kSeaLevel + 6, kKrakenZ), Vec3(0, 0, 0), Vec3(1.25f)));
    const float arms[] = {-60, -25, 25, 60, 110, 150, 210, 250};
    for (size_t i = 0; i < std::size(arms); ++i) {
        const float a = arms[i];
        const float height = 20 + 3 * std::sin(static_cast<float>(i) * 1.7f);
        // The arm's +z side curls toward the middle of the stage.
        set.scenery.Append(KrakenArm(height),
                           Pose(OnCircle(kDrumRadius + 3.2f, a, kSeaLevel), Vec3(0, a + 180, 0)));
    }
}

// Four spotlight towers on the rim, their lamps turned on the middle of the stage.
void BuildLamps(SetMeshes& set) {
    MeshData lamps;
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec3 foot = OnCircle(kDrumRadius + 1.2f, a, kSeaLevel);
        const float top = 9;
        lamps.Append(kit::Cylinder(0.45f, top - kSeaLevel, pal::Of(pal::kInk), 10),
                     Pose(foot + Vec3(0, (top - kSeaLevel) * 0.5f, 0)));
        for (float y = kSeaLevel + 4; y < top; y += 5)
            lamps.Append(kit::Torus(0.55f, 0.12f, pal::Of(pal::kSunflower), 10, 3),
                         Pose(Vec3(foot.x, y, foot.z)));
        const Vec3 head(foot.x, top + 0.6f, foot.z);
        const Mat4 aim = Pose(head, Vec3(35, a + 180, 0));
        lamps.Append(kit::Cylinder(1.0f, 1.4f, pal::Of(pal::kInk), 14),
                     aim * Pose(Vec3(0), Vec3(90, 0, 0)));
        lamps.Append(kit::Cylinder(0.85f, 0.1f, pal::Tint(pal::kSunflower, 0.6f), 14),
                     aim * Pose(Vec3(0, 0, 0.72f), Vec3(90, 0, 0)));
    }
    set.scenery.Append(lamps);
}

// Strings of flags from tower to tower, high over the bumpers.
void BuildBunting(SetMeshes& set) {
    MeshData out;
    const uint32_t colours[] = {pal::kTomato, pal::kSunflower, pal::kCobalt, pal::kCream};
    const Vec2 triangle[] = {{-0.35f, 0}, {0.35f, 0}, {0, -0.75f}};
    const MeshData flag = kit::Extrude(triangle, 0.03f, Color(1));
    int n = 0;
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec3 from = OnCircle(kDrumRadius + 1.2f, a, 9);
        const Vec3 to = OnCircle(kDrumRadius + 1.2f, a + 90, 9);
        const int count = 22;
        for (int i = 1; i < count; ++i) {
            const float t = static_cast<float>(i) / count;
            Vec3 p = glm::mix(from, to, t);
            p.y -= 3.0f * 4 * t * (1 - t);
            MeshData f = flag;
            f.Paint(pal::Of(colours[n++ % 4]));
            const Vec3 along = to - from;
            out.Append(f, Pose(p, Vec3(0, std::atan2(along.x, along.z) * 180 / kPi - 90, 0)));
        }
    }
    set.scenery.Append(out);
}

// Floating stands round the stage on three sides, full of fans, under the kraken's gaze.
void BuildStands(SetMeshes& set) {
    MeshData stands;
    const uint32_t shirts[] = {pal::kTomato, pal::kSunflower, pal::kLime, pal::kCream,
                               pal::kTangerine};
    Random random(41);
    for (float centre : {90.0f, 180.0f, 270.0f})
        for (float offset : {-22.0f, 0.0f, 22.0f}) {
            const float a = centre + offset;
            const Vec3 at = OnCircle(31, a, kSeaLevel);
            const Mat4 base = Pose(at, Vec3(0, a, 0));
            stands.Append(kit::BevelledBox(Vec3(10, 1.4f, 7), 0.4f, pal::Of(pal::kSunflower), 1),
                          base * Pose(Vec3(0, 0.5f, 0)));
            for (int tier = 0; tier < 3; ++tier) {
                const float h = 1.2f + static_cast<float>(tier) * 1.1f;
                stands.Append(
                    kit::BevelledBox(
                        Vec3(9.4f, h, 1.8f), 0.15f,
                        tier % 2 ? pal::Of(pal::kCobalt) : pal::Tint(pal::kCobalt, 0.3f), 1),
                    base * Pose(Vec3(0, 1.2f + h * 0.5f, -2.2f + static_cast<float>(tier) * 1.9f)));
                for (float x = -4; x <= 4; x += 1.3f) {
                    if (random.Chance(0.2f)) continue;
                    const Color shirt = pal::Of(shirts[random.NextBelow(std::size(shirts))]);
                    const Mat4 fan = base * Pose(Vec3(x + random.Range(-0.2f, 0.2f), 1.2f + h,
                                                      -2.2f + static_cast<float>(tier) * 1.9f));
                    stands.Append(kit::Cylinder(0.32f, 0.8f, shirt, 5),
                                  fan * Pose(Vec3(0, 0.4f, 0)));
                    stands.Append(kit::Sphere(0.3f, pal::Tint(pal::kCream, -0.05f), 5, 3),
                                  fan * Pose(Vec3(0, 1.05f, 0)));
                    if (random.Chance(0.15f))
                        stands.Append(kit::Capsule(0.09f, 0.7f, shirt, 4, 1),
                                      fan * Pose(Vec3(0.35f, 1.2f, 0), Vec3(0, 0, -25)));
                }
            }
        }
    set.scenery.Append(stands);
}

// A ring of rolling card waves far out, and a low sun behind the kraken, so that no camera
// sees past the sea.
void BuildBackdrop(SetMeshes& set) {
    MeshData back;
    Vec2 wave[14];
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i) / 11;
        wave[i] = {-7 + 14 * t, 9 + 3 * std::sin(t * 2 * kPi + 1.2f) + (i == 8 ? 2.5f : 0)};
    }
    wave[12] = {7, 0};
    wave[13] = {-7, 0};
    const MeshData card = kit::Extrude(wave, 0.6f, Color(1));
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 40; ++k) {
            const float a = static_cast<float>(k) * 9 + static_cast<float>(ring) * 4.5f;
            MeshData w = card;
            w.Paint(ring ? pal::Of(pal::kCobalt) : pal::Tint(pal::kSky, -0.1f));
            const float r = ring ? 92 : 82;
            back.Append(w, Pose(OnCircle(r, a, kSeaLevel - 1 + ring * 3), Vec3(0, a, 0),
                                Vec3(1.0f, 1.0f + ring * 0.4f, 1)));
        }
    // The setting sun behind the kraken.
    back.Append(kit::Cylinder(16, 0.5f, pal::Tint(pal::kSunflower, 0.2f), 40),
                Pose(Vec3(0, 12, 99), Vec3(90, 0, 0)));
    back.Append(kit::Torus(18, 1, pal::Tint(pal::kTangerine, 0.1f), 40, 4),
                Pose(Vec3(0, 12, 99.5f), Vec3(90, 0, 0)));
    set.scenery.Append(back);
}

// Waypoints between the pick-up points, each joined to its neighbours, so that unarmed NPCs
// roam the stage and come upon the weapons on their way.
void PlaceWaypoints() {
    ObjectBuilder manager = Build("Waypoints");
    auto& waypoints = manager.Add<Game::AIWaypointManager>();
    std::vector<Vec3> points;
    for (int i = 0; i < 8; ++i) points.push_back(OnCircle(8, static_cast<float>(i) * 45));
    for (int i = 0; i < 4; ++i) points.push_back(OnCircle(3, 45.0f + static_cast<float>(i) * 90));
    std::vector<Game::AIWaypoint*> all;
    for (const Vec3& p : points) {
        auto& w = manager.Child("Waypoint").At(p).Add<Game::AIWaypoint>();
        w._x = 2;
        w._z = 2;
        all.push_back(&w);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<Ref<Game::AIWaypoint>> next;
        for (size_t j = 0; j < all.size(); ++j)
            if (i != j && glm::distance(points[i], points[j]) < 9) next.emplace_back(all[j]);
        all[i]->SetNext(std::move(next));
    }
    waypoints._waypoints = {all.begin(), all.end()};
}

// The pick-up points, each showing a weapon drawn when play begins; hidden until then.
std::vector<Ref<Game::LightOff_WeaponSpawn>> PlaceWeapons() {
    std::vector<Ref<Game::LightOff_WeaponSpawn>> spawns;
    for (const Vec3& p : WeaponPoints()) {
        // The two nearest the player's start always hold the spear, which reaches furthest.
        const bool nearStart = glm::distance(p, kPlayerStart) < 6;
        Game::LightOff_WeaponSpawn& spawn = melee::BuildWeaponSpawn(p, nearStart ? kSpear : -1);
        // One against ten: the final's weapons swing slower and strike harder in the player's
        // hands, so that a crowd's blows come one at a time and the player's count.
        // The spear is a long lance here, that outreaches every other weapon.
        for (const Ref<Game::LightOff_Weapon>& w : spawn.weapon) {
            if (!w) continue;
            w->damage *= kPlayerDamage;
            w->speed *= kSwingPace;
            if (w->type == Game::Weapon::Stab) w->radius = kLanceReach;
        }
        spawn.gameObject().SetActive(false);
        spawns.emplace_back(&spawn);
    }
    return spawns;
}

// The player's fighter: its hand models, hit effect and flash, and an empty-handed cone.
Game::Kraken_Player* EquipPlayer(const Arena& arena) {
    if (!arena.character) return nullptr;
    GameObject& node = arena.character->gameObject();
    node.SetTag(Game::LightOff_WeaponSpawn::kFighterTag);
    auto& fighter = node.AddComponent<Game::Kraken_Player>();
    Game::CameraManager* cameras = arena.player ? arena.player->cameraManager() : nullptr;
    melee::EquipPlayer(fighter,
                       cameras && cameras->_camera ? &cameras->_camera->gameObject() : nullptr, 0);
    return &fighter;
}

// The final's contestants: the usual NPC, a step slower than the player, who can then choose
// the fights it takes.
void BuildKrakenNpc(GameObject& root) {
    BuildNpc(root);
    if (auto* controller = root.GetComponentInChildren<Game::CharacterKC>())
        controller->_stableMoveSpeedMax *= kNpcPace;
}

void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type) {
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/Kraken/" + name, [make, type] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = type;
        return config;
    });
}

}  // namespace

void RegisterKraken(Assets& assets) {
    RegisterSound(assets, "Music", sounds::KrakenBattleLoop, DIderazodu::AudioType::Music);
    RegisterSound(assets, "Fanfare", sounds::KrakenFanfare, DIderazodu::AudioType::Sound);
    RegisterKrakenHud(assets);
    assets.RegisterTemplate(kKrakenNpc, {kKrakenNpc, BuildKrakenNpc});
}

void BuildKrakenScene(Scene&) {
    SetMeshes set;
    BuildStage(set);
    BuildSea(set);
    BuildFence(set);
    BuildKraken(set);
    BuildLamps(set);
    BuildBunting(set);
    BuildStands(set);
    BuildBackdrop(set);
    PlaceWaypoints();
    const auto weapons = PlaceWeapons();
    set::ShowInCells("Props", std::move(set.props));
    set::ShowInCells("Scenery", std::move(set.scenery))._castShadows = false;

    ObjectBuilder game = Build("Kraken");
    auto& master = game.Add<Game::Kraken_Master>();
    auto& gameplay = game.Add<Game::Kraken_Gameplay>();
    gameplay._prepareTime = 3;
    gameplay._win = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Kraken/Fanfare");
    gameplay._lose = Game::FactoryAudio::sfxLoseMinigame();
    gameplay._bgm = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Kraken/Music");
    gameplay._weapons = weapons;
    auto& npcs = game.Add<Game::Kraken_AI_Manager>();
    npcs._prefab = Assets::Current().LoadTemplate(kKrakenNpc);
    npcs._count = kContestants;
    npcs._randomPositionRadius = kSpawnRadius;
    npcs._skins = ContestantLooks();
    npcs._gameplay = &gameplay;
    npcs.timeTarget = kChaseTime;
    npcs.timeWaitTarget = kStandTime;
    npcs._handWeapons = melee::HandWeapons();
    npcs._grip = melee::HandGrip();

    ArenaSetup setup;
    setup.hud = kKrakenHud;
    setup.booster = Game::BoosterType::Strength;
    setup.playerStart = kPlayerStart;
    setup.look.sky = pal::kGrape;
    setup.look.ground = pal::kTangerine;
    setup.look.sunAngles = Vec3(40, -30, 0);
    setup.look.fogStart = 70;
    setup.look.fogEnd = 220;
    gameplay._player = EquipPlayer(BuildArena(setup, master));
}

}  // namespace content
