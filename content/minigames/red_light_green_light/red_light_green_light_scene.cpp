/*
 * Builds the red-light field with its geometry, colliders and game components, and registers the
 * sounds and HUD view that go with it. The builders append still geometry to one shared SetMeshes,
 * which the scene function turns into two rendered meshes once the last builder has run; the bar,
 * the doll, the fans and the guards are objects of their own. What the builders return, such as
 * the barrier and the guards, is then wired into the gameplay and player components. Registration
 * has to come first, because the scene loads its sounds by the registered paths.
 */
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"

#include <cmath>
#include <string>

#include "content/characters/contestant_skins.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/red_light_green_light/red_light_green_light_hud.h"
#include "content/minigames/red_light_green_light/red_light_green_light_set.h"
#include "content/minigames/red_light_green_light/rlgl_sounds.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai_guar.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/character.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gameplay.h"
#include "game/minigames/red_light_green_light/red_light_green_light_master.h"
#include "game/minigames/red_light_green_light/rlgl_ai_manager.h"
#include "game/minigames/red_light_green_light/rlgl_girl.h"
#include "game/minigames/red_light_green_light/rlgl_player.h"
#include "game/minigames/red_light_green_light/start_barrier.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_audio.h"

namespace content {

namespace {

using namespace engine;
using namespace rlgl;
using set::BuildGuard;
using set::Pose;
namespace pal = palette;

// The field is 28 by 86 metres, so tiles of 2 fill it exactly, 14 across and 43 along. Colour
// bands are three tiles deep and bumper pads two tiles long, so a new size changes those as well.
constexpr float kTile = 2;  // metres

// What stands still is merged into two meshes: the props that cast shadows, and the scenery
// (floor, edges, stands, backdrop, sky) that need not.
struct SetMeshes {
    MeshData props, scenery;
};

// Felt tiles in bands across the field, so that running reads at a glance: lime where the
// contestants wait, sand and cream on the way, tomato beyond the goal.
MeshData FieldFloor() {
    MeshData floor;
    // The fixed seed gives the same shades each time the floor is built.
    Random random(5);
    for (float z = kBack; z < kFront; z += kTile)
        for (float x = -kHalfWidth; x < kHalfWidth; x += kTile) {
            // std::floor rather than a plain cast, since x and z start below zero and a cast would
            // round toward zero, giving two neighbouring tiles the same index. The test against 0
            // also matters: an odd negative sum leaves -1, not 1.
            const int ix = static_cast<int>(std::floor(x / kTile));
            const int iz = static_cast<int>(std::floor(z / kTile));
            const bool odd = (ix + iz) % 2 != 0;
            // Bands are 6 m deep: z = 6 gives 1 and a sand band, z = 12 gives 2 and a cream one.
            const bool band = (static_cast<int>(std::floor(z / (kTile * 3))) % 2) != 0;
            Color c;
            // The colour goes by the tile's near edge. The row from z = 2 to 4 is therefore lime
            // although the barrier stands at 3, while the goal at 62 falls exactly on a row edge,
            // so tomato starts right at the line.
            if (z < kBarrierZ)
                c = odd ? pal::Tint(pal::kLime, 0.35f) : pal::Tint(pal::kLime, 0.5f);
            else if (z >= kGoalZ)
                c = odd ? pal::Tint(pal::kTomato, 0.45f) : pal::Tint(pal::kTomato, 0.6f);
            else if (band)
                c = odd ? pal::Tint(pal::kSunflower, 0.45f) : pal::Tint(pal::kSunflower, 0.6f);
            else
                c = odd ? pal::Tint(pal::kCream, -0.04f) : pal::Of(pal::kCream);
            // Up to 5% of white, drawn per tile, keeps neighbours of one colour from looking
            // identical. The plane below is 0.08 m short of the tile size, and the grout shows
            // through that gap.
            c = glm::mix(c, Color(1), random.Range(0.0f, 0.05f));
            floor.Append(kit::Plane(Vec2(kTile - 0.08f), c),
                         Pose(Vec3(x + kTile * 0.5f, 0, z + kTile * 0.5f)));
        }
    // Painted lines: the start line in cream, the goal as a band of ink and cream checks.
    floor.Append(kit::Plane(Vec2(kHalfWidth * 2, 0.5f), pal::Of(pal::kCream)),
                 Pose(Vec3(0, 0.01f, kStartLineZ)));
    // The checks are 28 columns of 1 m in two rows of 0.75 m. The rows are centred on z = 61.625
    // and 62.375, so the band straddles the goal line. Like the start line it lies 0.01 m above
    // the tiles, because surfaces at the same height would flicker.
    for (int i = 0; i < static_cast<int>(kHalfWidth * 2); ++i)
        for (int row = 0; row < 2; ++row)
            floor.Append(kit::Plane(Vec2(1, 0.75f),
                                    (i + row) % 2 ? pal::Of(pal::kInk) : pal::Of(pal::kCream)),
                         Pose(Vec3(-kHalfWidth + 0.5f + i, 0.01f, kGoalZ - 0.375f + row * 0.75f)));
    // The grout, last: the depth test then spares shading it under the tiles.
    floor.Append(
        kit::Plane(Vec2(kHalfWidth * 2 + 2, kFront - kBack + 2), pal::Tint(pal::kTangerine, -0.3f)),
        Pose(Vec3(0, -0.01f, (kBack + kFront) * 0.5f)));
    return floor;
}

// The ground beyond the fence, out to the stands and the backdrop.
MeshData Surround() {
    MeshData out;
    // It lies at -0.03, under the grout at -0.01 and the tiles at 0, so the layers never share a
    // height where they overlap. It covers z from -55 to 115, past the middle of the backdrop at
    // 108.
    out.Append(kit::Plane(Vec2(120, 170), pal::Tint(pal::kLime, -0.15f)),
               Pose(Vec3(0, -0.03f, 30)));
    return out;
}

void BuildField(SetMeshes& set) {
    set.scenery.Append(FieldFloor());
    set.scenery.Append(Surround());
    // The floor meshes have no collider; this one box carries whoever walks on them. It is 1 m
    // thick and centred at -0.5, which puts its top at y = 0, level with the tiles, and it reaches
    // 3 m past the field on each side.
    Build("Ground Collider")
        .Tag("Ground")
        .At(Vec3(0, -0.5f, (kBack + kFront) * 0.5f))
        .Add<BoxCollider>()
        ._size = Vec3(kHalfWidth * 2 + 6, 1, kFront - kBack + 6);
}

// Padded bumpers all round: tomato and cream on the sides, taller walls front and back. They hold
// in whoever keeps walking, and their colliders reach well above a jump.
MeshData Bumpers() {
    MeshData out;
    constexpr float kPad = kTile * 2;  // metres along the side
    // One white pad is shaped once, then copied and painted for the long sides, which saves
    // bevelling the same box again for each place.
    const MeshData pad = kit::BevelledBox(Vec3(kPad - 0.06f, 0.9f, 0.7f), 0.2f, Color(1), 1);
    // The count runs on through both sides and both end walls, so the colours keep alternating
    // instead of restarting with each wall.
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (float z = kBack; z < kFront; z += kPad) {
            // The pad is 0.7 m thick and centred 0.35 m outside the field, so after the quarter
            // turn its inner face stands exactly on the field's edge.
            MeshData p = pad;
            p.Paint(n++ % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream));
            out.Append(
                p, Pose(Vec3(side * (kHalfWidth + 0.35f), 0.45f, z + kPad * 0.5f), Vec3(0, 90, 0)));
        }
    for (float z : {kBack - 0.35f, kFront + 0.35f})
        for (float x = -kHalfWidth; x < kHalfWidth; x += kPad) {
            MeshData p = kit::BevelledBox(Vec3(kPad - 0.06f, 1.6f, 0.7f), 0.2f,
                                          n++ % 2 ? pal::Of(pal::kLime) : pal::Of(pal::kCream), 1);
            // The min keeps the last pad inside the corner when the width is no multiple of the
            // pad length. With 28 m and pads of 4 m the last centre is 12 either way, so it
            // changes nothing at the present width.
            out.Append(p, Pose(Vec3(std::min(x + kPad * 0.5f, kHalfWidth - kPad * 0.5f), 0.8f, z)));
        }
    for (float sx : {-1.0f, 1.0f})
        for (float z : {kBack - 0.35f, kFront + 0.35f}) {
            out.Append(kit::Cylinder(0.6f, 1.9f, pal::Of(pal::kSunflower), 14),
                       Pose(Vec3(sx * (kHalfWidth + 0.35f), 0.95f, z)));
            out.Append(kit::Sphere(0.5f, pal::Of(pal::kTomato), 12, 6),
                       Pose(Vec3(sx * (kHalfWidth + 0.35f), 2.1f, z)));
        }
    return out;
}

// The bumpers are only for show; the four boxes do the stopping. Their inner faces lie on the same
// planes as the pads' faces: 14.5 less half of the 1 m thickness is 14, the field's half-width.
void BuildFence(SetMeshes& set) {
    set.scenery.Append(Bumpers());
    // The side boxes run 1 m past each end, from -11 to 77, and the end boxes are 2 m wider than
    // the field, so they overlap at the corners and leave no gap to slip through.
    const float length = kFront - kBack + 2;
    const float mid = (kBack + kFront) * 0.5f;
    for (float side : {-1.0f, 1.0f})
        set::Box("Fence", Vec3(side * (kHalfWidth + 0.5f), 2.5f, mid), Vec3(1, 5, length));
    set::Box("Fence", Vec3(0, 2.5f, kBack - 0.5f), Vec3(kHalfWidth * 2 + 2, 5, 1));
    set::Box("Fence", Vec3(0, 2.5f, kFront + 0.5f), Vec3(kHalfWidth * 2 + 2, 5, 1));
}

// The start barrier: posts at the sides and a striped bar across that sinks into the floor when
// play starts. Its collider holds everyone back until then.
GameObject& BuildStartBarrier(SetMeshes& set) {
    // The posts never move, so they go into the shared props. The bar is kept out of them because
    // it needs a transform of its own to sink.
    MeshData posts;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at(side * (kHalfWidth - 0.2f), 0, kBarrierZ);
        posts.Append(kit::Cylinder(0.3f, 1.6f, pal::Of(pal::kSunflower), 14),
                     Pose(at + Vec3(0, 0.8f, 0)));
        posts.Append(kit::Sphere(0.34f, pal::Of(pal::kLime), 12, 6), Pose(at + Vec3(0, 1.75f, 0)));
    }
    set.props.Append(posts);

