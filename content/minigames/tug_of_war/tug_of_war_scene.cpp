#include "content/minigames/tug_of_war/tug_of_war_scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/set_kit.h"
#include "content/minigames/tug_of_war/tug_of_war_hud.h"
#include "content/minigames/tug_of_war/tug_of_war_set.h"
#include "content/minigames/tug_of_war/tug_of_war_sounds.h"
#include "content/palette.h"
#include "engine/camera/free_look_camera.h"
#include "engine/core/random.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/platform_kill.h"
#include "game/characters/player.h"
#include "game/minigames/tug_of_war/tug_of_war_ai_manager.h"
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"
#include "game/minigames/tug_of_war/tug_of_war_master.h"
#include "game/minigames/tug_of_war/tug_of_war_player.h"
#include "game/shell/config/config_asset.h"

namespace content {

namespace {

using namespace engine;
using namespace tug;
using set::Pose;
namespace pal = palette;

constexpr float kTile = 1;  // metres of a felt tile on the platforms
constexpr float kPitFloorY = -kPitDepth;
constexpr float kCameraRing = 0.85f;     // the follow camera's ring: 0.5 the middle one, 1 the top
constexpr Vec3 kCameraLook{0, 1.6f, 5};  // metres from the player to where the camera looks
constexpr float kStandsX = kPlatformWidth * 0.5f + 9;  // metres from the middle to the stands

// What stands still is merged: the props that cast shadows, and the scenery that need not.
struct SetMeshes {
    MeshData props, scenery;
};

// The middle of one platform along z: -1 for the player's side, +1 for the opponents'.
float PlatformMiddle(float side) { return side * (kGapHalf + kPlatformLength * 0.5f); }

// Felt tiles on top in the team's colour with cream checks, a hazard band of sunflower and ink
// along the edge over the gap, and the block's sides painted in stacked bands down to the pit.
MeshData Platform(float side, uint32_t team) {
    MeshData out;
    const float halfW = kPlatformWidth * 0.5f;
    Random random(side > 0 ? 3 : 4);
    for (float d = 0; d < kPlatformLength; d += kTile)
        for (float x = -halfW; x < halfW; x += kTile) {
            const bool odd = (static_cast<int>(d) + static_cast<int>(x + halfW)) % 2 != 0;
            Color c = odd ? pal::Tint(team, 0.25f) : pal::Tint(team, 0.45f);
            if (d < 0.9f)
                c = (static_cast<int>(x + halfW) % 2) ? pal::Of(pal::kInk)
                                                      : pal::Of(pal::kSunflower);
            c = glm::mix(c, Color(1), random.Range(0.0f, 0.05f));
            const float z = side * (kGapHalf + d + kTile * 0.5f);
            out.Append(kit::Plane(Vec2(kTile - 0.05f), c), Pose(Vec3(x + kTile * 0.5f, 0, z)));
        }
    // The grout under the tiles.
    out.Append(kit::Plane(Vec2(kPlatformWidth, kPlatformLength), pal::Tint(team, -0.35f)),
               Pose(Vec3(0, -0.01f, PlatformMiddle(side))));
    // The block under it: bands of colour, each a little wider than the one above it.
    const uint32_t bands[] = {pal::kCream, team, pal::kSunflower, pal::kGrape, team, pal::kCream};
    float top = -0.02f;
    for (int i = 0; i < 6; ++i) {
        const float h = i == 0 ? 0.6f : 5.9f;
        const float grow = static_cast<float>(i) * 0.12f;
        out.Append(kit::BevelledBox(Vec3(kPlatformWidth + grow, h, kPlatformLength + grow), 0.12f,
                                    pal::Of(bands[i]), 1),
                   Pose(Vec3(0, top - h * 0.5f, PlatformMiddle(side) + side * grow * 0.5f)));
        top -= h;
    }
    return out;
}

void BuildPlatforms(SetMeshes& set) {
    set.scenery.Append(Platform(-1, pal::kCobalt));
    set.scenery.Append(Platform(1, pal::kTomato));
    for (float side : {-1.0f, 1.0f})
        Build("Platform")
            .Tag("Ground")
            .At(Vec3(0, -kPitDepth * 0.5f, PlatformMiddle(side)))
            .Add<BoxCollider>()
            ._size = Vec3(kPlatformWidth, kPitDepth, kPlatformLength);
}

// The bottom of the gap: a ball pit of bright balls in a padded tub, on a tiled floor that runs
// out to the stands and the backdrop.
void BuildPit(SetMeshes& set) {
    MeshData floor;
    for (int ix = -6; ix < 6; ++ix)
        for (int iz = -7; iz < 7; ++iz) {
            const bool odd = (ix + iz) % 2 != 0;
            floor.Append(kit::Plane(Vec2(7.8f), odd ? pal::Tint(pal::kLime, 0.2f)
                                                    : pal::Tint(pal::kLime, 0.4f)),
                         Pose(Vec3(ix * 8.0f + 4, kPitFloorY, iz * 8.0f + 4)));
        }
    floor.Append(kit::Plane(Vec2(200, 200), pal::Tint(pal::kLime, -0.2f)),
                 Pose(Vec3(0, kPitFloorY - 0.02f, 0)));
    set.scenery.Append(floor);

    const float tubX = kPlatformWidth * 0.5f + 1.5f;
    MeshData tub;
    for (float side : {-1.0f, 1.0f})
        tub.Append(kit::BevelledBox(Vec3(0.8f, 1.6f, kGapHalf * 2 + 0.4f), 0.25f,
                                    pal::Of(pal::kSunflower), 1),
                   Pose(Vec3(side * tubX, kPitFloorY + 0.8f, 0)));
    Random random(23);
    const uint32_t colours[] = {pal::kTomato, pal::kCobalt, pal::kSunflower,
                                pal::kLime,   pal::kGrape,  pal::kTangerine};
    for (int i = 0; i < 60; ++i) {
        const Vec3 at(random.Range(-tubX + 0.6f, tubX - 0.6f),
                      kPitFloorY + 0.3f + random.Range(0.0f, 0.7f),
                      random.Range(-kGapHalf + 0.3f, kGapHalf - 0.3f));
        tub.Append(kit::Sphere(0.34f, pal::Of(colours[i % 6]), 6, 3), Pose(at));
    }
    set.scenery.Append(tub);
    Build("Pit Floor").Tag("Ground").At(Vec3(0, kPitFloorY - 0.5f, 0)).Add<BoxCollider>()._size =
        Vec3(200, 1, 200);
    // Whoever drops into the ball pit is out, also on top of one who is there already.
    set::Box("Ball Pit", Vec3(0, kPitFloorY + 2.5f, 0), Vec3(tubX * 2 + 2, 5, kGapHalf * 2 + 2),
             true)
        .gameObject()
        .AddComponent<Game::PlatformKill>();
}

// Over the gap: a trigger on each side that a falling contestant drops through. The opponents'
// one is tagged "Tool": every opponent who drops into it is down.
void BuildGapTriggers() {
    for (float side : {-1.0f, 1.0f}) {
        auto& box = set::Box(side > 0 ? "Opponents' Drop" : "Players' Drop",
                             Vec3(0, -6, side * kGapHalf * 0.5f),
                             Vec3(kPlatformWidth + 4, 9, kGapHalf), true);
        if (side > 0) box.gameObject().SetTag("Tool");
    }
}

// The rope: a thick striped line at hand height with a red ribbon tied at its middle, carried
// with everyone on it by the rope root.
void BuildRope(Transform& root) {
    MeshData rope;
    const float half = StandDistance(kTeam - 1) + 1.2f;
    const float piece = 0.8f;
    int n = 0;
    for (float z = -half; z < half; z += piece)
        rope.Append(
            kit::Cylinder(
                0.06f, piece,
                n++ % 2 ? pal::Tint(pal::kTangerine, 0.35f) : pal::Tint(pal::kSunflower, 0.2f), 6),
            Pose(Vec3(0, kRopeHeight, z + piece * 0.5f), Vec3(90, 0, 0)));
    for (float end : {-half, half})
        rope.Append(kit::Sphere(0.12f, pal::Tint(pal::kTangerine, 0.2f), 8, 4),
                    Pose(Vec3(0, kRopeHeight, end)));
    // The middle ribbon: a knot and two tails hanging down.
    rope.Append(kit::Sphere(0.11f, pal::Of(pal::kTomato), 10, 6), Pose(Vec3(0, kRopeHeight, 0)));
    const Vec2 tail[] = {{-0.09f, 0}, {0.09f, 0}, {0.16f, -0.55f}, {0, -0.45f}, {-0.16f, -0.55f}};
    for (float lean : {-14.0f, 14.0f})
        rope.Append(kit::Extrude(tail, 0.02f, pal::Of(pal::kTomato)),
                    Pose(Vec3(0, kRopeHeight - 0.05f, 0), Vec3(0, 90, lean)));
    set::Show("Rope", std::move(rope), &root);
}

// The landmark: a gantry of two striped towers either side of the gap, a bar across with a
// chequered centre board, and a great arrow on each face pointing at the drop.
void BuildGantry(SetMeshes& set) {
    MeshData g;
    const float x = kPlatformWidth * 0.5f + 1.6f;
    const float height = 9;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 5; ++i)
            g.Append(kit::BevelledBox(Vec3(1.1f, 1.76f, 1.1f), 0.12f,
                                      i % 2 ? pal::Of(pal::kCream) : pal::Of(pal::kGrape), 1),
                     Pose(Vec3(side * x, static_cast<float>(i) * 1.8f + 0.88f, 0)));
        g.Append(kit::Sphere(0.8f, pal::Of(pal::kSunflower), 10, 6),
                 Pose(Vec3(side * x, height + 0.9f, 0)));
        // A column down to the pit, so that the towers stand on something.
        g.Append(kit::Cylinder(0.4f, kPitDepth, pal::Tint(pal::kGrape, -0.2f), 10),
                 Pose(Vec3(side * x, -kPitDepth * 0.5f, 0)));
    }
    g.Append(kit::BevelledBox(Vec3(x * 2 + 1, 0.7f, 0.7f), 0.15f, pal::Of(pal::kTangerine), 1),
             Pose(Vec3(0, height - 0.2f, 0)));
    // The centre board: checks of ink and cream, framed in sunflower.
    g.Append(kit::BevelledBox(Vec3(3.4f, 2.2f, 0.3f), 0.1f, pal::Of(pal::kSunflower), 1),
             Pose(Vec3(0, height - 1.9f, 0)));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            for (float face : {-1.0f, 1.0f})
                g.Append(kit::Plane(Vec2(0.48f),
                                    (i + j) % 2 ? pal::Of(pal::kInk) : pal::Of(pal::kCream)),
                         Pose(Vec3(-1.25f + i * 0.5f, height - 1.4f - j * 0.5f, face * 0.16f),
                              Vec3(face * 90, 0, 0)));
    // Arrows down at the drop on both faces, so that the gap explains itself from either side.
    const Vec2 arrow[] = {{-0.35f, 0.6f}, {0.35f, 0.6f}, {0.35f, 0}, {0.7f, 0},
                          {0, -0.7f},     {-0.7f, 0},    {-0.35f, 0}};
    for (float face : {-1.0f, 1.0f})
        g.Append(kit::Extrude(arrow, 0.12f, pal::Of(pal::kTomato)),
                 Pose(Vec3(0, height - 3.8f, face * 0.2f)));
    set.props.Append(g);
}

