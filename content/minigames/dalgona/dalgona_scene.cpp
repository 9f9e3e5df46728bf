/*
 * Builds the candy game's scene: a hall of pads with card reels where a shape is chosen, and a
 * candy room with a table, needle, guard and cameras. RegisterDalgona has to run first, because
 * BuildDalgonaScene loads candies, sounds and the HUD by path. The smaller builders return the
 * objects they make, and BuildDalgonaScene wires these into the rule components on one game
 * object. BuildArena then supplies the player, whose camera and rules are connected last.
 */
#include "content/minigames/dalgona/dalgona_scene.h"

#include <cmath>
#include <string>

#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/dalgona/dalgona_candies.h"
#include "content/minigames/dalgona/dalgona_hud.h"
#include "content/minigames/dalgona/dalgona_set.h"
#include "content/minigames/dalgona/dalgona_sounds.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai.h"
#include "game/characters/ai_guar.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/minigames/dalgona/candy_pointer.h"
#include "game/minigames/dalgona/dalgona_ai_manager.h"
#include "game/minigames/dalgona/dalgona_camera.h"
#include "game/minigames/dalgona/dalgona_candy.h"
#include "game/minigames/dalgona/dalgona_gameplay.h"
#include "game/minigames/dalgona/dalgona_master.h"
#include "game/minigames/dalgona/dalgona_needle.h"
#include "game/minigames/dalgona/dalgona_option.h"
#include "game/minigames/dalgona/dalgona_player.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_audio.h"