    MeshData bar;
    const int stripes = 7;
    const float span = (kHalfWidth - 0.5f) * 2;
    for (int i = 0; i < stripes; ++i) {
        // Centres of seven equal stripes over a span of 27 m: each is about 3.86 m wide, and the
        // first centre is at -13.5 + 1.93 = -11.57.
        const float x = -span * 0.5f + (static_cast<float>(i) + 0.5f) * span / stripes;
        bar.Append(kit::BevelledBox(Vec3(span / stripes - 0.02f, 0.32f, 0.32f), 0.08f,
                                    i % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream), 1),
                   Pose(Vec3(x, 0, 0)));
    }
    ObjectBuilder barrier = Build("Start Light").At(Vec3(0, 0, kBarrierZ));
    // The collider belongs to the barrier object and the bar is its child, so moving the bar
    // leaves the collider where it is. The gameplay component receives this collider separately,
    // as _startLight. It spans the full width and reaches from the floor to 4 m.
    auto& box = barrier.Add<BoxCollider>();
    box._size = Vec3(kHalfWidth * 2, 4, 0.5f);
    box._center = Vec3(0, 2, 0);
    MeshRenderer& shown = set::Show("Bar", std::move(bar), &barrier.transform(), Vec3(0, 1.1f, 0));
    barrier.Add<Game::StartBarrier>()._bar = &shown.transform();
    return barrier.object();
}

