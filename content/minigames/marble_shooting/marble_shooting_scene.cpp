/*
 * Builds the marbles yard in code and registers the sounds, marble template and HUD it needs.
 * Registration has to come first, because the scene loads the template and the sound configs by
 * the names given there. The builder lays out meshes and colliders from the shared measures,
 * places the opponent, watchers and guard, and wires them into the gameplay component before the
 * arena supplies the player. What is drawn and what stops a marble are mostly separate: merged
 * meshes for show, plain boxes for contact. Of the yard's parts just the dish collides with its
 * drawn surface.
 */
#include "content/minigames/marble_shooting/marble_shooting_scene.h"

#include <cmath>
#include <string>

#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/marble_shooting/marble_shooting_hud.h"
#include "content/minigames/marble_shooting/marble_shooting_models.h"
#include "content/minigames/marble_shooting/marble_shooting_set.h"
#include "content/minigames/marble_shooting/marble_shooting_sounds.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai.h"
#include "game/characters/ai_guar.h"
#include "game/characters/character.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/minigames/marble_shooting/marble_shooting_gameplay.h"
#include "game/minigames/marble_shooting/marble_shooting_marble.h"
#include "game/minigames/marble_shooting/marble_shooting_master.h"
#include "game/minigames/marble_shooting/marble_shooting_player.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_audio.h"

namespace content {

namespace {

using namespace engine;
using namespace marbles;
using set::Pose;
namespace pal = palette;

constexpr float kTile = 0.8f;         // metres a floor tile
constexpr float kWallHeight = 0.55f;  // metres: the bumpers round the yard
constexpr float kWallThickness = 0.4f;
constexpr float kLip = -kDishDepth;
constexpr float kGroundsHalfWidth = 20;  // metres: the lawn out to the picket fence
constexpr float kGroundsBack = -16;
constexpr float kGroundsFront = 24;
constexpr float kBottom = -kDishDepth - kCupDepth;

// One instance serves the dish, the floor slabs and the lawn, so a marble meets the same surface
// on all of them and a change here alters all three.
std::shared_ptr<const PhysicsMaterial> FloorSurface() {
    static const auto s = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.2f});
    return s;
}
std::shared_ptr<const PhysicsMaterial> BumperSurface() {
    static const auto s = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.3f, 0.55f});
    return s;
}
std::shared_ptr<const PhysicsMaterial> MarbleSurface() {
    static const auto s = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.3f});
    return s;
}

// Copies the triangles instead of taking them, because BuildYard still has to show the same mesh.
// It must be called before that mesh is moved into set::Show.
std::shared_ptr<const CollisionMesh> DishCollision(const MeshData& dish) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = dish.positions;
    mesh->indices = dish.indices;
    return mesh;
}

// Sunflower and cream checks over the yard, leaving the dish's square to the dish.
MeshData YardFloor() {
    MeshData floor;
    // The grid is laid from the dish's centre, so that its square takes whole tiles; the tiles at
    // the walls are cut to fit.
    const int x0 = static_cast<int>(std::floor(-kYardHalfWidth / kTile));
    // Rounding outward covers the whole yard: 3.6 / 0.8 is 4.5, so ix runs from -5 to 4, and iz
    // likewise from -10 to 11.
    const int x1 = static_cast<int>(std::ceil(kYardHalfWidth / kTile));
    const int z0 = static_cast<int>(std::floor(kYardBack / kTile));
    const int z1 = static_cast<int>(std::ceil(kYardFront / kTile));
    for (int iz = z0; iz < z1; ++iz)
        for (int ix = x0; ix < x1; ++ix) {
            // Clamping trims the tiles at the walls: ix = -5 would start at x = -4, is cut to -3.6
            // and ends at -3.2, which leaves a strip 0.4 wide.
            const Vec2 lo(std::max(ix * kTile, -kYardHalfWidth), std::max(iz * kTile, kYardBack));
            const Vec2 hi(std::min((ix + 1) * kTile, kYardHalfWidth),
                          std::min((iz + 1) * kTile, kYardFront));
            const Vec2 centre = (lo + hi) * 0.5f;
            // The y of this Vec2 holds z. The dish reaches 1.6, two tiles, to each side, so tiles
            // centred at 0.4 and 1.2 are skipped and those at 2.0 stay.
            if (std::abs(centre.x) < kDishRadius && std::abs(centre.y) < kDishRadius) continue;
            // The remainder of a negative odd sum is -1 in C++, so the test is against 0: ix + iz
            // = -3 still counts as odd.
            const bool odd = (ix + iz) % 2 != 0;
            floor.Append(
                kit::Plane(hi - lo, odd ? pal::Tint(pal::kSunflower, 0.25f) : pal::Of(pal::kCream)),
                Pose(Vec3(centre.x, 0, centre.y)));
        }
    // Throwing lines in front of each side's spot.
    for (float z : {kPlayerMarble.z + 0.45f, kOtherMarble.z - 0.45f})
        floor.Append(kit::Plane(Vec2(1.6f, 0.12f), pal::Of(pal::kCobalt)),
                     Pose(Vec3(0, 0.005f, z)));
    return floor;
}