namespace content {

namespace {

using namespace engine;
using namespace dalgona;
using set::BuildGuard;
using set::Pose;
namespace pal = palette;

// The hall runs from -14 to 14 in x and from -12 to 11 in z; its floor, walls, flags and colliders
// follow these limits.
constexpr float kHallHalfWidth = 14;  // metres
constexpr float kHallBack = -12;
constexpr float kHallFront = 11;
constexpr float kWallHeight = 7;
constexpr float kReelRadius = 1.5f;  // metres from the reel's axis to a face's corner
// BuildPad indexes this by pad number, so kShapes must not exceed the number of colours here.
constexpr uint32_t kPadColours[] = {pal::kTomato, pal::kCobalt, pal::kLime, pal::kGrape};

// A bar between two points of a picture, in the picture's plane (x right, y up).
void Stroke(MeshData& out, Vec2 a, Vec2 b, float width, Color c, const Mat4& face) {
    // The box is long in x and rolled to the line's angle. It runs 0.3 of a width past each end,
    // 0.036 for a width of 0.12, so that strokes meeting at a corner leave no notch.
    const Vec2 d = b - a;
    out.Append(
        kit::BevelledBox(Vec3(glm::length(d) + width * 0.6f, width, 0.05f), 0, c),
        face * Pose(Vec3((a + b) * 0.5f, 0), Vec3(0, 0, glm::degrees(std::atan2(d.y, d.x)))));
}

void Picture(MeshData& out, const std::vector<Vec2>& line, float scale, Color c, const Mat4& face) {
    // The modulo closes the line. Only the points are scaled, not the 0.12 stroke width, so the
    // small reel pictures and the large medallion have bars of the same thickness.
    for (size_t i = 0; i < line.size(); ++i)
        Stroke(out, line[i] * scale, line[(i + 1) % line.size()] * scale, 0.12f, c, face);
}

// A question mark: a hook, a stem and a dot.
void QuestionMark(MeshData& out, Color c, const Mat4& face) {
    std::vector<Vec2> hook;
    for (int i = 0; i <= 10; ++i) {
        // The hook sweeps from 160 degrees at the upper left, over the top, to -40 at the lower
        // right in steps of 20. The stem point added afterwards then runs down to the middle. The
        // line stays open, so the stroke loop stops one point early.
        const float a = glm::radians(160.0f - 200.0f * static_cast<float>(i) / 10);
        hook.push_back(Vec2(0, 0.22f) + 0.3f * Vec2(std::cos(a), std::sin(a)));
    }
    hook.push_back(Vec2(0, -0.12f));
    for (size_t i = 0; i + 1 < hook.size(); ++i) Stroke(out, hook[i], hook[i + 1], 0.13f, c, face);
    out.Append(kit::Sphere(0.09f, c, 10, 6), face * Pose(Vec3(0, -0.42f, 0.02f)));
}

// The reel: five card faces about its x axis. Face 0 shows the question mark and face k + 1
// shape k, so that the reel's scroll offset 6 to 9 lands on shapes 0 to 3.
MeshData Reel(uint32_t colour) {
    MeshData out;
    // A pentagon's faces are 72 degrees apart, so half a face spans 36. With a corner radius of
    // 1.5 the faces lie 1.21 from the axis and are 1.76 high. Offset 6 is a full turn of five plus
    // face 1, which is shape 0.
    const float apothem = kReelRadius * std::cos(glm::radians(36.0f));
    const float side = 2 * kReelRadius * std::sin(glm::radians(36.0f));
    for (int j = 0; j < 5; ++j) {
        // The card is first pushed out to the face's distance and then swung about the axis; the
        // other order would stack all five in one place.
        const Mat4 face =
            Pose(Vec3(0), Vec3(static_cast<float>(j) * 72, 0, 0)) * Pose(Vec3(0, 0, -apothem));
        out.Append(kit::BevelledBox(Vec3(2.6f, side - 0.06f, 0.1f), 0.04f, pal::Of(pal::kCream), 1),
                   face);
        // The card's surface is 0.05 from its centre, so 0.06 sets the picture just proud of it.
        // The half turn points the picture's +z outward, the way QuestionMark moves its dot
        // forward.
        const Mat4 front = face * Pose(Vec3(0, 0, -0.06f), Vec3(0, 180, 0));
        if (j == 0)
            QuestionMark(out, pal::Of(colour), front);
        else
            Picture(out, ShapeOutline(j - 1), 0.62f, pal::Tint(pal::kTangerine, -0.2f), front);
    }
    out.Append(kit::Cylinder(0.25f, 2.9f, pal::Of(pal::kSunflower), 12),
               Pose(Vec3(0), Vec3(0, 0, 90)));
    return out;
}

// What the reel's shadow needs: its five cards and its axle, without the pictures raised on
// them, whose shadows fall within the cards'.
MeshData ReelShadow() {
    // These sizes repeat those in Reel and have to change with them, or the shadow no longer fits
    // the cards.
    MeshData out;
    const float apothem = kReelRadius * std::cos(glm::radians(36.0f));
    const float side = 2 * kReelRadius * std::sin(glm::radians(36.0f));
    for (int j = 0; j < 5; ++j)
        out.Append(
            kit::BevelledBox(Vec3(2.6f, side - 0.06f, 0.1f), 0, Color(1), 0),
            Pose(Vec3(0), Vec3(static_cast<float>(j) * 72, 0, 0)) * Pose(Vec3(0, 0, -apothem)));
    out.Append(kit::Cylinder(0.25f, 2.9f, Color(1), 6), Pose(Vec3(0), Vec3(0, 0, 90)));
    return out;
}

// One pad: its arrow (the first child, which sinks once the choice is made), its disc, its
// "Ground" trigger and its picture board.
Transform& BuildPad(int i, Transform& hall) {
    const uint32_t colour = kPadColours[i];
    ObjectBuilder pad = Build("Pad " + std::to_string(i + 1), &hall.transform());
    pad.At(Vec3(PadX(i), 0, kPadZ));

    // Chevrons on the floor round the pad, pointing in: stand here.
    MeshData marker;
    const Vec2 chevron[] = {{-0.35f, 0.15f}, {0.35f, 0.15f}, {0, -0.3f}};
    MeshData point = kit::Extrude(chevron, 0.04f, pal::Of(pal::kSunflower));
    // Laying the triangle flat turns its tip, at y = -0.3, toward the pad's centre. Each copy is
    // moved out to the ring first and then swung round in steps of 45 degrees.
    for (int k = 0; k < 8; ++k) {
        const float yaw = static_cast<float>(k) * 45;
        marker.Append(point, Pose(Vec3(0), Vec3(0, yaw, 0)) *
                                 Pose(Vec3(0, 0.03f, kPadRadius + 0.45f), Vec3(90, 0, 0)));
    }
    // Has to stay the first thing shown under the pad, because the marker is expected to be the
    // first child.
    set::Show("Marker", std::move(marker), &pad.transform())._castShadows = false;

    MeshData disc = kit::Cylinder(kPadRadius, 0.1f, pal::Of(colour), 36);
    disc.Transform(Pose(Vec3(0, 0.05f, 0)));
    disc.Append(kit::Torus(kPadRadius - 0.08f, 0.08f, pal::Of(pal::kCream), 36, 6),
                Pose(Vec3(0, 0.1f, 0)));
    disc.Append(kit::Cylinder(kPadRadius * 0.55f, 0.02f, pal::Tint(colour, 0.4f), 28),
                Pose(Vec3(0, 0.11f, 0)));
    set::Show("Disc", std::move(disc), &pad.transform())._castShadows = false;

    // Half the square's diagonal is about 0.92 of the pad's radius, so the trigger lies wholly
    // within the disc. It reaches from the floor to 2 m up.
    set::Box("Ground", Vec3(0, 1, 0), Vec3(kPadRadius * 1.3f, 2, kPadRadius * 1.3f), true,
             &pad.transform())
        .gameObject()
        .SetTag("Ground");

    // The board: two posts and the reel between them, facing the pads.
    const Vec3 board(0, 0, kBoardZ - kPadZ);
    MeshData posts;
    for (float sx : {-1.0f, 1.0f}) {
        posts.Append(kit::BevelledBox(Vec3(0.3f, 4.4f, 0.3f), 0.06f, pal::Of(colour), 1),
                     Pose(board + Vec3(sx * 1.6f, 2.2f, 0)));
        posts.Append(kit::Sphere(0.26f, pal::Of(pal::kSunflower), 12, 6),
                     Pose(board + Vec3(sx * 1.6f, 4.55f, 0)));
    }
    set::Show("Posts", std::move(posts), &pad.transform());
    // A separate object from the posts, with its mesh centred on the axle, so that the option
    // component can be given the reel's transform alone.
    MeshRenderer& reel =
        set::Show("Reel", Reel(colour), &pad.transform(), board + Vec3(0, 2.6f, 0));
    // The shadow shape has no pad colour in it, so one mesh is made for the first pad and shared
    // by the rest.
    static const auto s_reelShadow = Mesh::Make(ReelShadow(), "Reel Shadow");
    reel._shadowMesh = s_reelShadow;
    pad.Add<Game::Dalgona_Option>()._reel = &reel.transform();
    return pad.transform();
}

// Cream and sky checks, with a path of sunflower tiles under the pads.
MeshData HallFloor() {
    MeshData floor;
    constexpr float tile = 2;
    // Rows start at -12 and step by 2, so the last starts at 10 and reaches 12, one metre beyond
    // the front limit.
    for (float z = kHallBack; z < kHallFront; z += tile)
        for (float x = -kHallHalfWidth; x < kHallHalfWidth; x += tile) {
            // The test is against 0 because % keeps the sign: the first tile gives -7 + -6 = -13
            // and a remainder of -1, which a comparison with 1 would miss.
            const bool odd =
                (static_cast<int>(std::floor(x / tile)) + static_cast<int>(std::floor(z / tile))) %
                    2 !=
                0;
            const bool path = z >= kPadZ - 3 && z < kPadZ + 3;
            const Color c = path ? pal::Tint(pal::kSunflower, odd ? 0.35f : 0.5f)
                                 : (odd ? pal::Tint(pal::kSky, 0.45f) : pal::Of(pal::kCream));
            floor.Append(kit::Plane(Vec2(tile - 0.08f), c),
                         Pose(Vec3(x + tile * 0.5f, 0, z + tile * 0.5f)));
        }
    // Lies 1 cm under the tiles and shows through the 8 cm left between them as joints.
    floor.Append(kit::Plane(Vec2(kHallHalfWidth * 2 + 2, kHallFront - kHallBack + 2),
                            pal::Tint(pal::kCobalt, -0.2f)),
                 Pose(Vec3(0, -0.01f, (kHallBack + kHallFront) * 0.5f)));
    return floor;
}

// Walls of cobalt and sky panels with a sunflower trim; on the front wall, the landmark: a giant
// candy medallion with a star pressed in it.
MeshData HallWalls() {
    MeshData out;
    const uint32_t panels[] = {pal::kCobalt, pal::kSky};
    int n = 0;
    // Fills a straight wall with equal panels at least 3 m wide: 28 m gives 9 panels of 3.11 m,
    // and anything under 3 m gives none. Panels are wide in x, hence the extra 90 degrees. n runs
    // on from wall to wall, so the colours keep alternating.
    auto wall = [&](Vec3 from, Vec3 to) {
        const Vec3 d = to - from;
        const int count = static_cast<int>(glm::length(d) / 3);
        const float yaw = glm::degrees(std::atan2(d.x, d.z)) + 90;
        for (int k = 0; k < count; ++k) {
            const Vec3 at = from + d * ((static_cast<float>(k) + 0.5f) / static_cast<float>(count));
            out.Append(kit::BevelledBox(Vec3(glm::length(d) / count - 0.05f, kWallHeight, 0.5f),
                                        0.12f, pal::Of(panels[n++ % 2]), 1),
                       Pose(at + Vec3(0, kWallHeight * 0.5f, 0), Vec3(0, yaw, 0)));
            out.Append(kit::BevelledBox(Vec3(glm::length(d) / count, 0.5f, 0.7f), 0,
                                        pal::Of(pal::kSunflower)),
                       Pose(at + Vec3(0, kWallHeight + 0.2f, 0), Vec3(0, yaw, 0)));
        }
    };
    const float w = kHallHalfWidth;
    wall({-w, 0, kHallFront}, {w, 0, kHallFront});
    wall({-w, 0, kHallBack}, {w, 0, kHallBack});
    wall({-w, 0, kHallBack}, {-w, 0, kHallFront});
    wall({w, 0, kHallBack}, {w, 0, kHallFront});
    // The medallion, high on the front wall.
    const Mat4 medal = Pose(Vec3(0, 9.2f, kHallFront - 0.3f), Vec3(90, 0, 0));
    out.Append(kit::Cylinder(3, 0.4f, pal::Tint(pal::kSunflower, -0.12f), 40), medal);
    out.Append(kit::Torus(2.9f, 0.2f, pal::Of(pal::kTangerine), 40, 6),
               medal * Pose(Vec3(0, -0.2f, 0)));
    // The disc's face toward the hall is at kHallFront - 0.5, so the star at 0.55 stands just
    // clear of it. At scale 2 its points reach 2 m, inside the 3 m disc.
    Picture(out, ShapeOutline(2), 2, pal::Tint(pal::kTangerine, -0.35f),
            Pose(Vec3(0, 9.2f, kHallFront - 0.55f), Vec3(0, 180, 0)));
    return out;
}

// Flags along the side walls, and lamps on poles between the pads.
MeshData HallDressing() {
    MeshData out;
    const uint32_t flags[] = {pal::kTomato, pal::kLime, pal::kSunflower, pal::kGrape};
    const Vec2 triangle[] = {{-0.3f, 0}, {0.3f, 0}, {0, -0.6f}};
    const MeshData flag = kit::Extrude(triangle, 0.03f, Color(1));
    int n = 0;
    for (float x : {-kHallHalfWidth + 0.6f, kHallHalfWidth - 0.6f})
        for (int i = 0; i < 30; ++i) {
            // The absolute value of a sine over three half waves hangs the flags in three swags.
            // Flag 0 is at 6.4 m, flag 5 (t = 1/6) drops the full 0.8 to 5.6, and flag 10 is back
            // at 6.4.
            const float t = static_cast<float>(i) / 30;
            const float z = kHallBack + (kHallFront - kHallBack) * t;
            const float sag = 0.8f * std::sin(t * 3.14159f * 3);
            MeshData f = flag;
            f.Paint(pal::Of(flags[n++ % 4]));
            out.Append(f, Pose(Vec3(x, kWallHeight - 0.6f - std::abs(sag), z), Vec3(0, 90, 0)));
        }
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2) * kPadSpacing;
        out.Append(kit::Cylinder(0.12f, 3.2f, pal::Of(pal::kCream), 10),
                   Pose(Vec3(x, 1.6f, kBoardZ + 1.2f)));
        out.Append(kit::Sphere(0.35f, pal::Tint(pal::kSunflower, 0.4f), 12, 8),
                   Pose(Vec3(x, 3.4f, kBoardZ + 1.2f)));
    }
    return out;
}

