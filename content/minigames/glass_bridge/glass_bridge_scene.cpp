#include "content/minigames/glass_bridge/glass_bridge_scene.h"

#include <cmath>

#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/glass_bridge/glass_bridge_set.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/camera/free_look_camera.h"
#include "engine/core/random.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_glass.h"
#include "game/characters/platform_kill.h"
#include "game/characters/player.h"
#include "game/minigames/glass_bridge/bridge_part.h"
#include "game/minigames/glass_bridge/fall_detector.h"
#include "game/minigames/glass_bridge/glass_bridge_ai_manager.h"
#include "game/minigames/glass_bridge/glass_bridge_finish_check.h"
#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"
#include "game/minigames/glass_bridge/glass_bridge_master.h"
#include "game/minigames/glass_bridge/glass_bridge_player.h"

namespace content {

namespace {

using namespace engine;
using namespace glass_bridge;
using set::Pose;
namespace pal = palette;

constexpr float kDeckDepth = 1.2f;  // metres of deck under its walkable top

// The glowing green the hint booster paints on the safe panes: the preview's colour, brighter,
// and apart from the sunflower rims.
std::shared_ptr<Material> HintGlass() {
    static auto material = [] {
        auto m = Material::Toon(pal::Of(pal::kLime, 0.85f), "Hint Glass");
        m->blend = BlendMode::Transparent;
        m->cull = CullMode::Off;
        m->SetColor("_EmissionColor", pal::Tint(pal::kLime, 0.2f) * 0.6f);
        return m;
    }();
    return material;
}

// The glass a pane holds: it shatters into a dozen big splinters, so that the whole bridge can
// break at once within the frame's draw budget.
void BuildPaneGlass(GameObject& root) {
    props::BuildGlassPane(root);
    if (auto* breakable = root.GetComponent<Game::PlatformBreakable>()) {
        breakable->partsX = 3;
        breakable->partsY = 2;
    }
}

// A pane of the bridge: a glass tile sized to the rows, with its BridgePart.
void BuildPane(GameObject& root) {
    props::BuildGlassTile(root, true);
    if (auto* glass = root.GetComponent<Game::PlatformGlass>())
        glass->_prefab = Assets::Current().LoadTemplate(kGlassBridgePaneGlass);
    root.SetName("Bridge Pane");
    root.transform().SetLocalScale({kPaneWidth, kPaneLength, 1});
    auto& part = root.AddComponent<Game::BridgePart>();
    part.initialColor = props::GlassMaterial()->color();
    part.hitMaterial = HintGlass();
}

// Whoever falls through lives until the floor far below: the drop is the whole fall.
void FallToTheFloor(GameObject& contestant) {
    if (auto* fall = contestant.GetComponentInChildren<Game::CharacterFallDetector>())
        fall->_threshold = -kDropY + 10;
}

// A contestant of the bridge: the shared NPC, falling all the way down.
void BuildBridgeNpc(GameObject& root) {
    BuildNpc(root);
    FallToTheFloor(root);
}

// A deck on four legs that reach down to the floor, with a cream and grape chequered top.
void BuildDeck(const char* name, float nearZ, float farZ) {
    MeshData deck;
    const float length = farZ - nearZ;
    const float mid = (nearZ + farZ) * 0.5f;
    const float tile = 2;
    for (float z = nearZ; z < farZ - 0.01f; z += tile)
        for (float x = -kDeckWidth * 0.5f; x < kDeckWidth * 0.5f - 0.01f; x += tile) {
            const bool odd =
                (static_cast<int>(std::floor(x / tile)) + static_cast<int>(std::floor(z / tile))) %
                    2 !=
                0;
            deck.Append(kit::Plane(Vec2(tile - 0.08f),
                                   odd ? pal::Tint(pal::kGrape, 0.45f) : pal::Of(pal::kCream)),
                        Pose(Vec3(x + tile * 0.5f, 0.005f, z + tile * 0.5f)));
        }
    deck.Append(kit::BevelledBox(Vec3(kDeckWidth + 0.4f, kDeckDepth, length + 0.4f), 0.15f,
                                 pal::Tint(pal::kGrape, -0.2f), 1),
                Pose(Vec3(0, -kDeckDepth * 0.5f - 0.01f, mid)));
    // Four legs at the corners down to the floor, with sunflower collars: under the glass the
    // drop stays open to the floor.
    const float legHeight = -kDropY - kDeckDepth;
    for (float side : {-1.0f, 1.0f})
        for (float z : {nearZ + 1.2f, farZ - 1.2f}) {
            const float x = side * (kDeckWidth * 0.5f - 1.2f);
            deck.Append(
                kit::BevelledBox(Vec3(1.4f, legHeight, 1.4f), 0.25f, pal::Of(pal::kCobalt), 1),
                Pose(Vec3(x, kDropY + legHeight * 0.5f, z)));
            for (float y = -5; y > kDropY; y -= 10)
                deck.Append(
                    kit::BevelledBox(Vec3(1.8f, 0.5f, 1.8f), 0.15f, pal::Of(pal::kSunflower), 1),
                    Pose(Vec3(x, y, z)));
        }
    // A low rail round three sides, the bridge side open.
    const float railZ = nearZ < kFirstRowZ ? nearZ : farZ;
    for (float side : {-1.0f, 1.0f})
        deck.Append(kit::BevelledBox(Vec3(0.3f, 0.8f, length), 0.1f, pal::Of(pal::kTangerine), 1),
                    Pose(Vec3(side * (kDeckWidth * 0.5f - 0.15f), 0.4f, mid)));
    deck.Append(kit::BevelledBox(Vec3(kDeckWidth, 0.8f, 0.3f), 0.1f, pal::Of(pal::kTangerine), 1),
                Pose(Vec3(0, 0.4f, railZ)));
    set::Show(name, std::move(deck));
    set::Box(std::string(name) + " Collider", Vec3(0, -kDeckDepth * 0.5f, mid),
             Vec3(kDeckWidth, kDeckDepth, length))
        .gameObject()
        .SetTag("Ground");
    for (float side : {-1.0f, 1.0f})
        set::Box("Rail", Vec3(side * (kDeckWidth * 0.5f - 0.15f), 1.5f, mid),
                 Vec3(0.3f, 3, length));
    set::Box("Rail", Vec3(0, 1.5f, railZ), Vec3(kDeckWidth, 3, 0.3f));
}

// The bridge's frame: two steel beams under each line, with cross ties at each pane's ends. The
// lines stand apart, so that the air between them reads as part of the drop.
void BuildFrame() {
    MeshData frame;
    const float from = kStartEdgeZ, to = EndEdgeZ();
    for (float side : {-1.0f, 1.0f}) {
        for (float edge : {-1.0f, 1.0f})
            frame.Append(kit::BevelledBox(Vec3(0.22f, 0.3f, to - from), 0.05f,
                                          pal::Tint(pal::kInk, 0.3f), 1),
                         Pose(Vec3(side * kLineX + edge * (kPaneWidth * 0.5f - 0.15f), -0.3f,
                                   (from + to) * 0.5f)));
        for (int i = 0; i < kRows; ++i)
            for (float dz : {-kPaneLength * 0.5f, kPaneLength * 0.5f})
                frame.Append(
                    kit::Cylinder(0.07f, kPaneWidth + 0.1f, pal::Of(pal::kSunflower), 6),
                    Pose(Vec3(side * kLineX, -0.2f, kFirstRowZ + 4.0f * i + dz), Vec3(0, 0, 90)));
    }
    set::Show("Bridge Frame", std::move(frame));
}

// The start wall: a striped board across the start deck that drops away when play starts.
Transform& BuildWall() {
    MeshData wall;
    for (int i = 0; i < 8; ++i)
        wall.Append(kit::BevelledBox(Vec3(kDeckWidth / 8 - 0.04f, 2.4f, 0.3f), 0.08f,
                                     i % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream), 1),
                    Pose(Vec3(-kDeckWidth * 0.5f + (i + 0.5f) * kDeckWidth / 8, 1.2f, 0)));
    ObjectBuilder root = Build("Start Wall").At(Vec3(0, 0, kWallZ));
    set::Show("Wall", std::move(wall), &root.transform());
    set::Box("Wall Collider", Vec3(0, 1.5f, 0), Vec3(kDeckWidth, 3, 0.4f), false,
             &root.transform());
    return root.transform();
}

// The floor far below: big felt checks of tomato and cream, and a fall zone above it.
void BuildDrop() {
    MeshData floor;
    const float tile = 6;
    for (float z = -40; z < 90; z += tile)
        for (float x = -48; x < 48; x += tile) {
            const bool odd =
                (static_cast<int>(std::floor(x / tile)) + static_cast<int>(std::floor(z / tile))) %
                    2 !=
                0;
            floor.Append(kit::Plane(Vec2(tile - 0.2f), odd ? pal::Tint(pal::kTomato, 0.2f)
                                                           : pal::Tint(pal::kCream, -0.05f)),
                         Pose(Vec3(x + tile * 0.5f, kDropY, z + tile * 0.5f)));
        }
    floor.Append(kit::Plane(Vec2(200, 240), pal::Tint(pal::kTomato, -0.3f)),
                 Pose(Vec3(0, kDropY - 0.02f, 25)));
    set::Show("Drop Floor", std::move(floor))._castShadows = false;
    GameObject& ground =
        set::Box("Drop Floor Collider", Vec3(0, kDropY - 0.5f, 25), Vec3(200, 1, 240)).gameObject();
    ground.SetTag("Ground");
    ground.AddComponent<Game::PlatformKill>();
    set::Box("Fall Zone", Vec3(0, kFallZoneY, (kStartEdgeZ + EndEdgeZ()) * 0.5f),
             Vec3(kDeckWidth, 2, EndEdgeZ() - kStartEdgeZ + 4), true)
        .gameObject()
        .AddComponent<Game::FallDetector>();
}

// The landmark: a sunflower arch over the end deck with a grape banner, and flags on poles.
void BuildArch() {
    MeshData arch;
    const float z = EndEdgeZ() + 6;
    for (float side : {-1.0f, 1.0f}) {
        arch.Append(kit::Cylinder(0.45f, 7, pal::Of(pal::kSunflower), 16),
                    Pose(Vec3(side * (kDeckWidth * 0.5f - 0.8f), 3.5f, z)));
        arch.Append(kit::Sphere(0.7f, pal::Of(pal::kTomato), 14, 8),
                    Pose(Vec3(side * (kDeckWidth * 0.5f - 0.8f), 7.4f, z)));
    }
    arch.Append(
        kit::BevelledBox(Vec3(kDeckWidth - 1.6f, 1.6f, 0.4f), 0.3f, pal::Of(pal::kGrape), 1),
        Pose(Vec3(0, 6.2f, z)));
    for (int i = 0; i < 9; ++i)
        arch.Append(kit::Sphere(0.22f, pal::Of(i % 2 ? pal::kCream : pal::kSunflower), 8, 5),
                    Pose(Vec3(-4 + i, 6.2f, z - 0.25f)));
    // The finish line across the deck, a row of ink and cream checks: stepping over it wins.
    const float tile = kDeckWidth / 20;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 20; ++i)
            arch.Append(kit::Plane(Vec2(tile), pal::Of((i + row) % 2 ? pal::kInk : pal::kCream)),
                        Pose(Vec3(-kDeckWidth * 0.5f + (i + 0.5f) * tile, 0.012f,
                                  EndEdgeZ() + kFinishDepth + (row - 0.5f) * tile)));
    set::Show("Finish Arch", std::move(arch));
}

