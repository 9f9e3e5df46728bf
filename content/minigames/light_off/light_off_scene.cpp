/*
 * Builds the dormitory where the fight takes place, and wires up the objects that run it. The
 * Build functions for the set append geometry to one shared SetMeshes, which is then moved out
 * into a few merged objects, so they must all run before BuildLights and the two ShowInCells
 * calls. Whatever changes with the light hangs under one of two parents, the room light and the
 * night, so the whole room switches by toggling these. After the set come the weapons, waypoints,
 * gameplay and NPCs, then the arena with the player, and last the moods and the player's
 * equipment, which need what the arena made.
 */
#include "content/minigames/light_off/light_off_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/characters/contestant_graph.h"
#include "content/characters/npc_template.h"
#include "content/minigames/arena.h"
#include "content/minigames/light_off/light_off_hud.h"
#include "content/minigames/light_off/light_off_set.h"
#include "content/minigames/light_off/light_off_sounds.h"
#include "content/minigames/melee/melee_weapons.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/light_off/light_off_ai_manager.h"
#include "game/minigames/light_off/light_off_gameplay.h"
#include "game/minigames/light_off/light_off_master.h"
#include "game/minigames/light_off/light_off_room_mood.h"
#include "game/minigames/melee/light_off_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/shell/config/config_asset.h"