// The start line and the goal: volumes that count when a contestant leaves them.
void BuildLines(SetMeshes& set) {
    // Passed as a trigger, the box stops nobody. It is 1 m deep, from z = 4.5 to 5.5, and the tag
    // tells the two lines apart, so the tags must stay in step with the code that reads them.
    set::Box("Start Line", Vec3(0, 1.5f, kStartLineZ), Vec3(kHalfWidth * 2, 3, 1), true)
        .gameObject()
        .SetTag("Tool");
    set::Box("Goal", Vec3(0, 1.5f, kGoalZ), Vec3(kHalfWidth * 2, 3, 1), true)
        .gameObject()
        .SetTag("Goal");
    // Two chequered flag poles mark the goal from afar.
    MeshData poles;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at(side * (kHalfWidth - 0.3f), 0, kGoalZ);
        poles.Append(kit::Cylinder(0.12f, 4.2f, pal::Of(pal::kCream), 10),
                     Pose(at + Vec3(0, 2.1f, 0)));
        // Eight small boxes make one chequered flag. The minus before side hangs it inward from
        // its pole, with column centres 0.32, 0.72, 1.12 and 1.52 m away and rows at 3.8 and 3.4
        // m.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j)
                poles.Append(
                    kit::BevelledBox(Vec3(0.4f, 0.4f, 0.05f), 0.02f,
                                     (i + j) % 2 ? pal::Of(pal::kInk) : pal::Of(pal::kCream), 1),
                    Pose(at + Vec3(-side * (0.32f + i * 0.4f), 3.8f - j * 0.4f, 0)));
        poles.Append(kit::Sphere(0.2f, pal::Of(pal::kSunflower), 10, 6),
                     Pose(at + Vec3(0, 4.3f, 0)));
    }
    set.props.Append(poles);
}

}  // namespace