// The box for the hole works out at y = -0.7 to -0.356 and 0.585 wide. Its half diagonal, about
// 0.41, is less than the cup's radius of 0.45, so its corners stay inside the hole.
void BuildYard(Transform& yard) {
    set::Show("Floor", YardFloor(), &yard)._castShadows = false;
    MeshData dish = DishMesh();
    auto collision = DishCollision(dish);
    MeshRenderer& look = set::Show("Dish", std::move(dish), &yard);
    look._castShadows = false;
    auto& surface = look.gameObject().AddComponent<MeshCollider>();
    surface._mesh = collision;
    surface._material = FloorSurface();
    look.gameObject().SetTag("Ground");
    // The rim of the hole, a ring to aim at.
    MeshData rim = kit::Torus(kCupRadius + 0.03f, 0.035f, pal::Of(pal::kSunflower), 40, 6);
    set::Show("Rim", std::move(rim), &yard, Vec3(0, kLip + 0.01f, 0))._castShadows = false;

    // The floor round the dish's square, in four slabs.
    const float s = kDishRadius, w = kYardHalfWidth;
    const float length = kYardFront - kYardBack, mid = (kYardFront + kYardBack) * 0.5f;
    // Each slab is 1 thick and centred at y = -0.5, which puts its top at y = 0, level with the
    // tiles.
    auto slab = [&](Vec3 centre, Vec3 size) {
        BoxCollider& box = set::Box("Ground", centre, size, false, &yard);
        box._material = FloorSurface();
        box.gameObject().SetTag("Ground");
    };
    slab(Vec3(-(w + s) * 0.5f, -0.5f, mid), Vec3(w - s, 1, length));
    slab(Vec3((w + s) * 0.5f, -0.5f, mid), Vec3(w - s, 1, length));
    // The side slabs take the full length, so the end ones fill just the 3.2 wide strip between
    // them, from z = -7.4 to -1.6 and from 1.6 to 9. A slab across the dish's square would roof
    // over the hollow.
    slab(Vec3(0, -0.5f, (kYardBack - s) * 0.5f), Vec3(2 * s, 1, -s - kYardBack));
    slab(Vec3(0, -0.5f, (kYardFront + s) * 0.5f), Vec3(2 * s, 1, kYardFront - s));

    // The hole itself: a marble counts once it has sunk past its radius below the lip.
    set::Box("Hole", Vec3(0, (kBottom + kLip - kMarbleRadius * 1.2f) * 0.5f, 0),
             Vec3(kCupRadius * 1.3f, kLip - kMarbleRadius * 1.2f - kBottom, kCupRadius * 1.3f),
             true, &yard)
        .gameObject()
        .SetTag("Tool");
}