namespace content {

namespace {

using namespace engine;
using namespace light_off;
using set::Pose;
namespace pal = palette;

constexpr int kWallLayer = 0;   // walls and furniture: they hide fighters from each other
constexpr int kFloorLayer = 9;  // the floor: under every line of sight, so it hides nothing
constexpr float kTile = 1.5f;   // metres
// Metres to the middle of the beams; the lamps' cords and the strings of stars are measured down
// from here.
constexpr float kBeamHeight = 8.6f;

// What stands still is merged: the props that cast shadows, the scenery that need not, the
// glowing parts of the lit room and the same parts switched off.
struct SetMeshes {
    // The mesh a part is appended to decides when it is seen: litGlow ends up under the room
    // light, darkParts and nightGlow under the night object, while props and scenery are always
    // there. A part that changes with the light therefore needs one version in litGlow and another
    // in darkParts.
    MeshData props, scenery, litGlow, darkParts, nightGlow;
};

// One white unlit material is shared by all glowing parts; their colours come from the meshes
// themselves.
const std::shared_ptr<Material>& GlowMaterial() {
    static const auto s_glow = Material::Unlit(Color(1), "Dorm Glow");
    return s_glow;
}

// Shows a mesh that keeps its full brightness whatever the lights do. It casts no shadow, since a
// bulb that did would darken the room beneath it.
MeshRenderer& ShowGlow(const std::string& name, MeshData data, Transform* parent) {
    MeshRenderer& r = set::Show(name, std::move(data), parent);
    r._materials = {GlowMaterial()};
    r._castShadows = false;
    return r;
}

// Felt tiles in a checker of two blues, with a round rug of rings in the middle. What lies on
// top comes first in the mesh, the smallest ring first, so that the depth test spares the
// shading of every layer beneath it.
void BuildFloor(SetMeshes& set) {
    MeshData floor;
    const uint32_t rings[] = {pal::kSunflower, pal::kTangerine, pal::kCream, pal::kTomato};
    // The smallest ring, i = 3, has a radius of 6.5 - 4.2 = 2.3 m and lies highest; each larger
    // one is 4 mm lower, so that the tops never share a plane and flicker.
    for (int i = 3; i >= 0; --i)
        floor.Append(kit::Cylinder(6.5f - i * 1.4f, 0.02f, pal::Of(rings[i]), 40),
                     Pose(Vec3(0, 0.01f + i * 0.004f, 0)));
    // A fixed seed gives the same slight variation of tiles each time the scene is built.
    Random random(41);
    for (float z = -kHalfDepth; z < kHalfDepth; z += kTile)
        for (float x = -kHalfWidth; x < kHalfWidth; x += kTile) {
            // Rounded down before the cast, because a cast alone rounds towards zero: -0.75 and
            // 0.75 would both land in tile 0 and break the checker along the room's middle.
            const int ix = static_cast<int>(std::floor(x / kTile));
            const int iz = static_cast<int>(std::floor(z / kTile));
            Color c = (ix + iz) % 2 ? pal::Tint(pal::kCobalt, 0.35f) : pal::Tint(pal::kSky, 0.25f);
            c = glm::mix(c, Color(1), random.Range(0.0f, 0.05f));
            floor.Append(kit::Plane(Vec2(kTile - 0.06f), c),
                         Pose(Vec3(x + kTile * 0.5f, 0, z + kTile * 0.5f)));
        }
    // A dark sheet 1 cm below the tiles shows through the 6 cm gaps between them as seams.
    floor.Append(
        kit::Plane(Vec2(kHalfWidth * 2 + 1, kHalfDepth * 2 + 1), pal::Tint(pal::kInk, 0.3f)),
        Pose(Vec3(0, -0.01f, 0)));
    set.scenery.Append(floor);
    // The collider is 1 m thick and centred at -0.5, so its top is exactly at height 0, where the
    // tiles lie. It reaches 2 m past the room on each side, beneath the walls.
    Build("Ground Collider")
        .Tag("Ground")
        .Layer(kFloorLayer)
        .At(Vec3(0, -0.5f, 0))
        .Add<BoxCollider>()
        ._size = Vec3(kHalfWidth * 2 + 4, 1, kHalfDepth * 2 + 4);
}

// Striped wallpaper with a skirting board and a picture rail, on all four sides.
MeshData Wall(float length, float height) {
    MeshData w;
    // The count is rounded down and the stripes are then widened to fill the wall exactly: 10 m
    // gives 8 stripes of 1.25 m. The length must be at least 1.2 m, or there would be no stripe to
    // divide by.
    const int stripes = static_cast<int>(length / 1.2f);
    const float step = length / stripes;
    for (int i = 0; i < stripes; ++i)
        w.Append(kit::Plane(Vec2(step, height),
                            i % 2 ? pal::Tint(pal::kGrape, 0.55f) : pal::Tint(pal::kGrape, 0.45f)),
                 Pose(Vec3(-length * 0.5f + (i + 0.5f) * step, height * 0.5f, 0), Vec3(-90, 0, 0)));
    // The trims are offset towards local -z, which makes that the side that has to face the room.
    w.Append(kit::BevelledBox(Vec3(length, 0.5f, 0.12f), 0.04f, pal::Of(pal::kCream), 1),
             Pose(Vec3(0, 0.25f, -0.06f)));
    w.Append(kit::BevelledBox(Vec3(length, 0.18f, 0.1f), 0.04f, pal::Of(pal::kSunflower), 1),
             Pose(Vec3(0, 4.6f, -0.05f)));
    w.Append(kit::BevelledBox(Vec3(length, 0.4f, 0.2f), 0.05f, pal::Tint(pal::kGrape, -0.2f), 1),
             Pose(Vec3(0, height - 0.2f, -0.1f)));
    return w;
}

void BuildWalls(SetMeshes& set) {
    // Each wall faces into the room (its planes look along its local -z... turned to face in).
    set.scenery.Append(Wall(kHalfWidth * 2, kWallHeight),
                       Pose(Vec3(0, 0, -kHalfDepth), Vec3(0, 180, 0)));
    // The wall at +z already faces inwards and needs no turn; the other three are turned by 180,
    // -90 and 90 degrees to bring their local -z round to the room.
    set.scenery.Append(Wall(kHalfWidth * 2, kWallHeight), Pose(Vec3(0, 0, kHalfDepth)));
    set.scenery.Append(Wall(kHalfDepth * 2, kWallHeight),
                       Pose(Vec3(-kHalfWidth, 0, 0), Vec3(0, -90, 0)));
    set.scenery.Append(Wall(kHalfDepth * 2, kWallHeight),
                       Pose(Vec3(kHalfWidth, 0, 0), Vec3(0, 90, 0)));
    const float h = kWallHeight;
    for (float side : {-1.0f, 1.0f}) {
        // Each box is 1 m thick with its centre half a metre outside the room, so its inner face
        // is flush with the wallpaper. The extra 2 m of length close the corners.
        set::Box("Wall", Vec3(side * (kHalfWidth + 0.5f), h * 0.5f, 0),
                 Vec3(1, h, kHalfDepth * 2 + 2))
            .gameObject()
            .SetLayer(kWallLayer);
        set::Box("Wall", Vec3(0, h * 0.5f, side * (kHalfDepth + 0.5f)),
                 Vec3(kHalfWidth * 2 + 2, h, 1))
            .gameObject()
            .SetLayer(kWallLayer);
    }
}

// Tall windows on the back wall: night-blue panes behind cream frames, with a moon in one.
void BuildWindows(SetMeshes& set) {
    for (float x : {-10.0f, -5.5f, 5.5f, 10.0f}) {
        // The pane stands 6 cm in front of the wall, so the wallpaper does not fight it for depth;
        // the frame's bars sit another 5 cm into the room.
        const Vec3 at(x, 4.2f, -kHalfDepth + 0.06f);
        set.scenery.Append(kit::Plane(Vec2(2.6f, 3.4f), pal::Tint(pal::kCobalt, -0.45f)),
                           Pose(at, Vec3(-90, 0, 0)));
        for (float dx : {-1.35f, 0.0f, 1.35f})
            set.scenery.Append(
                kit::BevelledBox(Vec3(0.16f, 3.6f, 0.14f), 0, pal::Of(pal::kCream), 0),
                Pose(at + Vec3(dx, 0, 0.05f)));
        for (float dy : {-1.75f, 0.0f, 1.75f})
            set.scenery.Append(
                kit::BevelledBox(Vec3(2.84f, 0.16f, 0.14f), 0, pal::Of(pal::kCream), 0),
                Pose(at + Vec3(0, dy, 0.05f)));
        set.scenery.Append(
            kit::BevelledBox(Vec3(3.0f, 0.2f, 0.4f), 0.05f, pal::Of(pal::kSunflower), 1),
            Pose(at + Vec3(0, -1.85f, 0.15f)));
    }
    // The moon and a few stars, glowing whatever the room's light.
    MeshData sky;
    // The sphere is squashed to a tenth of its depth, which turns it into a flat disc against the
    // wall.
    sky.Append(kit::Sphere(0.45f, pal::Tint(pal::kCream, 0.2f), 14, 8),
               Pose(Vec3(10.4f, 5.0f, -kHalfDepth + 0.02f), Vec3(0), Vec3(1, 1, 0.1f)));
    Random random(43);
    for (float x : {-10.0f, -5.5f, 5.5f, 10.0f})
        for (int i = 0; i < 3; ++i)
            sky.Append(kit::Sphere(0.06f, pal::Of(pal::kCream), 6, 3),
                       Pose(Vec3(x + random.Range(-1.0f, 1.0f), 4.2f + random.Range(-1.4f, 1.4f),
                                 -kHalfDepth + 0.03f)));
    set.nightGlow.Append(sky);
}

// A tower of three bunks standing out from a long wall: posts, rails, mattresses with blankets
// and pillows, and a ladder at the foot.
MeshData Bunk(int n) {
    // Square-cut posts and rails, soft mattresses and pillows: few triangles, as the towers cast
    // shadows.
    MeshData b;
    // Built about its own middle, with the ladder at the local -x end and the pillows at +x;
    // BuildBunks relies on this when it turns the towers.
    const uint32_t blankets[] = {pal::kTomato, pal::kSunflower, pal::kLime, pal::kTangerine};
    const float length = kBunkDepth, width = 1.3f;
    for (float x : {-length * 0.5f + 0.08f, length * 0.5f - 0.08f})
        for (float z : {-width * 0.5f + 0.08f, width * 0.5f - 0.08f})
            b.Append(kit::BevelledBox(Vec3(0.14f, 3.6f, 0.14f), 0, pal::Of(pal::kGrape), 0),
                     Pose(Vec3(x, 1.8f, z)));
    for (int tier = 0; tier < 3; ++tier) {
        // The three tiers sit at 0.45, 1.6 and 2.75 m.
        const float y = 0.45f + tier * 1.15f;
        b.Append(kit::BevelledBox(Vec3(length, 0.12f, width), 0, pal::Tint(pal::kGrape, -0.2f), 0),
                 Pose(Vec3(0, y, 0)));
        b.Append(
            kit::BevelledBox(Vec3(length - 0.1f, 0.2f, width - 0.1f), 0, pal::Of(pal::kCream), 0),
            Pose(Vec3(0, y + 0.16f, 0)));
        // The colour steps on with both the tier and the tower, so blankets one above the other
        // differ, as do those side by side in neighbouring towers: tower 0 starts with tomato,
        // tower 1 with sunflower. The blanket is shifted towards the foot to leave the pillow
        // uncovered.
        b.Append(kit::BevelledBox(Vec3(length * 0.62f, 0.1f, width - 0.04f), 0,
                                  pal::Of(blankets[(n + tier) % 4]), 0),
                 Pose(Vec3(-length * 0.16f, y + 0.3f, 0)));
        b.Append(kit::BevelledBox(Vec3(0.42f, 0.16f, 0.8f), 0.07f, pal::Tint(pal::kCream, 0.3f), 1),
                 Pose(Vec3(length * 0.34f, y + 0.34f, 0)));
    }
    // The ladder at the open end of the tower.
    for (float z : {-0.22f, 0.22f})
        b.Append(kit::BevelledBox(Vec3(0.07f, 3.2f, 0.07f), 0, pal::Of(pal::kSunflower), 0),
                 Pose(Vec3(-length * 0.5f - 0.06f, 1.6f, z + width * 0.2f)));
    for (int r = 0; r < 6; ++r)
        b.Append(kit::BevelledBox(Vec3(0.05f, 0.05f, 0.44f), 0, pal::Of(pal::kSunflower), 0),
                 Pose(Vec3(-length * 0.5f - 0.06f, 0.4f + r * 0.5f, width * 0.2f)));
    return b;
}

void BuildBunks(SetMeshes& set) {
    int n = 0;
    for (float side : {-1.0f, 1.0f}) {
        // On the +x side the ladder already points at the room; on the other side the tower is
        // turned half round. The counter runs on from one side to the other, so the blanket
        // colours carry on too.
        for (float z = -kHalfDepth + 2.0f; z <= kHalfDepth - 2.0f; z += 2.4f)
            set.props.Append(Bunk(n++), Pose(Vec3(side * (kHalfWidth - kBunkDepth * 0.5f), 0, z),
                                             Vec3(0, side > 0 ? 0.0f : 180.0f, 0)));
        // One box stands for the whole row, the gaps between the towers included. On the wall
        // layer it also hides fighters from each other.
        set::Box("Bunks", Vec3(side * (kHalfWidth - kBunkDepth * 0.5f), 1.8f, 0),
                 Vec3(kBunkDepth + 0.2f, 3.6f, kHalfDepth * 2 - 2.6f))
            .gameObject()
            .SetLayer(kWallLayer);
    }
}

// Lockers along the front wall either side of the door, the door, and its glowing exit sign.
void BuildLockers(SetMeshes& set) {
    const uint32_t doors[] = {pal::kCobalt, pal::kTomato, pal::kLime};
    int n = 0;
    for (float side : {-1.0f, 1.0f}) {
        // The row starts 3.2 m from the middle, which keeps the doorway clear, and stops 0.6 m
        // short of the bunks. Lockers 0.86 m wide at steps of 0.9 m leave a narrow gap between
        // doors.
        for (float x = 3.2f; x < kHalfWidth - kBunkDepth - 0.6f; x += 0.9f) {
            const Vec3 at(side * (x + 0.45f), 0, kHalfDepth - 0.4f);
            set.props.Append(
                kit::BevelledBox(Vec3(0.86f, 2.4f, 0.7f), 0, pal::Of(doors[n++ % 3]), 0),
                Pose(at + Vec3(0, 1.2f, 0)));
            // The vents and the knob are centred just beyond the locker's front face, which is
            // 0.35 m from its middle, so they stand out from it.
            for (int v = 0; v < 3; ++v)
                set.props.Append(kit::BevelledBox(Vec3(0.5f, 0.05f, 0.04f), 0.01f,
                                                  pal::Tint(pal::kInk, 0.2f), 1),
                                 Pose(at + Vec3(0, 2.0f - v * 0.12f, -0.36f)));
            set.props.Append(kit::Sphere(0.05f, pal::Of(pal::kSunflower), 6, 3),
                             Pose(at + Vec3(0.28f, 1.2f, -0.37f)));
        }
        set::Box("Lockers",
                 Vec3(side * ((3.2f + kHalfWidth - kBunkDepth - 0.6f) * 0.5f + 0.45f), 1.2f,
                      kHalfDepth - 0.4f),
                 Vec3(kHalfWidth - kBunkDepth - 3.8f, 2.4f, 0.8f))
            .gameObject()
            .SetLayer(kWallLayer);
    }
    const Vec3 door(0, 0, kHalfDepth - 0.05f);
    set.scenery.Append(kit::BevelledBox(Vec3(4.2f, 4.4f, 0.2f), 0.06f, pal::Of(pal::kSunflower), 1),
                       Pose(door + Vec3(0, 2.2f, 0)));
    for (float side : {-1.0f, 1.0f})
        set.scenery.Append(
            kit::BevelledBox(Vec3(1.9f, 4.0f, 0.22f), 0.06f, pal::Tint(pal::kTangerine, -0.3f), 1),
            Pose(door + Vec3(side * 0.98f, 2.0f, -0.04f)));
    // The exit sign belongs to the night's glow, so it lights up when the room goes dark. Its pale
    // bar is centred 7 cm nearer the room than the board, which brings it just clear of the
    // board's front face.
    set.nightGlow.Append(kit::BevelledBox(Vec3(1.8f, 0.6f, 0.1f), 0.05f, pal::Of(pal::kLime), 1),
                         Pose(door + Vec3(0, 4.9f, -0.1f)));
    set.nightGlow.Append(
        kit::BevelledBox(Vec3(1.4f, 0.18f, 0.02f), 0.02f, pal::Tint(pal::kLime, 0.7f), 1),
        Pose(door + Vec3(0, 4.9f, -0.17f)));
}

// The landmark: a giant toy bulb on a long cord over the middle of the room, between two beams
// that carry four small lamps. Lit, the bulbs glow; in the dark they are grey glass.
void BuildLamps(SetMeshes& set) {
    for (float z : {-5.0f, 5.0f})
        set.scenery.Append(kit::BevelledBox(Vec3(kHalfWidth * 2, 0.4f, 0.5f), 0.08f,
                                            pal::Tint(pal::kTangerine, -0.4f), 1),
                           Pose(Vec3(0, kBeamHeight, z)));
    // A cross-beam joins the two long ones and gives the big bulb in the middle something to hang
    // from.
    set.scenery.Append(
        kit::BevelledBox(Vec3(0.5f, 0.4f, 10.5f), 0.08f, pal::Tint(pal::kTangerine, -0.4f), 1),
        Pose(Vec3(0, kBeamHeight, 0)));
    // Hangs a cord from the given point, with a socket and a bulb at its end, all sized from the
    // bulb's radius. The big lamp's cord ends at 8.6 - 1.6 = 7 m and its bulb is centred 0.96 m
    // below that, at 6.04 m.
    auto lamp = [&](Vec3 top, float cord, float bulb) {
        set.scenery.Append(kit::Cylinder(0.03f, cord, pal::Of(pal::kInk), 6),
                           Pose(top - Vec3(0, cord * 0.5f, 0)));
        const Vec3 at = top - Vec3(0, cord, 0);
        set.scenery.Append(kit::Cylinder(bulb * 0.45f, bulb * 0.5f, pal::Tint(pal::kInk, 0.4f), 12),
                           Pose(at - Vec3(0, bulb * 0.2f, 0)));
        MeshData lit = kit::Sphere(bulb, pal::Tint(pal::kSunflower, 0.45f), 16, 10);
        set.litGlow.Append(lit, Pose(at - Vec3(0, bulb * 1.2f, 0)));
        // The grey bulb has the same size and place as the glowing one, so only one of the two may
        // be shown at a time.
        set.darkParts.Append(kit::Sphere(bulb, pal::Tint(pal::kInk, 0.45f), 16, 10),
                             Pose(at - Vec3(0, bulb * 1.2f, 0)));
    };
    lamp(Vec3(0, kBeamHeight, 0), 1.6f, 0.8f);
    for (float x : {-8.0f, 8.0f})
        for (float z : {-5.0f, 5.0f}) lamp(Vec3(x, kBeamHeight, z), 1.2f, 0.35f);
}

// The great light switch on the back wall between the windows: up while lit, down in the dark.
void BuildSwitch(SetMeshes& set) {
    const Vec3 at(0, 3.6f, -kHalfDepth + 0.15f);
    set.scenery.Append(kit::BevelledBox(Vec3(2.0f, 3.0f, 0.3f), 0.2f, pal::Of(pal::kCream), 2),
                       Pose(at));
    set.scenery.Append(
        kit::BevelledBox(Vec3(0.9f, 1.9f, 0.2f), 0.1f, pal::Tint(pal::kInk, 0.3f), 1),
        Pose(at + Vec3(0, 0, 0.15f)));
    for (float y : {-1.1f, 1.1f})
        set.scenery.Append(kit::Sphere(0.09f, pal::Of(pal::kSunflower), 8, 4),
                           Pose(at + Vec3(0, y, 0.18f)));
    // The lever exists twice, tilted up among the lit parts and down among the dark ones, so it
    // flips together with the bulbs and needs no animation.
    set.litGlow.Append(
        kit::BevelledBox(Vec3(0.6f, 0.95f, 0.5f), 0.12f, pal::Of(pal::kSunflower), 1),
        Pose(at + Vec3(0, 0.45f, 0.3f), Vec3(-18, 0, 0)));
    set.darkParts.Append(
        kit::BevelledBox(Vec3(0.6f, 0.95f, 0.5f), 0.12f, pal::Tint(pal::kSunflower, -0.4f), 1),
        Pose(at + Vec3(0, -0.45f, 0.3f), Vec3(18, 0, 0)));
}

// Paper stars on strings between the beams, and glow-in-the-dark stars stuck on the walls.
void BuildStars(SetMeshes& set) {
    const uint32_t colours[] = {pal::kSunflower, pal::kTomato, pal::kLime, pal::kSky};
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart, alternate between the tips at 0.28 m and the notches at 0.12
    // m. The first, at angle 0, points straight up.
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 ? 0.12f : 0.28f;
        star.push_back({r * std::sin(a), r * std::cos(a)});
    }
    // The shape is extruded once in white; each star on the strings is a copy painted in its own
    // colour.
    const MeshData paper = kit::Extrude(star, 0.03f, Color(1));
    int n = 0;
    for (float z : {-5.0f, 5.0f})
        for (int i = 1; i < 14; ++i) {
            // Running i from 1 to 13 leaves the string's ends bare. The term 4t(1 - t) is 0 at
            // both ends and 1 in the middle, so the string sags as a parabola: at i = 7 it hangs
            // 1.6 m lower, at 6.7 m.
            const float t = static_cast<float>(i) / 14;
            const Vec3 p(-kHalfWidth + 0.5f + (kHalfWidth * 2 - 1) * t,
                         kBeamHeight - 0.3f - 1.6f * 4 * t * (1 - t), z);
            MeshData s = paper;
            s.Paint(pal::Of(colours[n++ % 4]));
            set.scenery.Append(s, Pose(p - Vec3(0, 0.3f, 0)));
        }
    Random random(47);
    for (int i = 0; i < 30; ++i) {
        // Even stars go on the long side walls and odd ones on the front and back. The remainder
        // by 4 then picks the wall: 0 left, 2 right, 1 back, 3 front.
        const bool side = i % 2 == 0;
        const float along = random.Range(-kHalfDepth + 1, kHalfDepth - 1);
        // Kept above the picture rail, which is at 4.6 m.
        const float y = random.Range(4.8f, 8.2f);
        MeshData s = kit::Extrude(star, 0.02f, pal::Tint(pal::kLime, 0.55f));
        const Vec3 at = side ? Vec3((i % 4 == 0 ? -1.0f : 1.0f) * (kHalfWidth - 0.03f), y, along)
                             : Vec3(random.Range(-kHalfWidth + 1, kHalfWidth - 1), y,
                                    (i % 4 == 1 ? -1.0f : 1.0f) * (kHalfDepth - 0.03f));
        const float yaw = side ? 90.0f : 0.0f;
        set.nightGlow.Append(s, Pose(at, Vec3(0, yaw, 0), Vec3(0.8f)));
    }
}

// The room's light: the warm light from above, under one object that the round switches off,
// with the glowing bulbs; the night's moonlight, the emergency lamps and the dark glass beside.
struct Lights {
    GameObject* room;
    GameObject* night;
};

// Moves the three meshes that depend on the light out of the set, so nothing may be appended to
// them afterwards. Returns the two parents whose active state decides how the room looks.
Lights BuildLights(SetMeshes& set) {
    ObjectBuilder room = Build("Room Light");
    ShowGlow("Lit Bulbs", std::move(set.litGlow), &room.transform());
    ObjectBuilder night = Build("Night");
    // The scene starts lit, so the night starts switched off, and everything added beneath it
    // below stays hidden with it.
    night.object().SetActive(false);
    set::Show("Dark Bulbs", std::move(set.darkParts), &night.transform())._castShadows = false;
    ShowGlow("Night Glow", std::move(set.nightGlow), &night.transform());
    auto& moon = night.Child("Moonlight").Rotated(Vec3(38, 20, 0)).Add<Light>();
    moon._color = pal::Tint(pal::kCobalt, 0.35f);
    moon._intensity = 0.28f;
    for (float side : {-1.0f, 1.0f}) {
        // Two short-ranged red lamps near the door give the dark some bearings without lighting
        // the middle of the room.
        auto& alarm =
            night.Child("Emergency Lamp").At(Vec3(side * 10, 6.5f, kHalfDepth - 1.5f)).Add<Light>();
        alarm._type = LightType::Point;
        alarm._color = pal::Tint(pal::kTomato, 0.1f);
        alarm._intensity = 0.7f;
        alarm._range = 6;
    }
    auto& exit = night.Child("Exit Glow").At(Vec3(0, 4.5f, kHalfDepth - 1)).Add<Light>();
    exit._type = LightType::Point;
    exit._color = pal::Of(pal::kLime);
    exit._intensity = 0.7f;
    exit._range = 5;
    return {&room.object(), &night.object()};
}

// The surroundings of the lit room and of the dark one: a cool night with a strong blue rim,
// so that every figure keeps its outline.
void SetMoods(Game::LightOff_RoomMood& mood) {
    // This refers to the renderer's own environment, so the lit values take effect at once.
    Environment& env = Engine::Current().Module<Renderer>().environment();
    env.ambientSky = pal::Tint(pal::kCream, 0.2f) * 0.55f;
    env.ambientGround = pal::Tint(pal::kGrape, 0.4f) * 0.35f;
    env.fogStart = 60;
    env.fogEnd = 200;
    mood._lit = env;
    // The dark mood starts as a copy of the lit one, so whatever is not set below, the fog
    // distances for instance, is the same in both. Changes to the copy do not reach the renderer
    // from here.
    Environment dark = env;
    dark.skyTop = pal::Tint(pal::kInk, -0.4f);
    dark.skyHorizon = pal::Tint(pal::kCobalt, -0.6f);
    dark.skyGround = pal::Tint(pal::kInk, -0.5f);
    // The sky's ambient factor falls from 0.55 to 0.16 and the ground's from 0.35 to 0.08, which
    // leaves the rim light to draw the figures.
    dark.ambientSky = pal::Tint(pal::kCobalt, -0.2f) * 0.16f;
    dark.ambientGround = pal::Tint(pal::kGrape, -0.3f) * 0.08f;
    dark.rimColor = pal::Tint(pal::kSky, 0.3f);
    dark.rimStrength = 0.9f;
    dark.rimPower = 2.2f;
    dark.shadowStrength = 0.6f;
    mood._dark = dark;
}

// Pick-up points over the open floor, each showing a weapon drawn at the start.
GameObject& PlaceWeapons() {
    ObjectBuilder base = Build("Weapons");
    // One just ahead of the player's start, so that a newcomer's first steps arm it.
    const Vec3 points[kPickups] = {{0, 0, -4.5f}, {-8, 0, -7}, {-3.5f, 0, -9}, {3.5f, 0, -9},
                                   {8, 0, -7},    {-10, 0, 0}, {-4.5f, 0, -1}, {4.5f, 0, 1},
                                   {10, 0, 0},    {-8, 0, 7},  {-2.5f, 0, 8},  {2.5f, 0, 8},
                                   {8, 0, 7}};
    for (const Vec3& p : points) {
        Game::LightOff_WeaponSpawn& spawn = melee::BuildWeaponSpawn(p, -1, &base.transform());
        spawn._ac = ContestantGraph();
        spawn.gameObject().SetLayer(2);  // no wall to the fighters' eyes
    }
    // The parent of all the pick-up points is returned because the gameplay holds on to it as its
    // weapon base.
    return base.object();
}

// Six rectangles over the open floor, each leading to its neighbours.
void PlaceWaypoints() {
    ObjectBuilder manager = Build("Waypoints");
    auto& waypoints = manager.Add<Game::AIWaypointManager>();
    // The centres come out at x = -7.5, 0 and 7.5 and z = -4.5 and 4.5.
    constexpr float kCellX = 7.5f, kCellZ = 9;
    Game::AIWaypoint* grid[3][2] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            auto& w = manager.Child("Waypoint")
                          .At(Vec3((i - 1) * kCellX, 0, (j - 0.5f) * kCellZ))
                          .Add<Game::AIWaypoint>();
            // Smaller than the cell's spacing, 6.5 by 7.5 against 7.5 by 9.
            w._x = kCellX - 1;
            w._z = kCellZ - 1.5f;
            grid[i][j] = &w;
            waypoints._waypoints.emplace_back(&w);
        }
    // The links need a second pass, since a waypoint can only point at neighbours that already
    // exist. Each gets the one across the room and those beside it, never a diagonal: corners have
    // two neighbours, the middle ones three.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            std::vector<engine::Ref<Game::AIWaypoint>> next = {grid[i][1 - j]};
            if (i > 0) next.emplace_back(grid[i - 1][j]);
            if (i < 2) next.emplace_back(grid[i + 1][j]);
            grid[i][j]->SetNext(next);
        }
}