// The doll's model under root: a body and a head on a child of its own, which turns.
Transform& BuildDollModel(Transform& root) {
    // This function stays outside the unnamed namespace because the game's list picture builds the
    // same doll. It adds only shapes under root; place, scale and behaviour are left to the
    // caller.
    MeshData body;
    body.Append(kit::Cylinder(3.2f, 0.6f, pal::Of(pal::kCobalt), 32), Pose(Vec3(0, 0.3f, 0)));
    body.Append(kit::Torus(3.2f, 0.12f, pal::Of(pal::kSunflower), 32, 6), Pose(Vec3(0, 0.6f, 0)));
    // Radius and height pairs from the hem up. The first and last radius are 0, which closes the
    // dress at the bottom and the top.
    const Vec2 skirt[] = {{0, 0.6f},     {1.9f, 0.6f}, {1.75f, 1.3f}, {1.35f, 2.6f},
                          {0.95f, 3.4f}, {0.8f, 3.9f}, {0, 3.9f}};
    MeshData dress = kit::Lathe(skirt, pal::Of(pal::kTangerine), 24);
    // Stripes are painted on the vertices by height: a vertex at y = 1.3 gives 3.25, floored to 3,
    // and turns light, while one at 0.6 gives 1 and keeps the plain colour.
    for (size_t i = 0; i < dress.positions.size(); ++i)
        if (static_cast<int>(std::floor(dress.positions[i].y * 2.5f)) % 3 == 0)
            dress.colors[i] = pal::Tint(pal::kTangerine, 0.35f);
    body.Append(dress);
    // A cream collar, sleeves as pegs at her sides and buttons down her back (toward the tree).
    body.Append(kit::Torus(0.85f, 0.16f, pal::Of(pal::kCream), 24, 6), Pose(Vec3(0, 3.9f, 0)));
    for (float side : {-1.0f, 1.0f})
        body.Append(kit::Capsule(0.28f, 1.8f, pal::Of(pal::kTangerine), 10, 2),
                    Pose(Vec3(side * 1.0f, 3.0f, 0), Vec3(0, 0, side * 12)));
    for (int i = 0; i < 3; ++i)
        body.Append(kit::Sphere(0.13f, pal::Of(pal::kSunflower), 8, 4),
                    Pose(Vec3(0, 3.4f - i * 0.55f, 1.05f + i * 0.16f)));
    // Far behind the finish wall, her shadow would fall where no one looks.
    set::Show("Body", std::move(body), &root)._castShadows = false;

    // The head's origin is the centre of its sphere and the face is modelled around it, so
    // rotating this transform turns the head on the spot while the body stays still.
    GameObject& head = World::Current().CreateObject("Head", &root);
    head.transform().SetLocalPosition(Vec3(0, 5.1f, 0));
    MeshData face;
    face.Append(kit::Sphere(1.3f, pal::Tint(pal::kCream, -0.06f), 16, 10));
    // Her hair: a cap, two pigtails and a bow at the back of the head; the face looks along +z.
    face.Append(kit::Sphere(1.36f, pal::Of(pal::kInk), 16, 10),
                Pose(Vec3(0, 0.28f, -0.22f), Vec3(0), Vec3(1, 0.82f, 0.95f)));
    for (float side : {-1.0f, 1.0f}) {
        face.Append(kit::Sphere(0.45f, pal::Of(pal::kInk), 12, 8),
                    Pose(Vec3(side * 1.3f, 0, -0.1f)));
        face.Append(kit::Sphere(0.3f, pal::Of(pal::kTomato), 10, 6),
                    Pose(Vec3(side * 0.35f, 1.05f, -0.8f), Vec3(0), Vec3(1.3f, 0.8f, 0.6f)));
        face.Append(kit::Sphere(0.16f, pal::Of(pal::kInk), 10, 6),
                    Pose(Vec3(side * 0.42f, 0.1f, 1.2f)));
        face.Append(kit::Sphere(0.2f, pal::Tint(pal::kTomato, 0.5f), 8, 4),
                    Pose(Vec3(side * 0.75f, -0.3f, 1.05f), Vec3(0), Vec3(1, 0.6f, 0.4f)));
    }
    face.Append(kit::Capsule(0.06f, 0.45f, pal::Of(pal::kTomato), 8, 2),
                Pose(Vec3(0, -0.45f, 1.22f), Vec3(0, 0, 90)));
    set::Show("Face", std::move(face), &head.transform())._castShadows = false;
    return head.transform();
}