// Padded bumpers round the yard, cobalt with cream caps, that send a marble back and take its
// speed.
void BuildBumpers(Transform& yard) {
    MeshData out;
    const float w = kYardHalfWidth, t = kWallThickness;
    const float length = kYardFront - kYardBack, mid = (kYardFront + kYardBack) * 0.5f;
    struct Side {
        Vec3 centre, size;
    };
    // The long sides run 0.4 past the yard at each end to fill the corners, 16.4 + 0.8 = 17.2 in
    // all. The end walls keep to the yard's width of 7.2 and so meet them without overlapping.
    const Side sides[] = {
        {{-w - t * 0.5f, kWallHeight * 0.5f, mid}, {t, kWallHeight, length + 2 * t}},
        {{w + t * 0.5f, kWallHeight * 0.5f, mid}, {t, kWallHeight, length + 2 * t}},
        {{0, kWallHeight * 0.5f, kYardBack - t * 0.5f}, {2 * w, kWallHeight, t}},
        {{0, kWallHeight * 0.5f, kYardFront + t * 0.5f}, {2 * w, kWallHeight, t}}};
    for (const Side& side : sides) {
        out.Append(kit::BevelledBox(side.size, 0.1f, pal::Of(pal::kCobalt), 2), Pose(side.centre));
        out.Append(kit::BevelledBox(Vec3(side.size.x + 0.04f, 0.12f, side.size.z + 0.04f), 0.05f,
                                    pal::Of(pal::kCream), 1),
                   Pose(side.centre + Vec3(0, kWallHeight * 0.5f, 0)));
        // The collider is 0.5 taller than the padding and raised by half of that, so it still
        // starts at the floor but reaches y = 1.05. A marble that hops a little over the cap is
        // turned back too.
        BoxCollider& box = set::Box("Bumper", side.centre + Vec3(0, 0.25f, 0),
                                    side.size + Vec3(0, 0.5f, 0), false, &yard);
        box._material = BumperSurface();
    }
    // Cream stripes down the side bumpers, so that the eye reads their length.
    for (float sx : {-1.0f, 1.0f})
        for (float z = kYardBack + 0.6f; z < kYardFront; z += 1.2f)
            out.Append(kit::BevelledBox(Vec3(t + 0.02f, kWallHeight * 0.8f, 0.16f), 0.03f,
                                        pal::Of(pal::kCream), 1),
                       Pose(Vec3(sx * (w + t * 0.5f), kWallHeight * 0.45f, z)));
    // The stripes are 0.02 thicker than the wall, so they stand 0.01 proud of each face and don't
    // flicker against it.
    set::Show("Bumpers", std::move(out), &yard);
}

// A flat frame of a width round a rectangle of the ground (x, z), just below the yard's floor.
void Frame(MeshData& out, Vec2 lo, Vec2 hi, float width, Color c) {
    const float y = -0.01f;
    // Here a must be the lower corner in both x and z, since b - a becomes the plane's size.
    auto strip = [&](Vec2 a, Vec2 b) {
        out.Append(kit::Plane(b - a, c), Pose(Vec3((a.x + b.x) * 0.5f, y, (a.y + b.y) * 0.5f)));
    };
    // The first two strips run through the corners and the last two fit between them, so no ground
    // is drawn twice at the same height.
    strip(Vec2(lo.x - width, lo.y - width), Vec2(hi.x + width, lo.y));
    strip(Vec2(lo.x - width, hi.y), Vec2(hi.x + width, hi.y + width));
    strip(Vec2(lo.x - width, lo.y), Vec2(lo.x, hi.y));
    strip(Vec2(hi.x, lo.y), Vec2(hi.x + width, hi.y));
}