// The player's fighter, and a small warm light that goes with it, so that it is found in the
// dark at a glance.
Game::LightOff_Player& EquipPlayer(const Arena& arena) {
    GameObject& node = arena.character->gameObject();
    // The tag is the constant the weapon spawns define for fighters, so it has to be taken from
    // there and not typed out.
    node.SetTag(Game::LightOff_WeaponSpawn::kFighterTag);
    auto& fighter = node.AddComponent<Game::LightOff_Player>();
    Game::CameraManager* cameras = arena.player->cameraManager();
    fighter.cameraManager = cameras;
    // Either the camera manager or its camera may be missing; the equipment is then handed a null
    // camera.
    GameObject* camera = cameras && cameras->_camera ? &cameras->_camera->gameObject() : nullptr;
    // The mask holds the wall layer alone, so the floor and the pick-up points, which are on
    // layers of their own, do not count as obstacles.
    melee::EquipPlayer(fighter, camera, LayerMask::Of(kWallLayer));
    // A child of the fighter, so it moves along without any code; as it is not under the room
    // light, it stays on when that goes out.
    auto& glow = Build("Lantern", &node.transform()).At(Vec3(0, 2.4f, 0)).Add<Light>();
    glow._type = LightType::Point;
    glow._color = pal::Tint(pal::kSunflower, 0.3f);
    glow._intensity = 1.1f;
    glow._range = 5.5f;
    return fighter;
}