// Flags at the back of each platform: cobalt for the player's team, tomato for the rivals.
void BuildTeamFlags(SetMeshes& set) {
    MeshData flags;
    const Vec2 pennant[] = {{0, 0}, {1.8f, -0.55f}, {0, -1.1f}};
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t team = side < 0 ? pal::kCobalt : pal::kTomato;
        const float z = side * (kGapHalf + kPlatformLength - 0.8f);
        for (float x : {-kPlatformWidth * 0.5f + 0.6f, kPlatformWidth * 0.5f - 0.6f}) {
            flags.Append(kit::Cylinder(0.1f, 6, pal::Of(pal::kCream), 8), Pose(Vec3(x, 3, z)));
            flags.Append(kit::Sphere(0.2f, pal::Of(pal::kSunflower), 8, 4), Pose(Vec3(x, 6.1f, z)));
            flags.Append(kit::Extrude(pennant, 0.04f, pal::Of(team)),
                         Pose(Vec3(x, 5.9f, z), Vec3(0, x < 0 ? 90.0f : -90.0f, 0)));
        }
    }
    set.props.Append(flags);
}

// Bunting along both long sides of each platform, on short posts at the edge.
void BuildBunting(SetMeshes& set) {
    MeshData out;
    const uint32_t colours[] = {pal::kTomato, pal::kLime, pal::kSunflower, pal::kCobalt};
    const Vec2 triangle[] = {{-0.22f, 0}, {0.22f, 0}, {0, -0.45f}};
    const MeshData flag = kit::Extrude(triangle, 0.03f, Color(1));
    int n = 0;
    const float span = kPlatformLength / 3;
    for (float side : {-1.0f, 1.0f})
        for (float sx : {-1.0f, 1.0f}) {
            const float x = sx * (kPlatformWidth * 0.5f - 0.25f);
            for (int p = 0; p <= 3; ++p) {
                const float z = side * (kGapHalf + 0.8f + p * (span - 0.3f));
                out.Append(kit::Cylinder(0.07f, 2.6f, pal::Of(pal::kCream), 6),
                           Pose(Vec3(x, 1.3f, z)));
                if (p == 3) break;
                for (int i = 1; i < 9; ++i) {
                    const float t = static_cast<float>(i) / 9;
                    MeshData f = flag;
                    f.Paint(pal::Of(colours[n++ % 4]));
                    out.Append(f, Pose(Vec3(x, 2.5f - 0.7f * 4 * t * (1 - t),
                                            z + side * (span - 0.3f) * t),
                                       Vec3(0, 90, 0)));
                }
            }
        }
    set.props.Append(out);
}