// Clouds drifting below and beside the bridge, so that the drop reads as height.
void BuildClouds() {
    MeshData clouds;
    Random random(23);
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vec3 c(side * random.Range(12.0f, 45.0f), random.Range(-22.0f, 12.0f),
                     random.Range(-20.0f, 80.0f));
        for (int k = 0; k < 4; ++k)
            clouds.Append(kit::Sphere(1, pal::Of(pal::kCream), 8, 5),
                          Pose(c + Vec3(k * 2.4f - 3.6f, (k % 2) * 0.8f, 0), Vec3(0),
                               Vec3(2.4f + (k % 2), 1.6f + (k % 2) * 0.6f, 2)));
    }
    set::Show("Clouds", std::move(clouds))._castShadows = false;
}

}  // namespace

void RegisterGlassBridge(Assets& assets) {
    assets.RegisterTemplate(kGlassBridgePaneGlass, Template{"Pane", BuildPaneGlass});
    assets.RegisterTemplate(kGlassBridgePane, Template{"Bridge Pane", BuildPane});
    assets.RegisterTemplate(kGlassBridgeNpc, Template{"NPC", BuildBridgeNpc});
    RegisterGlassBridgeHud(assets);
}

void BuildGlassBridgeScene(Scene&) {
    BuildDeck("Start Deck", kStartBackZ, kStartEdgeZ);
    BuildDeck("End Deck", EndEdgeZ(), EndEdgeZ() + kEndDeckLength);
    BuildFrame();
    Transform& wall = BuildWall();
    BuildDrop();
    BuildArch();
    BuildClouds();

    ObjectBuilder lines = Build("Bridge");
    Transform& line1 = lines.Child("Line 1").At(Vec3(-kLineX, 0, kFirstRowZ)).transform();
    Transform& line2 = lines.Child("Line 2").At(Vec3(kLineX, 0, kFirstRowZ)).transform();
    ObjectBuilder stop = Build("Stop Position").At(Vec3(0, 0, EndEdgeZ() + 2));
    stop.Child("Look").At(Vec3(0, 1.5f, 6));
    stop.Child("NPC End").At(Vec3(0, 0, 6));
    set::Box("Finish", Vec3(0, 1.5f, EndEdgeZ() + kFinishDepth * 0.5f),
             Vec3(kDeckWidth, 3, kFinishDepth), true)
        .gameObject()
        .AddComponent<Game::GlassBridge_FinishCheck>();
    ObjectBuilder start = Build("Start Position").At(Vec3(0, 0, kPlayerStartZ));

    ObjectBuilder game = Build("GlassBridge");
    auto& master = game.Add<Game::GlassBridge_Master>();
    auto& gameplay = game.Add<Game::GlassBridge_Gameplay>();
    gameplay._prepareTime = kPrepareTime;
    gameplay._gameTime = kGameTime;
    gameplay._step = kRows;
    gameplay._startPosition = &start.transform();
    gameplay.stopPosition = &stop.transform();
    gameplay._wall = &wall;
    gameplay._stepPrefab = Assets::Current().LoadTemplate(kGlassBridgePane);
    gameplay._line1 = &line1;
    gameplay._line2 = &line2;
    auto& npcs = game.Add<Game::GlassBridge_AI_Manager>();
    npcs._prefab = Assets::Current().LoadTemplate(kGlassBridgeNpc);
    npcs._count = kContestants;
    npcs._randomPositionRadius = kSpawnRadius;
    npcs._skins = ContestantLooks();

    ArenaSetup setup;
    setup.hud = kGlassBridgeHud;
    setup.booster = Game::BoosterType::Hint;
    setup.playerStart = Vec3(0, 0, kPlayerStartZ);
    setup.look.sky = pal::kSky;
    setup.look.ground = pal::kGrape;
    setup.look.fogStart = 60;
    setup.look.fogEnd = 200;
    const Arena arena = BuildArena(setup, master);
    if (!arena.character || !arena.player) return;
    FallToTheFloor(arena.character->gameObject());
    // A follow camera higher than elsewhere looks down on the rows: the preview reads from the
    // start, and each gap shows before the jump.
    if (auto* orbit = arena.player->cameraManager()->freeLook()) {
        orbit->_rigs = {{{9, 6}, {6, 9}, {2, 6.5f}}};
        orbit->_lookAtOffset = {0, 3.2f, 0};
    }
    // At the end the player turns back to the bridge, and the win camera looks at it from there.
    if (auto* fly = arena.player->cameraManager()->cameraTutorial())
        fly->_endCamPosition = &Build("Result View").At(Vec3(0, 3, EndEdgeZ() - 10)).transform();
    auto& rules = arena.player->gameObject().AddComponent<Game::GlassBridge_Player>();
    rules.gameplay = &gameplay;
    gameplay._player = &rules;
    gameplay._cameraManager = arena.player->cameraManager();
}

}  // namespace content