namespace {

// The giant wooden peg doll: a skirt and body turned on a lathe, a round head with pigtails and a
// bow. She faces the tree; her head turns about to watch the field.
GameObject& BuildDoll() {
    ObjectBuilder doll = Build("Doll").At(Vec3(0, 0, kDollZ)).Scaled(1.7f);
    // The scale of 1.7 sits on the root, so it also applies to the head's offset: the neck pivot
    // at 5.1 ends up 8.67 m above the ground. Only the head is handed to the girl component.
    Transform& head = BuildDollModel(doll.transform());
    doll.With<Game::RLGL_Girl>([&](Game::RLGL_Girl& girl) {
        girl.head = &head;
        girl._sfx = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/RLGL/DollTurn");
    });
    return doll.object();
}

// The tree she faces, and a curved wall of painted card behind both, so that no camera sees past.
void BuildBackdrop(SetMeshes& set) {
    MeshData tree;
    tree.Append(kit::Cylinder(1.1f, 10, pal::Tint(pal::kTangerine, -0.45f), 14),
                Pose(Vec3(0, 5, 0)));
    // Even blobs have radius 3.4 and the plain lime, odd ones 2.7 and a darker tint, so the crown
    // looks uneven.
    const Vec3 blobs[] = {{0, 12, 0}, {-3.2f, 10.5f, 0.5f}, {3.3f, 10.8f, -0.4f}, {0, 14.5f, 0.3f}};
    for (int i = 0; i < 4; ++i)
        tree.Append(kit::Sphere(3.4f - static_cast<float>(i % 2) * 0.7f,
                                pal::Tint(pal::kLime, -0.1f * static_cast<float>(i % 2)), 16, 10),
                    Pose(blobs[i]));
    set.scenery.Append(tree, Pose(Vec3(0, 0, kDollZ + 9)));

    MeshData wall;
    const uint32_t colours[] = {pal::kCobalt, pal::kSky};
    for (int k = -8; k <= 8; ++k) {
        // Read from right to left: the panel is pushed 68 m out, swung by 8 degrees per step and
        // set around a pivot at z = 40. Seventeen panels span 128 degrees between the outer
        // centres. Neighbouring centres are about 9.49 m apart, so panels 9.6 m wide overlap
        // slightly and leave no slits.
        const Mat4 at = Pose(Vec3(0, 0, 40), Vec3(0, k * 8.0f, 0)) * Pose(Vec3(0, 0, 68));
        // The cosine makes the top edge wavy: 20 m at the middle panel, about 12 m at the fourth
        // on either side.
        const float height = 16 + 4 * std::cos(static_cast<float>(k) * 0.8f);
        // Adding 8 keeps the colour index from going negative: k = -7 would give -1 by itself, but
        // gives 1 here.
        wall.Append(
            kit::BevelledBox(Vec3(9.6f, height, 0.8f), 0.3f, pal::Of(colours[(k + 8) % 2]), 1),
            at * Pose(Vec3(0, height * 0.5f, 0)));
        wall.Append(kit::BevelledBox(Vec3(9.6f, 0.8f, 1.0f), 0.2f, pal::Of(pal::kSunflower), 1),
                    at * Pose(Vec3(0, height + 0.3f, 0)));
    }
    set.scenery.Append(wall);
}

// Three tiers of stands along each side, with a crowd of fans drawn from a few shared meshes.
void BuildStands(SetMeshes& set) {
    MeshData stands;
    for (float side : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers are 1.6 m apart and 1.7 m wide, so they overlap a little. Their heights are
            // 0.7, 1.5 and 2.3 m, and the fan loop repeats both formulas, so a change here has to
            // be made there too.
            const float x = side * (kHalfWidth + 4.5f + tier * 1.6f);
            const float h = 0.7f + tier * 0.8f;
            const Color c = tier % 2 ? pal::Of(pal::kGrape) : pal::Tint(pal::kGrape, 0.3f);
            stands.Append(kit::BevelledBox(Vec3(1.7f, h, 58), 0.15f, c, 1),
                          Pose(Vec3(x, h * 0.5f, 30)));
        }
    set.scenery.Append(stands);

    Random random(13);
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier)
            for (float z = 3; z <= 57; z += 2.6f) {
                // About three places in ten stay empty. The skip comes before n is raised, so the
                // shirt colours follow one another over the fans actually placed.
                if (random.Chance(0.3f)) continue;
                const float y = 0.7f + tier * 0.8f + 0.5f;
                set::Fan(Vec3(side * (kHalfWidth + 4.5f + tier * 1.6f), y,
                              z + random.Range(-0.3f, 0.3f)),
                         side * -90.0f, n++);
            }
}