// Stands of fans on scaffolds along both sides, level with the platforms.
void BuildStands(SetMeshes& set) {
    MeshData stands;
    for (float sx : {-1.0f, 1.0f}) {
        for (int tier = 0; tier < 3; ++tier) {
            const float x = sx * (kStandsX + tier * 1.6f);
            const float h = 0.7f + tier * 0.8f;
            const Color c = tier % 2 ? pal::Of(pal::kGrape) : pal::Tint(pal::kGrape, 0.3f);
            stands.Append(kit::BevelledBox(Vec3(1.7f, h, 50), 0.15f, c, 1),
                          Pose(Vec3(x, h * 0.5f - 1, 0)));
        }
        // The block they stand on, down to the pit floor, in bands like the platforms'.
        const uint32_t bands[] = {pal::kCream, pal::kGrape, pal::kSky, pal::kGrape, pal::kCream};
        for (int i = 0; i < 5; ++i) {
            const float h = (kPitDepth - 1) / 5;
            stands.Append(
                kit::BevelledBox(Vec3(5.2f, h, 50), 0, pal::Tint(bands[i], -0.05f * i)),
                Pose(Vec3(sx * (kStandsX + 1.6f), -1 - h * (static_cast<float>(i) + 0.5f), 0)));
        }
    }
    set.scenery.Append(stands);

    Random random(29);
    int n = 0;
    for (float sx : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier)
            for (float z = -23; z <= 23; z += 2.8f) {
                if (random.Chance(0.35f)) continue;
                const float y = 0.7f + tier * 0.8f - 1 + 0.5f;
                set::Fan(Vec3(sx * (kStandsX + tier * 1.6f), y, z + random.Range(-0.3f, 0.3f)),
                         sx * -90.0f, n++);
            }
}