// Outside the yard: lawn, a path of cobbles, toy blocks, trees and a big wooden fence.
MeshData Grounds() {
    MeshData out;
    // A path round the yard and the lawn beyond, each a frame, so that nothing covers the dish.
    Frame(out, Vec2(-kYardHalfWidth, kYardBack), Vec2(kYardHalfWidth, kYardFront), 1.5f,
          pal::Tint(pal::kGrape, 0.25f));
    // Starts where the 1.5 wide path ends, so the two colours don't overlap, and runs on beyond
    // the picket fence.
    Frame(out, Vec2(-kYardHalfWidth - 1.5f, kYardBack - 1.5f),
          Vec2(kYardHalfWidth + 1.5f, kYardFront + 1.5f), 30, pal::Tint(pal::kLime, -0.1f));
    // The fixed seed gives the same layout on each run. Every draw moves the sequence on, so
    // adding or removing one shifts the blocks and trees that come after it.
    Random random(7);
    const uint32_t blocks[] = {pal::kTomato, pal::kCobalt, pal::kSunflower, pal::kGrape,
                               pal::kTangerine};
    // Stacks of big toy blocks along the far side and round the back.
    for (int i = 0; i < 14; ++i) {
        const float x = -13 + 2 * static_cast<float>(i) + random.Range(-0.3f, 0.3f);
        const float z = 17 + random.Range(-1.0f, 1.0f);
        // The cast drops the fraction: a draw of 0.7 gives one block and 2.5 gives three. Stopping
        // at 2.99 rules out a fourth.
        const int height = 1 + static_cast<int>(random.Range(0.0f, 2.99f));
        for (int k = 0; k < height; ++k)
            out.Append(kit::BevelledBox(Vec3(1.6f), 0.12f, pal::Of(blocks[(i + k) % 5]), 2),
                       Pose(Vec3(x, 0.8f + 1.6f * static_cast<float>(k), z),
                            Vec3(0, random.Range(-20.0f, 20.0f), 0)));
    }
    // Round trees.
    for (int i = 0; i < 16; ++i) {
        // Even trees go to -x and odd ones to +x. Their trunks stand at least 9.5 out, clear of
        // the benches, which end at 9.2.
        const float side = i % 2 ? 1.0f : -1.0f;
        const float x = side * (9.5f + random.Range(0.0f, 6.0f));
        const float z = -10 + 2.2f * static_cast<float>(i) + random.Range(-0.5f, 0.5f);
        const float h = random.Range(2.0f, 3.2f);
        out.Append(kit::Cylinder(0.18f, h, pal::Tint(pal::kTangerine, -0.45f), 8),
                   Pose(Vec3(x, h * 0.5f, z)));
        out.Append(kit::Sphere(random.Range(1.1f, 1.6f), pal::Tint(pal::kLime, -0.25f), 10, 7),
                   Pose(Vec3(x, h + 0.6f, z)));
    }
    // A picket fence round the grounds.
    for (float x = -kGroundsHalfWidth; x <= kGroundsHalfWidth; x += 0.7f)
        for (float z : {kGroundsBack, kGroundsFront})
            out.Append(kit::BevelledBox(Vec3(0.35f, 1.4f, 0.1f), 0, pal::Of(pal::kCream)),
                       Pose(Vec3(x, 0.7f, z)));
    for (float z = kGroundsBack; z <= kGroundsFront; z += 0.7f)
        for (float x : {-kGroundsHalfWidth, kGroundsHalfWidth})
            out.Append(kit::BevelledBox(Vec3(0.1f, 1.4f, 0.35f), 0, pal::Of(pal::kCream)),
                       Pose(Vec3(x, 0.7f, z)));
    return out;
}

