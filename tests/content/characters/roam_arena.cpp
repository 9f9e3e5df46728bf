/*
 * Builds the arena from plain box colliders and a waypoint graph, paints it on request, and fills
 * it with NPCs. Colliders and painted meshes are separate objects laid out from the same
 * constants, so the arena plays alike with or without its dressing, and a change of shape has to
 * be made in both. The builders fill in the arena's pointers to the lava and the waypoints, and
 * SpawnRoamers then uses those waypoints as starting points. The pointers refer to objects owned
 * by the world and last no longer than they do.
 */
#include "tests/content/characters/roam_arena.h"

#include <fmt/format.h>

#include <string>

#include "content/characters/npc_template.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/ui/text.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/character.h"
#include "game/shell/game_constants.h"

namespace content::testing {

namespace {

namespace pal = palette;
using engine::Color;
using engine::MeshData;
using engine::Vec3;
namespace kit = engine::kit;

engine::Mat4 Place(Vec3 p, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1}) {
    return engine::Trs(p, engine::Euler(euler), scale);
}

// A solid box whose top face is at top.y, centred on top.xz; shown when a mesh is given.
engine::GameObject& Block(engine::World& world, const std::string& name, Vec3 top, Vec3 size) {
    engine::GameObject& g = world.CreateObject(name);
    // The transform is the box's centre, so it goes half the height below the wanted top: a top at
    // 0.7 with a height of 0.7 puts the centre at 0.35 and the base at 0.
    g.transform().SetPosition(top - Vec3{0, size.y * 0.5f, 0});
    g.AddComponent<engine::BoxCollider>()._size = size;
    return g;
}

// Makes an object with a mesh and no collider, so nothing drawn through here can be stood on or
// bumped into. The vertices carry world places already, and the object stays where it was created.
void Show(engine::World& world, const char* name, MeshData data,
          std::shared_ptr<engine::Material> material, bool shadows = true) {
    engine::MeshRenderer& r = world.CreateObject(name).AddComponent<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(std::move(data), name);
    r._materials = {std::move(material)};
    r._castShadows = shadows;
}

constexpr float H = RoamArena::kHalf;
constexpr float D = RoamArena::kDivider;
constexpr float P = RoamArena::kPitHalf;

void BuildGround(engine::World& world, RoamArena& arena) {
    // Two halves, the strip under the low wall, the lava strip, and the pit's floor.
    Block(world, "South", {0, 0, (-H - D) * 0.5f}, {2 * H + 2, 2, H - D});
    // With H = 13 and D = 0.6 this half is 12.4 m deep, from z = 0.6 to 13. It is 28 m wide, one
    // metre past the inner walls at each end, so that no gap opens under them.
    Block(world, "North", {0, 0, (H + D) * 0.5f}, {2 * H + 2, 2, H - D});
    Block(world, "WallStrip", {(-H - 1 - P) * 0.5f, 0, 0}, {H + 1 - P, 2, 2 * D});
    // Runs from x = 3 to 14 level with the floor, so what makes it deadly is the tag set on the
    // next line. The pointer is kept so that a test can tell this ground from the rest.
    arena.lava = &Block(world, "Lava", {(H + 1 + P) * 0.5f, 0, 0}, {H + 1 - P, 2, 2 * D});
    arena.lava->SetTag(std::string(Game::GameConstants::tagKill));
    // The pit is simply the gap left between the two strips, x from -3 to 3, with this floor 3 m
    // down.
    Block(world, "PitFloor", {0, -RoamArena::kPitDepth, 0}, {2 * P, 1, 2 * D});
    Block(world, "LowWall", {(-H - 1 - P) * 0.5f, RoamArena::kWallHeight, 0},
          {H + 1 - P, RoamArena::kWallHeight, 0.4f});
    // Walls round the arena, too tall to jump.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        // Even sides are at -13.5 and odd ones at 13.5; with walls 1 m thick the inner faces stand
        // at 13.
        const float at = (side % 2 ? 1 : -1) * (H + 0.5f);
        Block(world, "Edge", alongX ? Vec3{0, 3, at} : Vec3{at, 3, 0},
              alongX ? Vec3{2 * H + 2, 3, 1} : Vec3{1, 3, 2 * H + 2});
    }
}