// High over the door, looking back over the whole room.
Transform& PlaceEndCamera() {
    // The half turn makes it look from the door end towards the back wall, tilted 38 degrees down.
    return Build("End Camera").At(Vec3(0, 8, kHalfDepth - 2)).Rotated(Vec3(38, 180, 0)).transform();
}

void RegisterSound(Assets& assets, const std::string& name,
                   std::shared_ptr<const AudioClip> (*make)(), DIderazodu::AudioType type) {
    // The lambda runs after this function has returned, so it captures the maker and the type by
    // value. The clip is synthesised when the asset is first built, not at registration.
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/LightOff/" + name, [make, type] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = type;
        return config;
    });
}

Ref<DIderazodu::AudioConfig> Sound(const std::string& name) {
    // The prefix must match the one in RegisterSound: "Tick" is looked up as
    // "Audio/LightOff/Tick".
    return Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/LightOff/" + name);
}

}  // namespace

// Puts the sounds and the HUD under the names that BuildLightOffScene looks up, so it has to run
// before the scene is built.
void RegisterLightOff(Assets& assets) {
    RegisterSound(assets, "Switch", sounds::LightSwitch, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Tick", sounds::DormTick, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Win", sounds::LightsUpSting, DIderazodu::AudioType::Sound);
    RegisterSound(assets, "Music", sounds::DormLoop, DIderazodu::AudioType::Music);
    RegisterLightOffHud(assets);
}