void BuildHallShell(Transform& hall) {
    set::Show("Floor", HallFloor(), &hall)._castShadows = false;
    set::ShowInCells("Walls", HallWalls(), &hall)._castShadows = false;
    set::Show("Dressing", HallDressing(), &hall);
    const float w = kHallHalfWidth, mid = (kHallBack + kHallFront) * 0.5f;
    // The top of this box is at y = 0, level with the tiles. The wall boxes sit outside the hall's
    // limits with their inner faces exactly on them.
    set::Box("Floor Collider", Vec3(0, -0.5f, mid), Vec3(w * 2, 1, kHallFront - kHallBack), false,
             &hall);
    set::Box("Wall", Vec3(0, 3, kHallFront + 0.25f), Vec3(w * 2, 6, 0.5f), false, &hall);
    set::Box("Wall", Vec3(0, 3, kHallBack - 0.25f), Vec3(w * 2, 6, 0.5f), false, &hall);
    set::Box("Wall", Vec3(-w - 0.25f, 3, mid), Vec3(0.5f, 6, kHallFront - kHallBack), false, &hall);
    set::Box("Wall", Vec3(w + 0.25f, 3, mid), Vec3(0.5f, 6, kHallFront - kHallBack), false, &hall);
}

// A dozen contestants already waiting on the pads, facing the boards.
Transform& PlaceContestants() {
    // Returned even when the template is missing, so the AI manager still gets a valid, empty
    // parent.
    ObjectBuilder crowd = Build("Contestants");
    const Template* npc = Assets::Current().LoadTemplate(kNpcTemplate);
    if (!npc) return crowd.transform();
    const auto looks = ContestantLooks();
    Random random(23);
    for (int k = 0; k < 12; ++k) {
        const int pad = k % 4;
        // k % 4 picks the pad and k / 4 the place on it, giving three people per pad at about 60,
        // 150 and 240 degrees. For k = 5 without jitter that is pad 1, 1.0 to the left of its
        // centre and 0.2 nearer the back wall.
        const float a =
            glm::radians(60.0f + 90.0f * static_cast<float>(k / 4) + random.Range(-15.0f, 15.0f));
        const Vec3 at(PadX(pad) + std::cos(a) * 1.15f, 0, kPadZ - std::sin(a) * 1.0f + 0.3f);
        GameObject& o = Instantiate(*npc, &crowd.transform());
        auto* ai = o.GetComponent<Game::AI>();
        if (!ai) continue;
        Game::Character& c = ai->character();
        // Placed before anything wakes: the motor takes its start from the transform.
        c.transform().SetPositionAndRotation(at, Euler(Vec3(0, random.Range(-20.0f, 20.0f), 0)));
        // An empty list is ruled out first because the modulo below would divide by zero; a short
        // list is simply reused in turn.
        if (!looks.empty())
            if (auto* r = c.rendererComp())
                r->LoadSkin(*looks[static_cast<size_t>(k) % looks.size()]);
        o.AddComponent<Game::Dalgona_AI>();
    }
    return crowd.transform();
}