// The landmark, over the opponent's end: a giant glass jar of marbles with a red lid.
MeshData MarbleJar() {
    MeshData out;
    const Vec3 at(0, 0, 12.5f);
    // Pairs of radius and height, from the middle of the base up the wall to the neck. Starting
    // and ending at radius 0 closes the jar at both ends. MarbleJarShadow repeats the profile and
    // the position, so change both together.
    const Vec2 jar[] = {{0, 0},       {2.1f, 0},    {2.4f, 0.4f}, {2.4f, 4.4f},
                        {1.8f, 5.1f}, {1.8f, 5.5f}, {0, 5.5f}};
    MeshData glass = kit::Lathe(jar, pal::Tint(pal::kSky, 0.65f), 28);
    out.Append(glass, Pose(at));
    out.Append(kit::Cylinder(2.0f, 0.6f, pal::Of(pal::kTomato), 28), Pose(at + Vec3(0, 5.8f, 0)));
    out.Append(kit::Torus(2.0f, 0.12f, pal::Tint(pal::kTomato, -0.2f), 28, 6),
               Pose(at + Vec3(0, 5.5f, 0)));
    // Marbles pressed against the front of the glass.
    Random random(3);
    const uint32_t colours[] = {pal::kCobalt, pal::kTomato, pal::kSunflower,
                                pal::kLime,   pal::kGrape,  pal::kTangerine};
    for (int k = 0; k < 26; ++k) {
        // The quarter turn aims the spread at -z, toward the yard: the angles run from -165 to -15
        // degrees, where the sine is negative throughout.
        const float a = glm::radians(random.Range(-75.0f, 75.0f)) - 3.14159265f * 0.5f;
        // Centres 2.05 out with a radius of 0.42 reach 2.47, just past the wall's 2.4, so the
        // marbles show in front of it. The highest top, 4.02, stays under the jar's shoulder at
        // 4.4.
        const float y = random.Range(0.5f, 3.6f);
        out.Append(kit::Sphere(0.42f, pal::Of(colours[k % 6]), 10, 6),
                   Pose(at + Vec3(std::cos(a) * 2.05f, y, std::sin(a) * 2.05f)));
    }
    // Its plinth.
    out.Append(kit::BevelledBox(Vec3(6, 0.6f, 6), 0.15f, pal::Of(pal::kSunflower), 2),
               Pose(at + Vec3(0, -0.05f, 0)));
    return out;
}

// What the jar's shadow needs: the glass, its lid and its plinth, without the marbles inside.
MeshData MarbleJarShadow() {
    MeshData out;
    const Vec3 at(0, 0, 12.5f);
    const Vec2 jar[] = {{0, 0},       {2.1f, 0},    {2.4f, 0.4f}, {2.4f, 4.4f},
                        {1.8f, 5.1f}, {1.8f, 5.5f}, {0, 5.5f}};
    out.Append(kit::Lathe(jar, Color(1), 14), Pose(at));
    out.Append(kit::Cylinder(2.0f, 0.6f, Color(1), 14), Pose(at + Vec3(0, 5.8f, 0)));
    out.Append(kit::BevelledBox(Vec3(6, 0.6f, 6), 0, Color(1), 0), Pose(at + Vec3(0, -0.05f, 0)));
    return out;
}

// Bunting on poles along both long sides.
MeshData Bunting() {
    MeshData out;
    const uint32_t flags[] = {pal::kTomato, pal::kSunflower, pal::kCobalt, pal::kLime};
    const Vec2 triangle[] = {{-0.22f, 0}, {0.22f, 0}, {0, -0.45f}};
    // Made once in white and copied for each flag, so that Paint colours the copy and leaves this
    // one as it was.
    const MeshData flag = kit::Extrude(triangle, 0.02f, Color(1));
    // Counts on over both sides instead of restarting: the second side begins at 30, and 30 % 4 =
    // 2 makes its first flag cobalt.
    int n = 0;
    for (float x : {-kYardHalfWidth - 1.4f, kYardHalfWidth + 1.4f}) {
        for (float z = kYardBack; z <= kYardFront + 0.1f; z += 5.2f) {
            out.Append(kit::Cylinder(0.07f, 3.4f, pal::Of(pal::kCream), 8), Pose(Vec3(x, 1.7f, z)));
            out.Append(kit::Sphere(0.14f, pal::Of(pal::kTomato), 8, 5), Pose(Vec3(x, 3.45f, z)));
        }
        for (int i = 0; i < 30; ++i) {
            const float t = static_cast<float>(i) / 30;
            const float z = kYardBack + (kYardFront - kYardBack) * t;
            // The sine passes through three half waves along the side and its absolute value makes
            // each one hang down, giving three swags. At i = 0 the flag hangs at y = 3.3, and at i
            // = 5 it is lowest, at 2.85.
            const float sag = 0.45f * std::abs(std::sin(t * 3.14159265f * 3));
            MeshData f = flag;
            f.Paint(pal::Of(flags[n++ % 4]));
            out.Append(f, Pose(Vec3(x, 3.3f - sag, z), Vec3(0, 90, 0)));
        }
    }
    return out;
}