void BuildLightOffScene(Scene& scene) {
    SetMeshes set;
    BuildFloor(set);
    BuildWalls(set);
    BuildWindows(set);
    BuildBunks(set);
    BuildLockers(set);
    BuildLamps(set);
    BuildSwitch(set);
    BuildStars(set);
    // Takes the lit, dark and night meshes, while the next two calls take the props and the
    // scenery. After these three the set is spent.
    const Lights lights = BuildLights(set);
    set::ShowInCells("Props", std::move(set.props));
    // The scenery is large and flat or hangs high up, so it is left out of the shadows to save
    // drawing it twice.
    set::ShowInCells("Scenery", std::move(set.scenery))._castShadows = false;
    GameObject& weapons = PlaceWeapons();
    PlaceWaypoints();

    ObjectBuilder game = Build("LightOff");
    auto& master = game.Add<Game::LightOff_Master>();
    auto& gameplay = game.Add<Game::LightOff_Gameplay>();
    gameplay._prepareTime = 3;
    gameplay._gameTime = kGameTime;
    // The weapons must be placed before this point, as must the lights, since the gameplay stores
    // pointers to both.
    gameplay._weaponBase = &weapons;
    gameplay.roomLight = lights.room;
    gameplay._lightSwitch = Sound("Switch");
    gameplay._coundown = Sound("Tick");
    gameplay._win = Sound("Win");
    gameplay._bgm = Sound("Music");
    auto& npcs = game.Add<Game::LightOff_AI_Manager>();
    npcs._prefab = Assets::Current().LoadTemplate(kNpcTemplate);
    npcs._count = kContestants;
    npcs._randomPositionRadius = kSpawnRadius;
    npcs._skins = ContestantLooks();
    // The NPCs get their weapons and grip from the melee kit, as the player does in EquipPlayer.
    npcs._handWeapons = melee::HandWeapons();
    npcs._grip = melee::HandGrip();

    ArenaSetup setup;
    setup.hud = kLightOffHud;
    setup.booster = Game::BoosterType::Strength;
    setup.playerStart = Vec3(0, 0, -7);
    setup.look.sky = pal::kGrape;
    setup.look.ground = pal::kCobalt;
    setup.look.sunAngles = Vec3(62, 25, 0);
    // The arena needs the master to exist already. What it returns may lack a character, which is
    // checked further down.
    const Arena arena = BuildArena(setup, master);
    // The sun is the room's light: it goes out with the rest.
    for (Transform* root : std::vector<Transform*>(scene.roots()))
        if (root->gameObject().name() == "Sun" && root->gameObject().GetComponent<Light>())
            root->SetParent(&lights.room->transform(), true);
    auto& mood = game.Add<Game::LightOff_RoomMood>();
    mood._roomLight = lights.room;
    mood._night = lights.night;
    // Runs after BuildArena, so that the lit mood is captured with the arena's look in place.
    SetMoods(mood);
    // Without a character the room, the NPCs and the moods still stand; only the player's
    // equipment, the camera link and the end camera are left out.
    if (!arena.character) return;
    Game::LightOff_Player& fighter = EquipPlayer(arena);
    gameplay._player = &fighter;
    Game::CameraManager* cameras = arena.player->cameraManager();
    gameplay._cameraManager = cameras;
    // The end camera is created only if there is a tutorial camera to use it.
    if (cameras && cameras->cameraTutorial())
        cameras->cameraTutorial()->_endCamPosition = &PlaceEndCamera();
}

}  // namespace content