// The candy room: warm planks, striped tent walls, a table with a checked cloth under a lamp.
void BuildCandyRoom() {
    // Everything here is placed relative to kTable, a point on the room's floor, so the whole room
    // moves with that constant.
    MeshData room;
    constexpr float half = 6;
    for (int i = -6; i < 6; ++i)
        room.Append(
            kit::Plane(Vec2(0.96f, half * 2), pal::Tint(pal::kTangerine, i % 2 ? 0.35f : 0.45f)),
            Pose(kTable + Vec3(static_cast<float>(i) + 0.5f, 0, 0)));
    int n = 0;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 12; ++k) {
            const float along = -half + static_cast<float>(k) + 0.5f;
            const Mat4 at = Pose(kTable, Vec3(0, side * 90.0f, 0)) * Pose(Vec3(along, 3, half));
            room.Append(kit::BevelledBox(Vec3(1, 6, 0.2f), 0,
                                         pal::Of(n++ % 2 ? pal::kTomato : pal::kCream)),
                        at);
        }
    // The table: a cloth of grape and cream checks on a sunflower top and four legs.
    const Vec3 top = kTable + Vec3(0, kTableTop, 0.8f);
    room.Append(kit::BevelledBox(Vec3(1.9f, 0.08f, 1.3f), 0.03f, pal::Of(pal::kSunflower), 1),
                Pose(top - Vec3(0, 0.04f, 0)));
    // Six by four tiles of 0.3 make a cloth of 1.8 by 1.2, leaving a 5 cm border of table top. The
    // 2 mm lift keeps the two surfaces from flickering through each other.
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 4; ++z)
            room.Append(
                kit::Plane(Vec2(0.3f), (x + z) % 2 ? pal::Of(pal::kGrape) : pal::Of(pal::kCream)),
                Pose(top + Vec3(-0.75f + x * 0.3f, 0.002f, -0.45f + z * 0.3f)));
    for (float sx : {-0.85f, 0.85f})
        for (float sz : {-0.55f, 0.55f})
            room.Append(kit::Cylinder(0.06f, kTableTop, pal::Tint(pal::kTangerine, -0.3f), 10),
                        Pose(kTable + Vec3(sx, kTableTop * 0.5f, 0.8f + sz)));
    // A lamp over the table, and a tray with a second candy's tin beside it.
    room.Append(kit::Cylinder(0.02f, 1.6f, pal::Of(pal::kInk), 6),
                Pose(kTable + Vec3(0, 4.2f, 0.8f)));
    room.Append(kit::Cone(0.45f, 0.35f, pal::Of(pal::kLime), 20),
                Pose(kTable + Vec3(0, 3.3f, 0.8f)));
    set::Show("Candy Room", std::move(room))._castShadows = false;
    set::Box("Room Floor", kTable + Vec3(0, -0.5f, 0), Vec3(half * 2, 1, half * 2));
    // One solid block from the floor up to the table top, not just the thin board that is drawn.
    set::Box("Table", top - Vec3(0, kTableTop * 0.5f, 0), Vec3(1.9f, kTableTop, 1.3f));
}