// A ring of painted card hills all round, tall enough that no camera sees past it.
void BuildBackdrop(SetMeshes& set) {
    MeshData wall;
    const uint32_t colours[] = {pal::kSky, pal::kCobalt};
    for (int k = 0; k < 24; ++k) {
        const Mat4 at = Pose(Vec3(0, kPitFloorY, 0), Vec3(0, k * 15.0f, 0)) * Pose(Vec3(0, 0, 75));
        const float height = 44 + 6 * std::cos(static_cast<float>(k) * 1.3f);
        wall.Append(kit::BevelledBox(Vec3(20.5f, height, 1), 0, pal::Of(colours[k % 2])),
                    at * Pose(Vec3(0, height * 0.5f, 0)));
        wall.Append(kit::BevelledBox(Vec3(20.5f, 1, 1.2f), 0, pal::Of(pal::kSunflower)),
                    at * Pose(Vec3(0, height + 0.3f, 0)));
    }
    set.scenery.Append(wall);

    MeshData clouds;
    Random random(31);
    for (int i = 0; i < 5; ++i) {
        const float angle = random.Range(0.0f, 6.28f);
        const Vec3 c(std::sin(angle) * 60, random.Range(18.0f, 26.0f), std::cos(angle) * 60);
        for (int k = 0; k < 4; ++k)
            clouds.Append(kit::Sphere(1, pal::Of(pal::kCream), 8, 5),
                          Pose(c + Vec3(k * 2.6f - 3.9f, (k % 2) * 0.9f, 0), Vec3(0),
                               Vec3(2.6f + (k % 2), 1.8f + (k % 2) * 0.7f, 2)));
    }
    set.scenery.Append(clouds);
}