// Flags on strings between tall poles down both sides.
void BuildBunting(SetMeshes& set) {
    MeshData out;
    const uint32_t flags[] = {pal::kTomato, pal::kLime, pal::kSunflower, pal::kCobalt};
    const Vec2 triangle[] = {{-0.3f, 0}, {0.3f, 0}, {0, -0.65f}};
    const MeshData flag = kit::Extrude(triangle, 0.03f, Color(1));
    const float y = 6.5f;
    int n = 0;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfWidth + 2.2f);
        for (float z = kBack; z <= kFront; z += 14.5f) {
            out.Append(kit::Cylinder(0.14f, y + 0.3f, pal::Of(pal::kCream), 8),
                       Pose(Vec3(x, (y + 0.3f) * 0.5f, z)));
            out.Append(kit::Sphere(0.28f, pal::Of(pal::kSunflower), 10, 6),
                       Pose(Vec3(x, y + 0.45f, z)));
            // A string needs a pole at its far end. Poles stand at -10, 4.5, 19, 33.5, 48 and
            // 62.5; the next would be at 77, beyond the front wall, so the last pole ends the row
            // without a string.
            if (z + 14.5f > kFront) break;
            const int count = 16;
            // Flags sit at 1/16 to 15/16 of the string, leaving out the ends where the poles are.
            for (int i = 1; i < count; ++i) {
                const float t = static_cast<float>(i) / count;
                // The string hangs in a parabola: 4 * t * (1 - t) is 0 at the poles and 1 halfway,
                // so the middle flag hangs 1.8 m lower, at 4.7 m.
                const Vec3 p(x, y - 1.8f * 4 * t * (1 - t), z + 14.5f * t);
                MeshData f = flag;
                f.Paint(pal::Of(flags[n++ % 4]));
                out.Append(f, Pose(p, Vec3(0, 90, 0)));
            }
        }
    }
    set.scenery.Append(out);
}