// The candy's spot on the table, the needle beside it, and the presses on it: shown when the
// candy phase begins.
Transform& BuildCandySpot(Transform*& needle) {
    // BuildTableCamera repeats this point to aim at the candy, so change both together.
    const Vec3 spot = kTable + Vec3(0, kTableTop, 0.75f);
    ObjectBuilder area = Build("Candy Table").At(spot);
    area.Add<Game::CandyPointer>();
    ObjectBuilder pin = area.Child("Needle");
    // The needle is modelled upright; the 90 degree roll lays it down with its tip toward the
    // candy, and the 20 degrees set it at a slant.
    pin.At(Vec3(0.75f, 0.02f, -0.1f)).Rotated(Vec3(0, 20, 90));
    MeshData m = kit::Cylinder(0.012f, 0.5f, pal::Tint(pal::kCream, -0.2f), 8);
    m.Append(kit::Cone(0.012f, 0.06f, pal::Tint(pal::kCream, -0.2f), 8), Pose(Vec3(0, 0.28f, 0)));
    m.Append(kit::Sphere(0.03f, pal::Of(pal::kTomato), 8, 5), Pose(Vec3(0, -0.26f, 0)));
    set::Show("Needle Look", std::move(m), &pin.transform());
    // The cone ends at 0.31 along the needle, and this trigger covers 0.28 to 0.32, so only the
    // tip touches things.
    auto& tip = pin.Add<SphereCollider>();
    tip._radius = 0.02f;
    tip._center = Vec3(0, 0.3f, 0);
    tip._isTrigger = true;
    pin.With<Game::Dalgona_Needle>([](Game::Dalgona_Needle& n) {
        n.breakVfx = Assets::Current().LoadTemplate(kCandyCrumbs);
        n.breakSfx = {Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Dalgona/Snap0")};
    });
    needle = &pin.transform();
    // Hidden only after all parts are attached; the pointer and needle are under this object and
    // go on or off with it.
    area.object().SetActive(false);
    return area.transform();
}

VirtualCamera& BuildTableCamera() {
    const Vec3 candy = kTable + Vec3(0, kTableTop, 0.75f);
    ObjectBuilder cam = Build("Table Camera").At(candy + Vec3(0, 1.45f, -0.3f));
    // The direction is the exact opposite of the camera's offset from the candy, which keeps the
    // candy in the centre. If one changes, so must the other.
    cam.transform().SetRotation(LookRotation(glm::normalize(Vec3(0, -1.45f, 0.3f))));
    auto& v = cam.Add<VirtualCamera>();
    v._priority = 5;
    v._lens.fieldOfView = 60;
    v._lens.nearClip = 0.1f;
    return v;
}

// Looks back across the room from beyond the table. It starts switched off, with a priority of 12
// against the table camera's 5, and is handed to Dalgona_Camera as the end-of-game view.
VirtualCamera& BuildResultCamera() {
    const Vec3 at = kTable + Vec3(1.2f, 2.1f, 3.6f);
    ObjectBuilder cam = Build("Result Camera").At(at);
    const Vec3 look = kTable + Vec3(0.4f, 1.0f, -0.3f);
    cam.transform().SetRotation(LookRotation(glm::normalize(look - at)));
    auto& v = cam.Add<VirtualCamera>();
    v._priority = 12;
    v._lens.fieldOfView = 50;
    cam.object().SetActive(false);
    return v;
}

// Takes a plain function and calls it when the asset's factory runs, so registering does not
// itself make the clip.
void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type) {
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/Dalgona/" + name, [make, type] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = type;
        return config;
    });
}

}  // namespace