// The stand points: nine team-mates in the player's line (its place left free), then ten
// opponents facing them.
std::vector<Ref<Transform>> PlaceStandPoints() {
    ObjectBuilder root = Build("Stand Points");
    std::vector<Ref<Transform>> points;
    for (int k = 0; k < kTeam; ++k) {
        if (k == kPlayerPlace) continue;
        points.push_back(
            &root.Child("Team Stand").At(Vec3(kSide, 0, -StandDistance(k))).transform());
    }
    for (int k = 0; k < kTeam; ++k)
        points.push_back(&root.Child("Rival Stand")
                              .At(Vec3(kSide, 0, StandDistance(k)))
                              .Rotated(Vec3(0, 180, 0))
                              .transform());
    return points;
}

void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type) {
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/TugOfWar/" + name, [make, type] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = type;
        return config;
    });
}

Ref<DIderazodu::AudioConfig> Sound(const std::string& name) {
    return Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/TugOfWar/" + name);
}

}  // namespace

void RegisterTugOfWar(Assets& assets) {
    RegisterSound(assets, "Music", sounds::HeaveLoop, DIderazodu::AudioType::Music);
    RegisterSound(assets, "Tap", sounds::RopeTap, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Fall", sounds::GapWhistle, DIderazodu::AudioType::Sound);
    RegisterTugOfWarHud(assets);
}

void BuildTugOfWarScene(Scene&) {
    SetMeshes set;
    BuildPlatforms(set);
    BuildPit(set);
    BuildGapTriggers();
    BuildGantry(set);
    BuildTeamFlags(set);
    BuildBunting(set);
    BuildStands(set);
    BuildBackdrop(set);
    set::ShowInCells("Props", std::move(set.props));
    set::ShowInCells("Scenery", std::move(set.scenery))._castShadows = false;

    ObjectBuilder rope = Build("Rope Root");
    BuildRope(rope.transform());

    ObjectBuilder game = Build("TugOfWar");
    auto& master = game.Add<Game::TugOfWar_Master>();
    auto& gameplay = game.Add<Game::TugOfWar_Gameplay>();
    gameplay._prepareTime = 3;
    gameplay._gameTime = kGameTime;
    gameplay._charpos = &rope.transform();
    gameplay._voice = Sound("Music");
    gameplay._tap = Sound("Tap");
    gameplay._fall = Sound("Fall");
    auto& npcs = game.Add<Game::TugOfWar_AI_Manager>();
    npcs._prefab = Assets::Current().LoadTemplate(kNpcTemplate);
    npcs._count = kTeam * 2 - 1;
    npcs._charpos = &rope.transform();
    npcs._aiPosition = PlaceStandPoints();
    npcs._mirrorSide = kSide * 2;
    npcs._skins = ContestantLooks();
    npcs.gameplay = &gameplay;

    ArenaSetup setup;
    setup.hud = kTugOfWarHud;
    setup.booster = Game::BoosterType::Strength;
    setup.playerStart = Vec3(kSide, 0, -StandDistance(kPlayerPlace));
    setup.look.sky = pal::kSky;
    setup.look.ground = pal::kSunflower;
    setup.look.fogStart = 60;
    setup.look.fogEnd = 160;
    const Arena arena = BuildArena(setup, master);
    if (!arena.character) return;
    arena.character->transform().SetParent(&rope.transform(), true);
    // From high behind the player, to see down into the gap and along the rope.
    if (arena.player && arena.player->cameraManager())
        if (FreeLookCamera* orbit = arena.player->cameraManager()->_cineFreeLook.Get()) {
            orbit->_yAxis._value = kCameraRing;
            orbit->_lookAtOffset = kCameraLook;
        }
    arena.character->gameObject().AddComponent<Game::TugOfWar_Player>()._char = arena.character;
}

}  // namespace content