void BuildClouds(SetMeshes& set) {
    MeshData clouds;
    Random random(17);
    for (int i = 0; i < 4; ++i) {
        const Vec3 c(random.Range(-60.0f, 60.0f), random.Range(22.0f, 32.0f),
                     random.Range(60.0f, 120.0f));
        // Four flattened spheres per cloud, offset by -3.9, -1.3, 1.3 and 3.9 m so that they stay
        // centred on c. The odd ones are larger and sit higher.
        for (int k = 0; k < 4; ++k)
            clouds.Append(kit::Sphere(1, pal::Of(pal::kCream), 8, 5),
                          Pose(c + Vec3(k * 2.6f - 3.9f, (k % 2) * 0.9f, 0), Vec3(0),
                               Vec3(2.6f + (k % 2), 1.8f + (k % 2) * 0.7f, 2)));
    }
    set.scenery.Append(clouds);
}

// Two guards by the doll watch the whole field, and one more at each side halfway down, on a
// box beyond the fence.
std::vector<engine::Ref<Game::AI_Guar>> PlaceGuards(SetMeshes& set) {
    std::vector<engine::Ref<Game::AI_Guar>> guards;
    for (float side : {-1.0f, 1.0f})
        guards.push_back(&BuildGuard(Vec3(side * 9, 0, kFront - 3), 180));
    MeshData boxes;
    for (float side : {-1.0f, 1.0f}) {
        // The box reaches from x = 15.4 to 17.4, between the fence and the first tier of the
        // stands. It is 1 m high, and the guard is placed at y = 1 to stand on its top.
        const Vec3 at(side * (kHalfWidth + 2.4f), 0, 34);
        boxes.Append(kit::BevelledBox(Vec3(2, 1, 2), 0.15f, pal::Of(pal::kCobalt), 1),
                     Pose(at + Vec3(0, 0.5f, 0)));
        guards.push_back(&BuildGuard(at + Vec3(0, 1, 0), side > 0 ? -90.0f : 90.0f));
    }
    set.props.Append(boxes);
    return guards;
}