// Benches beside the yard for the watching contestants.
MeshData Benches() {
    MeshData out;
    for (float sx : {-1.0f, 1.0f}) {
        // The front row's top is at y = 0.5, the height at which PlaceWatchers sets its figures,
        // so the two have to change together.
        const float x = sx * (kYardHalfWidth + 3.2f);
        out.Append(kit::BevelledBox(Vec3(1.6f, 0.5f, 11), 0.08f, pal::Of(pal::kTangerine), 1),
                   Pose(Vec3(x, 0.25f, 1)));
        out.Append(
            kit::BevelledBox(Vec3(1.6f, 1.0f, 11), 0.08f, pal::Tint(pal::kTangerine, 0.3f), 1),
            Pose(Vec3(x + sx * 1.6f, 0.5f, 1)));
    }
    return out;
}

// The grounds catch a marble thrown over the bumpers: the lawn is solid out to the picket fence,
// and the fence holds it in up to well above any throw's height.
void FenceTheGrounds() {
    constexpr float kHigh = 40;  // metres
    const float mid = (kGroundsFront + kGroundsBack) * 0.5f;
    const float length = kGroundsFront - kGroundsBack;
    // The lawn in four slabs round the yard, whose own floor and dish lie within.
    auto lawn = [](Vec2 lo, Vec2 hi) {
        // The corners are in x and z, with lo the smaller in both. The slab's top comes to y =
        // -0.05, a little under the yard's floor.
        BoxCollider& box =
            set::Box("Lawn", Vec3((lo.x + hi.x) * 0.5f, -0.55f, (lo.y + hi.y) * 0.5f),
                     Vec3(hi.x - lo.x, 1, hi.y - lo.y));
        box._material = FloorSurface();
        box.gameObject().SetTag("Ground");
    };
    // The lawn begins at the bumpers' outer faces, x = 4 either side and z = -7.8 and 9.4, so it
    // doesn't run into the yard's own colliders.
    const float w = kYardHalfWidth + kWallThickness;
    const float back = kYardBack - kWallThickness, front = kYardFront + kWallThickness;
    lawn({-kGroundsHalfWidth, kGroundsBack}, {kGroundsHalfWidth, back});
    lawn({-kGroundsHalfWidth, front}, {kGroundsHalfWidth, kGroundsFront});
    lawn({-kGroundsHalfWidth, back}, {-w, front});
    lawn({w, back}, {kGroundsHalfWidth, front});
    // Each wall is 1 thick and set half of that outward, so its inner face lies on the picket line
    // and the lawn runs right up to it.
    set::Box("Fence", Vec3(0, kHigh * 0.5f, kGroundsBack - 0.5f),
             Vec3(2 * kGroundsHalfWidth, kHigh, 1));
    set::Box("Fence", Vec3(0, kHigh * 0.5f, kGroundsFront + 0.5f),
             Vec3(2 * kGroundsHalfWidth, kHigh, 1));
    set::Box("Fence", Vec3(-kGroundsHalfWidth - 0.5f, kHigh * 0.5f, mid), Vec3(1, kHigh, length));
    set::Box("Fence", Vec3(kGroundsHalfWidth + 0.5f, kHigh * 0.5f, mid), Vec3(1, kHigh, length));
}

void BuildDressing() {
    set::ShowInCells("Grounds", Grounds())._castShadows = false;
    FenceTheGrounds();
    // The shadow gets its own lighter mesh, with half as many sides round the glass and lid.
    set::Show("Marble Jar", MarbleJar())._shadowMesh =
        Mesh::Make(MarbleJarShadow(), "Marble Jar Shadow");
    set::Show("Bunting", Bunting())._castShadows = false;
    set::Show("Benches", Benches());
}