void RegisterDalgona(Assets& assets) {
    RegisterSound(assets, "Music", sounds::HallWaltzLoop, DIderazodu::AudioType::Music);
    RegisterSound(assets, "Tick", sounds::ClockTick, DIderazodu::AudioType::Sound);
    RegisterDalgonaCandies(assets);
    RegisterDalgonaHud(assets);
}

void BuildDalgonaScene(Scene&) {
    ObjectBuilder hall = Build("Hall");
    BuildHallShell(hall.transform());
    std::vector<Ref<Transform>> pads;
    // The same list goes to the gameplay and to the AI manager, so a pad index means the same pad
    // to both.
    for (int i = 0; i < kShapes; ++i) pads.push_back(&BuildPad(i, hall.transform()));
    BuildCandyRoom();
    Transform* needle = nullptr;
    Transform& spot = BuildCandySpot(needle);
    BuildTableCamera();
    VirtualCamera& resultCam = BuildResultCamera();
    Game::AI_Guar& guard = BuildGuard(kTable + Vec3(2.6f, 0, -0.1f), -90);
    Transform& crowd = PlaceContestants();

    ObjectBuilder game = Build("Dalgona");
    auto& master = game.Add<Game::Dalgona_Master>();
    auto& gameplay = game.Add<Game::Dalgona_Gameplay>();
    gameplay._gameTime = kGameTime;
    gameplay.pos = pads;
    // Entry i is the candy of shape i, the shape on reel face i + 1, so this order must not
    // change.
    for (int i = 0; i < kShapes; ++i)
        gameplay.candy.push_back(Assets::Current().LoadTemplate(DalgonaCandyPath(i)));
    gameplay._prepare = &hall.transform();
    gameplay._gameplay = &spot;
    gameplay._needle = needle;
    gameplay.guard = &guard;
    gameplay._bgm = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Dalgona/Music");
    gameplay._coundown = Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Dalgona/Tick");
    auto& npcs = game.Add<Game::Dalgona_AI_Manager>();
    npcs.parent = &crowd;
    npcs.pos = pads;
    auto& cameras = game.Add<Game::Dalgona_Camera>();
    cameras._endgameCam = &resultCam;

    // The table's near edge is at 0.8 - 0.65 = 0.15 from kTable, so the player stands 0.7 m clear
    // of it.
    ObjectBuilder stand = Build("Play Position").At(kTable + Vec3(0, 0, -0.55f));
    gameplay._playPos = &stand.transform();

    ArenaSetup setup;
    setup.hud = kDalgonaHud;
    setup.booster = Game::BoosterType::Null;
    setup.playerStart = Vec3(PadX(0), 0, kPadZ);
    setup.look.sky = pal::kGrape;
    setup.look.ground = pal::kSunflower;
    setup.look.fogStart = 60;
    setup.look.fogEnd = 160;
    // The master goes in as an argument, so it has to exist before the arena is built.
    const Arena arena = BuildArena(setup, master);
    // Without a player or character the scene stays standing, but the player camera, the main
    // camera and gameplay._player are left unset.
    if (!arena.player || !arena.character) return;
    if (auto* cams = arena.player->cameraManager()) {
        cameras._playerCam = static_cast<VirtualCamera*>(cams->_cineFreeLook.Get());
        master._mainCamera = cams->_camera;
        // The name in the blend must match the object made in BuildTableCamera, whose returned
        // reference is not kept here. The blend eases in and out with a time of 0.8.
        if (cams->_camera)
            if (auto* brain = cams->_camera->gameObject().GetComponent<CameraBrain>())
                brain->_customBlends.push_back(
                    {"", "Table Camera", {CameraBlendStyle::EaseInOut, 0.8f}});
    }
    // The candy game's player rules join the character's own object at this point, since
    // BuildArena creates that character.
    auto& rules = arena.character->gameObject().AddComponent<Game::Dalgona_Player>();
    rules._target = arena.player->_aim;
    gameplay._player = &rules;
}

}  // namespace content