// Two rectangles beyond the goal, each the other's successor, where finished contestants roam.
void PlaceWaypoints() {
    ObjectBuilder manager = Build("Waypoints");
    auto& waypoints = manager.Add<Game::AIWaypointManager>();
    Game::AIWaypoint* sides[2] = {};
    int i = 0;
    for (float side : {-1.0f, 1.0f}) {
        // With the present measures the centres are at x = -7 and 7, z = 70, and the sizes come to
        // 12 and 9. The sizes follow from the walls and the goal, so moving those moves the
        // roaming area too.
        auto& w = manager.Child("Waypoint")
                      .At(Vec3(side * kHalfWidth * 0.5f, 0, (kGoalZ + kFront) * 0.5f + 1))
                      .Add<Game::AIWaypoint>();
        w._x = kHalfWidth - 2;
        w._z = kFront - kGoalZ - 5;
        sides[i++] = &w;
    }
    // The links are set after the loop because each waypoint names the other, and both must exist
    // first.
    sides[0]->SetNext({sides[1]});
    sides[1]->SetNext({sides[0]});
    waypoints._waypoints = {sides[0], sides[1]};
}

void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type) {
    // The factory holds the function, not a clip, so the sound is synthesised when the factory
    // runs. The path is the prefix plus the name, and it has to match the paths loaded by the
    // scene and the doll.
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/RLGL/" + name, [make, type] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = type;
        return config;
    });
}

}  // namespace

void RegisterRedLightGreenLight(Assets& assets) {
    RegisterSound(assets, "Music", sounds::MusicBoxLoop, DIderazodu::AudioType::Music);
    RegisterSound(assets, "Green", sounds::GreenCue, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Red", sounds::RedCue, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "DollTurn", sounds::DollTurn, DIderazodu::AudioType::Sound);
    RegisterRedLightGreenLightHud(assets);
}

void BuildRedLightGreenLightScene(Scene&) {
    // Every builder that takes this set must run before the two ShowInCells calls, which move the
    // meshes out; geometry appended later would not be shown. PlaceGuards counts among them
    // because of the boxes under its side guards.
    SetMeshes set;
    BuildField(set);
    BuildFence(set);
    GameObject& barrier = BuildStartBarrier(set);
    BuildLines(set);
    BuildDoll();
    BuildBackdrop(set);
    BuildStands(set);
    BuildBunting(set);
    BuildClouds(set);
    const auto guards = PlaceGuards(set);
    PlaceWaypoints();
    set::ShowInCells("Props", std::move(set.props));
    // Nothing merged into the scenery casts a shadow, so a prop that should cast one belongs in
    // set.props.
    set::ShowInCells("Scenery", std::move(set.scenery))._castShadows = false;

    ObjectBuilder game = Build("RedLightGreenLight");
    auto& master = game.Add<Game::RedLightGreenLight_Master>();
    auto& gameplay = game.Add<Game::RedLightGreenLight_Gameplay>();
    gameplay._prepareTime = 3;
    gameplay._gameTime = 50;
    gameplay._startLight = barrier.GetComponent<BoxCollider>();
    gameplay._green = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/RLGL/Green");
    gameplay._red = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/RLGL/Red");
    gameplay._bgm = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/RLGL/Music");
    auto& npcs = game.Add<Game::RLGL_AI_Manager>();
    npcs._prefab = Assets::Current().LoadTemplate(kNpcTemplate);
    npcs._count = kContestants;
    npcs._randomPositionRadius = kSpawnRadius;
    npcs._skins = ContestantLooks();

    ArenaSetup setup;
    setup.hud = kRedLightGreenLightHud;
    setup.booster = Game::BoosterType::Speed;
    // The player starts 6 m behind the barrier and 8 m before the start line.
    setup.playerStart = Vec3(0, 0, -3);
    setup.look.sky = pal::kSky;
    setup.look.ground = pal::kLime;
    setup.look.fogStart = 80;
    setup.look.fogEnd = 240;
    const Arena arena = BuildArena(setup, master);
    // Without a character the set, the bots and the gameplay object remain, but no player rules
    // are added and _player is not assigned here.
    if (!arena.character) return;
    // The rules and the gameplay each hold the other, so both links are set here, once the
    // character exists.
    auto& rules = arena.character->gameObject().AddComponent<Game::RLGL_Player>();
    rules.gameplay = &gameplay;
    rules.aI_Guars = guards;
    gameplay._player = &rules;
}

}  // namespace content