// Six waypoints, three a side; the edges across the divider cross the wall, the pit and the
// lava.
void BuildWaypoints(engine::World& world, RoamArena& arena) {
    auto& manager = world.CreateObject("Waypoints").AddComponent<Game::AIWaypointManager>();
    const char* names[] = {"SW", "S", "SE", "NW", "N", "NE"};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& g = world.CreateObject(names[i], &manager.transform());
        // The first three go south and the rest north: i = 5 gives x = (2 - 1) * 8 = 8 and z = 7,
        // the north-east one. The columns at -8, 0 and 8 line up with the wall, the pit and the
        // lava.
        g.transform().SetPosition({(i % 3 - 1) * 8.0f, 0, (i < 3 ? -1 : 1) * 7.0f});
        auto& w = g.AddComponent<Game::AIWaypoint>();
        w.SetSize(4, 4);
        arena.waypoints.push_back(&w);
    }
    auto& wp = arena.waypoints;
    // Each crossing is one way (north over the wall and the lava, south over the pit), so that
    // no two roamers meet head on in the air.
    wp[0]->SetNext({wp[1], wp[3]});
    wp[1]->SetNext({wp[0], wp[2]});
    wp[2]->SetNext({wp[1], wp[5]});
    wp[3]->SetNext({wp[4]});
    // N has the one edge leading south, and NW and NE both lead back to it, so no waypoint is a
    // dead end and a roamer can go round for ever.
    wp[4]->SetNext({wp[3], wp[5], wp[1]});
    wp[5]->SetNext({wp[4]});
    // Called last, when the six children exist and their links are set.
    manager.Construct();
}

// Felt tiles in cream and sky, a sunflower wall, a tomato-lipped pit, glowing lava and striped
// bumpers round the edge.
void Dress(engine::World& world) {
    auto toon = engine::Material::Toon(Color(1), "RoamSet");
    MeshData floor;
    // A generator of its own with a fixed seed: the paint comes out the same each time, and
    // dressing the arena does not disturb the shared generator that places the roamers.
    engine::Random random(5);
    constexpr float kTile = 1.3f;
    // Tiles from the divider out to the walls on each side, so that both edges are whole.
    int row = 0;
    for (float side : {-1.0f, 1.0f})
        for (float z = D + kTile * 0.5f; z < H; z += kTile, ++row) {
            // 26 m at 1.3 m a tile gives 20 columns, the first centred at x = -12.35.
            int column = 0;
            for (float x = -H + kTile * 0.5f; x < H; x += kTile, ++column) {
                Color c = (row + column) % 2 ? pal::Of(pal::kCream) : pal::Tint(pal::kSky, 0.45f);
                // Up to 5% of white is mixed in, so that tiles of one colour are not quite
                // identical.
                c = glm::mix(c, Color(1), random.Range(0.0f, 0.05f));
                // Tiles are 0.06 m smaller than their spacing, and the grout laid 0.01 m below the
                // floor shows through the gaps.
                floor.Append(kit::Plane({kTile - 0.06f, kTile - 0.06f}, c),
                             Place({x, 0.001f, side * z}));
            }
        }
    // The grout under each half; the divider has its own paint, and the pit stays open.
    for (float side : {-1.0f, 1.0f})
        floor.Append(kit::Plane({2 * H, H - D}, pal::Tint(pal::kCobalt, 0.25f)),
                     Place({0, -0.01f, side * (H + D) * 0.5f}));
    Show(world, "Floor", std::move(floor), toon, false);

    MeshData divider;
    // 10 m, from the pit to the inner wall. The collider goes one metre further, under the edge
    // wall, where nothing needs drawing.
    const float wallLength = H - P;
    divider.Append(kit::BevelledBox({wallLength, RoamArena::kWallHeight, 0.4f}, 0.1f,
                                    pal::Of(pal::kSunflower), 2),
                   Place({(-H - P) * 0.5f, RoamArena::kWallHeight * 0.5f, 0}));
    divider.Append(kit::Plane({wallLength, 2 * D}, pal::Tint(pal::kSunflower, -0.2f)),
                   Place({(-H - P) * 0.5f, 0.002f, 0}));
    for (float side : {-1.0f, 1.0f}) {
        // Twelve bricks from x = -2.75 to 2.75. For the colour, (x + 3) * 2 gives 0.5, 1.5, 2.5
        // and so on, which cut down to 0, 1, 2; the half keeps rounding from flipping a stripe.
        for (float x = -P + 0.25f; x < P; x += 0.5f)
            divider.Append(
                kit::BevelledBox({0.48f, 0.12f, 0.2f}, 0.04f,
                                 static_cast<int>((x + P) * 2) % 2 ? pal::Of(pal::kTomato)
                                                                   : pal::Of(pal::kCream),
                                 1),
                Place({x, 0.06f, side * (D + 0.1f)}));
        // The lining stands a few centimetres inside the pit, so that its face does not share a
        // plane with the sides of the ground.
        divider.Append(kit::BevelledBox({2 * P, RoamArena::kPitDepth, 0.05f}, 0.01f,
                                        pal::Tint(pal::kInk, 0.2f), 1),
                       Place({0, -RoamArena::kPitDepth * 0.5f, side * (D - 0.03f)}));
    }
    for (float end : {-1.0f, 1.0f})
        divider.Append(kit::BevelledBox({0.05f, RoamArena::kPitDepth, 2 * D}, 0.01f,
                                        pal::Tint(pal::kInk, 0.2f), 1),
                       Place({end * (P - 0.03f), -RoamArena::kPitDepth * 0.5f, 0}));
    divider.Append(kit::Plane({2 * P, 2 * D}, pal::Of(pal::kInk)),
                   Place({0, -RoamArena::kPitDepth + 0.01f, 0}));
    Show(world, "Divider", std::move(divider), toon);

    MeshData lava;
    // Flattened blobs: a radius of 0.3 scaled by 0.5 and sunk 0.1 puts their tops 0.05 m above the
    // floor, as low bubbles in the lava sheet added below.
    for (float x = P + 0.4f; x < H; x += 0.8f)
        lava.Append(
            kit::Sphere(
                0.3f, random.Chance(0.5f) ? pal::Of(pal::kTangerine) : pal::Of(pal::kTomato), 8, 5),
            Place({x + random.Range(-0.2f, 0.2f), -0.1f, random.Range(-0.3f, 0.3f)}, Vec3{0},
                  {1.3f, 0.5f, 1.3f}));
    lava.Append(kit::Plane({H - P, 2 * D}, pal::Of(pal::kTomato)),
                Place({(H + P) * 0.5f, 0.003f, 0}));
    // Unlit, so the lava keeps its full colour in shadow and seems to glow.
    Show(world, "Lava", std::move(lava), engine::Material::Unlit(Color(1), "Lava"), false);

    MeshData bumpers;
    for (int side = 0; side < 4; ++side)
        for (float a = -H + 0.65f; a < H; a += 1.3f) {
            const bool stripe = static_cast<int>((a + H) / 1.3f) % 2;
            const Color c = stripe ? pal::Of(pal::kGrape) : pal::Of(pal::kCream);
            const Vec3 p = side < 2 ? Vec3{a, 0.6f, (side ? 1 : -1) * (H + 0.4f)}
                                    : Vec3{(side == 3 ? 1 : -1) * (H + 0.4f), 0.6f, a};
            // On the two sides that run along z the box is turned by 90 degrees, so its long side
            // follows the wall. Centred at 13.4 and 0.8 deep, its face is flush with the collider
            // at 13.
            bumpers.Append(kit::BevelledBox({1.26f, 1.2f, 0.8f}, 0.2f, c, 1),
                           Place(p, {0, side < 2 ? 0.0f : 90.0f, 0}));
        }
    Show(world, "Bumpers", std::move(bumpers), toon);
}

}  // namespace