Game::AI& PlaceOpponent() {
    const Template* npc = Assets::Current().LoadTemplate(kNpcTemplate);
    GameObject& o = Instantiate(*npc);
    o.SetName("Opponent");
    auto* ai = o.GetComponent<Game::AI>();
    Game::Character& c = ai->character();
    // Placed before anything wakes: the motor takes its start from the transform.
    c.transform().SetPositionAndRotation(kOtherStand, Euler(Vec3(0, 180, 0)));
    // The remainder keeps the index inside a short list: with one or two looks it picks the first,
    // with more the third. An empty list, or a character without a renderer, keeps the look the
    // template gave it.
    const auto looks = ContestantLooks();
    if (!looks.empty())
        if (auto* r = c.rendererComp()) r->LoadSkin(*looks[2 % looks.size()]);
    return *ai;
}

// Contestants watching from the benches, turned toward the hole.
void PlaceWatchers() {
    const Template* npc = Assets::Current().LoadTemplate(kNpcTemplate);
    if (!npc) return;
    ObjectBuilder crowd = Build("Watchers");
    const auto looks = ContestantLooks();
    Random random(19);
    for (int k = 0; k < 6; ++k) {
        // The parity of k picks the side and k / 2 the place along it, so six watchers make three
        // pairs near z = -2, 0.6 and 3.2.
        const float sx = k % 2 ? 1.0f : -1.0f;
        const Vec3 at(sx * (kYardHalfWidth + 3.0f + random.Range(-0.2f, 0.2f)), 0.5f,
                      -2 + 2.6f * static_cast<float>(k / 2) + random.Range(-0.3f, 0.3f));
        GameObject& o = Instantiate(*npc, &crowd.transform());
        auto* ai = o.GetComponent<Game::AI>();
        if (!ai) continue;
        Game::Character& c = ai->character();
        // Yaw turns from +z toward +x, so atan2 takes x first, and the negated position points to
        // the hole at the origin. At x = 6.6, z = -2 it gives about -73 degrees.
        const float yaw = glm::degrees(std::atan2(-at.x, -at.z));
        c.transform().SetPositionAndRotation(at, Euler(Vec3(0, yaw, 0)));
        // Starting at index 3 steps past the opponent's 2. With seven or more looks no watcher
        // gets that index; with six, k = 5 wraps round to 8 % 6 = 2.
        if (!looks.empty())
            if (auto* r = c.rendererComp())
                r->LoadSkin(*looks[static_cast<size_t>(k + 3) % looks.size()]);
    }
}

// Behind and above the player's right shoulder, looking down the yard over the hole.
void BuildThrowCamera() {
    const Vec3 at(1.3f, 3.3f, -9.8f);
    const Vec3 look(0, 0, 1.0f);
    ObjectBuilder cam = Build("Throw Camera").At(at);
    cam.transform().SetRotation(LookRotation(glm::normalize(look - at)));
    auto& v = cam.Add<VirtualCamera>();
    v._priority = 5;
    v._lens.fieldOfView = 48;
}

std::shared_ptr<Material> MarbleMaterial(uint32_t colour, const char* name) {
    return Material::Toon(pal::Of(colour), name);
}

void BuildMarble(GameObject& root) {
    auto& body = root.AddComponent<Rigidbody>();
    body._mass = kMarbleMass;
    // Kinematic, so that a new marble stays where it is put instead of dropping from hand height.
    // It is marked as stopped below to match.
    body._isKinematic = true;
    body._drag = 0.5f;
    body._angularDrag = 0.9f;
    body._rollingFriction = 0.05f;
    // Checks the path between physics steps, so that a fast marble only 0.26 across can't skip
    // through a collider.
    body._collisionDetection = CollisionDetection::Continuous;
    body._interpolation = RigidbodyInterpolation::Interpolate;
    auto& sphere = root.AddComponent<SphereCollider>();
    sphere._radius = kMarbleRadius;
    sphere._material = MarbleSurface();
    auto& marble = root.AddComponent<Game::MarbleShooting_Marble>();
    marble.rb = &body;
    marble.hasStopped = true;
    marble._getPoint = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/MarbleShooting/Point");
    marble._hit = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/MarbleShooting/Clack");
    ObjectBuilder look = Build("Look", &root.transform());
    auto& r = look.Add<MeshRenderer>();
    // Made without a tint, so the colour comes from the material. Being static, it is built for
    // the first marble and shared by the rest.
    static const auto s_mesh = Mesh::Make(MarbleMesh(), "Marble");
    r._mesh = s_mesh;
    // Also shared, so changing this material would recolour every marble that wears it. The
    // opponent's red is a material of its own, handed to the gameplay component.
    static const auto s_player = MarbleMaterial(pal::kSky, "Player Marble");
    r._materials = {s_player};
}