RoamArena BuildRoamArena(engine::World& world, bool dress) {
    RoamArena arena;
    BuildGround(world, arena);
    BuildWaypoints(world, arena);
    if (dress) Dress(world);
    return arena;
}

std::vector<Roamer> SpawnRoamers(const RoamArena& arena, int count) {
    engine::Assets& assets = engine::Assets::Current();
    // The picture tool has registered the whole catalogue by now, but the roam test has not, so
    // the template is added here if it is missing.
    if (!assets.LoadTemplate(kNpcTemplate)) RegisterNpcTemplate(assets);
    const engine::Template& npc = *assets.LoadTemplate(kNpcTemplate);
    std::vector<Roamer> roamers;
    for (int i = 0; i < count; ++i) {
        // Waypoints are dealt out in turn: of 14 roamers SW and S get three and the others two.
        // The arena must have at least one waypoint, or the remainder would divide by zero.
        Game::AIWaypoint& w = *arena.waypoints[static_cast<size_t>(i) % arena.waypoints.size()];
        engine::GameObject& root = engine::Instantiate(npc, Vec3{0}, engine::Quat{1, 0, 0, 0});
        root.SetName("NPC " + std::to_string(i + 1));
        // The number is padded to three digits, so the first NPC wears 001; one without a label
        // goes unnumbered.
        if (engine::Text* number = root.GetComponentInChildren<Game::Character>()->charId.Get())
            number->SetText(fmt::format("{:03}", i + 1));
        Game::AI& ai = *root.GetComponent<Game::AI>();
        // The root is made at the origin; it is Revive that puts the character at a random spot of
        // its waypoint, facing any way.
        ai.character().Revive(w.GetRandomPosition(),
                              engine::Euler(0, engine::Random::Shared().Range(0.0f, 360.0f), 0));
        // Roaming is added after the revive, when the character already stands on its waypoint.
        auto& roam = root.AddComponent<Game::AIFollowWaypoint>();
        roamers.push_back({&root, &ai, &roam});
    }
    return roamers;
}

}  // namespace content::testing