void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type,
                   float volume = 1) {
    // The clip is made inside the lambda, when the config is built. Capturing by value keeps the
    // lambda free of this call's locals.
    assets.RegisterAsset<DIderazodu::AudioConfig>(
        "Audio/MarbleShooting/" + name, [make, type, volume] {
            auto config = std::make_unique<DIderazodu::AudioConfig>();
            config->Construct(make());
            config->_type = type;
            config->_volumeScale = volume;
            return config;
        });
}

}  // namespace

// RegisterSound puts the folder in front of these names, while BuildMarble and the scene ask for
// the full paths, so a rename has to be made in both places.
void RegisterMarbleShooting(Assets& assets) {
    RegisterSound(assets, "Throw", sounds::MarbleThrow, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Clack", sounds::MarbleClack, DIderazodu::AudioType::Sound, 0.6f);
    RegisterSound(assets, "Point", sounds::MarbleInTheHole, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Music", sounds::YardTuneLoop, DIderazodu::AudioType::Music, 0.7f);
    assets.RegisterTemplate(kMarbleTemplate, Template{"Marble", BuildMarble});
    RegisterMarbleShootingHud(assets);
}

void BuildMarbleShootingScene(Scene&) {
    ObjectBuilder yard = Build("Yard");
    BuildYard(yard.transform());
    BuildBumpers(yard.transform());
    BuildDressing();
    BuildThrowCamera();
    // Opponent and guard are made before the gameplay component is filled in, because it keeps
    // pointers to both.
    Game::AI& opponent = PlaceOpponent();
    PlaceWatchers();
    Game::AI_Guar& guard = set::BuildGuard(Vec3(kYardHalfWidth + 1.3f, 0, 0.5f), -90);

    ObjectBuilder game = Build("MarbleShooting");
    auto& master = game.Add<Game::MarbleShooting_Master>();
    auto& gameplay = game.Add<Game::MarbleShooting_Gameplay>();
    gameplay._prepareTime = 2.5f;
    gameplay._marblePrefab = Assets::Current().LoadTemplate(kMarbleTemplate);
    gameplay._preparePos = &Build("Player Marbles").At(kPlayerMarble).transform();
    gameplay._otherPos = &Build("Opponent Marbles").At(kOtherMarble).transform();
    gameplay.other = &opponent;
    gameplay.guar = &guard;
    gameplay.material = MarbleMaterial(pal::kTomato, "Opponent Marble");
    gameplay._throwSfx =
        Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/MarbleShooting/Throw");
    gameplay._bgm = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/MarbleShooting/Music");
    gameplay._win = Game::FactoryAudio::sfxWinMinigame();
    gameplay._lose = Game::FactoryAudio::sfxLoseMinigame();

    ArenaSetup setup;
    setup.hud = kMarbleShootingHud;
    setup.booster = Game::BoosterType::Null;
    setup.playerStart = kPlayerStand;
    setup.playerYaw = 0;
    setup.look.sky = pal::kSky;
    setup.look.ground = pal::kLime;
    setup.look.sunAngles = Vec3(50, -30, 0);
    // The player comes out of this call, so the throwing part can be added only afterwards. If
    // there is no player, the part is left out and the rest of the scene stands.
    const Arena arena = BuildArena(setup, master);
    if (!arena.player) return;
    auto& part = arena.player->gameObject().AddComponent<Game::MarbleShooting_Player>();
    part._target = arena.player->_aim;
}

}  // namespace content
