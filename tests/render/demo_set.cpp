// The dressed test set of the renderer: a toy-box game-show arena with a patterned floor,
// bumpers, a striped arch, a backdrop, bunting, stands with a crowd, props, effects and,
// if asked, stand-in contestants, under a warm sun with shadows, a gradient sky and fog.
#include "render/demo_set.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/palette.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"

namespace engine::demo {

namespace {

using namespace engine;
namespace pal = content::palette;

constexpr float kTile = 1.5f;  // metres
constexpr int kTiles = 16;     // along each side
// Half the arena's side: 1.5 * 16 / 2 = 12 metres. The arena is centred on the origin, so its
// edges lie at -12 and 12, and the bumpers, bunting, stands and arch are all placed from this
// value.
constexpr float kHalf = kTile * kTiles * 0.5f;

// The scale applies first, then the turn, then the move. In a product of two of these the
// right-hand one acts first, which the bumpers and the backdrop rely on.
Mat4 Place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1)) {
    return Trs(position, Euler(eulerDegrees), scale);
}

// The name serves both the object and its mesh, and the mesh data is consumed. The renderer is
// returned so that a caller can adjust it, for instance to turn its shadows off or give it an
// outline.
MeshRenderer& Show(World& world, const char* name, MeshData data,
                   std::shared_ptr<Material> material, Vec3 position = Vec3(0),
                   Vec3 euler = Vec3(0)) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r._mesh = Mesh::Make(std::move(data), name);
    r._materials = {std::move(material)};
    return r;
}

// Felt tiles in two colours with a darker grout, and a ring of the arena's third colour.
MeshData BuildFloor() {
    // The whole floor goes into one mesh, with the colours carried in the mesh itself, so a single
    // material and renderer are enough. The fixed seed repeats the same shades on each run.
    MeshData floor;
    Random random(7);
    for (int x = 0; x < kTiles; ++x)
        for (int z = 0; z < kTiles; ++z) {
            // The centre of the tile: x = 0 gives -11.25 and x = 15 gives 11.25. Tile (11, 7) lies
            // at (5.25, -0.75), about 5.3 m from the middle, so it falls in the ring, and as 11 +
            // 7 is even it takes the lighter tangerine.
            const Vec2 c((x + 0.5f) * kTile - kHalf, (z + 0.5f) * kTile - kHalf);
            const float ring = glm::length(c);
            Color color = (x + z) % 2 ? pal::Of(pal::kCream) : pal::Tint(pal::kSunflower, 0.15f);
            if (ring > 4.5f && ring < 6.5f)
                color = (x + z) % 2 ? pal::Of(pal::kTangerine) : pal::Tint(pal::kTangerine, 0.35f);
            // Up to 6% of white, drawn anew for each tile, keeps the tiles of one colour from
            // looking identical.
            color = glm::mix(color, Color(1), random.Range(0.0f, 0.06f));
            // Each tile is 8 cm smaller than its cell; the grout shows through that gap. The grout
            // plane sits 1 cm lower, since at the same height the two surfaces would flicker
            // against each other.
            floor.Append(kit::Plane(Vec2(kTile - 0.08f), color), Place(Vec3(c.x, 0, c.y)));
        }
    // The grout under the tiles goes last: the depth test then spares shading it under them.
    floor.Append(kit::Plane(Vec2(kHalf * 2 + 1), pal::Tint(pal::kTangerine, -0.25f)),
                 Place(Vec3(0, -0.01f, 0)));
    return floor;
}

// Padded bumpers round the edge, striped so that the edge reads as a wall to bounce from.
MeshData BuildBumpers() {
    MeshData out;
    const int per = kTiles;
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < per; ++i) {
            // Pads are laid out along the -z edge only, and the left-hand matrix then turns that
            // row about the arena's centre by 0, 90, 180 or 270 degrees. A pad is 0.7 deep and
            // centred 0.35 beyond the edge, so its inner face meets the floor's edge at 12 m.
            const float along = (i + 0.5f) * kTile - kHalf;
            const Color color = i % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream);
            const MeshData pad = kit::BevelledBox(Vec3(kTile - 0.06f, 0.7f, 0.7f), 0.18f, color, 1);
            out.Append(pad, Place(Vec3(0, 0.35f, 0), Vec3(0, side * 90.0f, 0)) *
                                Place(Vec3(along, 0, -kHalf - 0.35f)));
        }
    for (int corner = 0; corner < 4; ++corner) {
        // The low bit of the corner number picks the side in x and the high bit the side in z: 0
        // is (-, -), 1 is (+, -), 2 is (-, +) and 3 is (+, +). The posts hide the square gaps
        // where two rows of pads meet.
        const float sx = corner % 2 ? 1.0f : -1.0f, sz = corner / 2 ? 1.0f : -1.0f;
        out.Append(kit::Cylinder(0.55f, 0.9f, pal::Of(pal::kSunflower), 16),
                   Place(Vec3(sx * (kHalf + 0.35f), 0.45f, sz * (kHalf + 0.35f))));
        out.Append(kit::Sphere(0.45f, pal::Of(pal::kTomato), 16, 8),
                   Place(Vec3(sx * (kHalf + 0.35f), 1.0f, sz * (kHalf + 0.35f))));
    }
    return out;
}

// The landmark: a giant candy-striped hoop rising out of the back of the arena.
MeshData BuildArch() {
    MeshData hoop = kit::Torus(6.5f, 0.75f, Color(1), 48, 12);
    // The stripes are painted while the hoop still lies flat, because the angle is taken from x
    // and z; after the turn below it would no longer follow the ring. The angle runs from 0 to
    // 360, which makes 24 stripes of 15 degrees. That number is even, so the colours also
    // alternate across the seam. At 200 degrees, 200 / 15 gives 13, which is odd: tomato.
    for (size_t i = 0; i < hoop.positions.size(); ++i) {
        const float a = std::atan2(hoop.positions[i].z, hoop.positions[i].x) * kRad2Deg + 180;
        hoop.colors[i] =
            static_cast<int>(a / 15) % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream);
    }
    // Stands the hoop upright. Its centre stays at ground level, so only the upper half shows as
    // an arch, and its two ends meet the ground at x = -6.5 and 6.5, where the bases go.
    hoop.Transform(Place(Vec3(0), Vec3(90, 0, 0)));
    MeshData out = hoop;
    for (float x : {-6.5f, 6.5f}) {
        out.Append(kit::Cylinder(1.2f, 0.5f, pal::Of(pal::kCobalt), 20), Place(Vec3(x, 0.25f, 0)));
        out.Append(kit::Torus(1.2f, 0.2f, pal::Of(pal::kSunflower), 20, 6),
                   Place(Vec3(x, 0.5f, 0)));
    }
    out.Append(kit::Sphere(0.9f, pal::Of(pal::kSunflower), 20, 12), Place(Vec3(0, 7.4f, 0)));
    return out;
}

// Ten corners 36 degrees apart, starting straight up: even ones lie on the full radius and odd
// ones at 45% of it, which gives five points.
MeshData Star(float radius, float depth, Color color) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = (90 + i * 36.0f) * kDeg2Rad;
        const float r = i % 2 ? radius * 0.45f : radius;
        outline.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    return kit::Extrude(outline, depth, color);
}

// A curved wall of painted card panels with stars, behind everything: no camera sees the void.
MeshData BuildBackdrop() {
    MeshData out;
    const uint32_t colors[] = {pal::kGrape, pal::kCobalt};
    // Fifteen panels, 9 degrees apart, stand on an arc of 24 m round (0, 0, 8). Neighbours are
    // about 3.8 m apart and each is 3.9 m wide, so they overlap slightly and leave no gap. A wider
    // angle or radius needs wider panels.
    for (int i = -7; i <= 7; ++i) {
        const float angle = i * 9.0f;
        const Mat4 at = Place(Vec3(0, 0, 8), Vec3(0, angle, 0)) * Place(Vec3(0, 0, 24));
        const float height = 9 + 2.5f * std::cos(i * 0.9f);
        // Adding 7 keeps the colour index from going negative, as i starts at -7.
        out.Append(
            kit::BevelledBox(Vec3(3.9f, height, 0.5f), 0.2f, pal::Of(colors[(i + 7) % 2]), 1),
            at * Place(Vec3(0, height * 0.5f, 0)));
        out.Append(kit::BevelledBox(Vec3(3.9f, 0.5f, 0.7f), 0.15f, pal::Of(pal::kSunflower), 1),
                   at * Place(Vec3(0, height + 0.2f, 0)));
        // Every second panel has a star, on the side facing the arena: the panels' local -z points
        // back toward the arc's centre.
        if (i % 2 == 0)
            out.Append(Star(1.0f, 0.2f, pal::Of(pal::kSunflower)),
                       at * Place(Vec3(0, height * 0.6f, -0.35f)));
    }
    return out;
}

// Strings of flags that sag between poles.
MeshData BuildBunting() {
    MeshData out;
    const uint32_t flags[] = {pal::kTomato, pal::kSunflower, pal::kCobalt, pal::kLime, pal::kGrape};
    const float y = 5.5f;
    // The poles are listed in order round the arena, since each string runs from one pole to the
    // next and the last one back to the first. Another order would send strings across the middle.
    const Vec3 poles[] = {{-kHalf - 1.5f, 0, -kHalf - 1.5f},
                          {-kHalf - 1.5f, 0, kHalf + 1.5f},
                          {kHalf + 1.5f, 0, kHalf + 1.5f},
                          {kHalf + 1.5f, 0, -kHalf - 1.5f}};
    for (Vec3 p : poles) {
        out.Append(kit::Cylinder(0.12f, y + 0.3f, pal::Of(pal::kCream), 10),
                   Place(p + Vec3(0, (y + 0.3f) * 0.5f, 0)));
        out.Append(kit::Sphere(0.25f, pal::Of(pal::kTomato), 12, 6),
                   Place(p + Vec3(0, y + 0.4f, 0)));
    }
    const Vec2 triangle[] = {{-0.28f, 0}, {0.28f, 0}, {0, -0.6f}};
    const MeshData flag = kit::Extrude(triangle, 0.03f, Color(1));
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        const Vec3 a = poles[s] + Vec3(0, y, 0), b = poles[(s + 1) % 4] + Vec3(0, y, 0);
        const int count = 26;
        Vec3 last = a;
        // Each string is cut into 26 pieces, so 27 points are visited; the first only gives the
        // cord its start. Flags hang at the 25 inner points and not at the poles.
        for (int i = 0; i <= count; ++i) {
            const float t = static_cast<float>(i) / count;
            // The sag is a parabola that is zero at both poles and 1.6 m at the middle: t = 0.25
            // gives 1.6 * 4 * 0.25 * 0.75 = 1.2 m. At its lowest the cord hangs 5.5 - 1.6 = 3.9 m
            // up.
            const Vec3 p = glm::mix(a, b, t) - Vec3(0, 1.6f * 4 * t * (1 - t), 0);
            if (i > 0) {  // the cord
                const Vec3 d = p - last;
                // The cylinder's long axis is up, so it is turned onto the piece's direction and
                // centred between its two ends.
                out.Append(kit::Cylinder(0.025f, glm::length(d), pal::Of(pal::kInk), 4),
                           Trs((p + last) * 0.5f, FromToRotation(axis::kUp, d), Vec3(1)));
            }
            if (i > 0 && i < count) {
                MeshData f = flag;
                f.Paint(pal::Of(flags[n++ % 5]));
                // The flag faces across the string, level with the ground, so the cord's slope
                // does not tilt it. The colour counter n is not reset per string, so the five
                // colours carry on round the corners.
                out.Append(f, Trs(p, LookRotation(glm::cross(b - a, axis::kUp)), Vec3(1)));
            }
            last = p;
        }
    }
    return out;
}

// Tiered stands at the sides.
MeshData BuildStands() {
    MeshData out;
    for (float side : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers' centres are 1.4 m apart and each box is 1.5 m deep, so they overlap by 10
            // cm. Their tops are at 0.6, 1.3 and 2.0 m. PlaceCrowd repeats both formulas to seat
            // its fans, so a change here must be made there as well.
            const float x = side * (kHalf + 3.0f + tier * 1.4f);
            const Color c = tier % 2 ? pal::Of(pal::kCobalt) : pal::Tint(pal::kCobalt, 0.3f);
            out.Append(kit::BevelledBox(Vec3(1.5f, 0.6f + tier * 0.7f, kHalf * 1.6f), 0.12f, c, 1),
                       Place(Vec3(x, (0.6f + tier * 0.7f) * 0.5f, 0)));
        }
    return out;
}

// A contestant stand-in: a big round head with a face, stubby limbs, a bright bib and a hat.
MeshData Figure(Color suit, Color bib, int hat) {
    // The figure stands on y = 0 and looks toward -z, the camera's side; the bib, eyes and mouth
    // are therefore at negative z.
    MeshData m;
    const Color skin = pal::Tint(pal::kCream, -0.05f), ink = pal::Of(pal::kInk);
    for (float x : {-0.13f, 0.13f}) {
        m.Append(kit::Capsule(0.12f, 0.55f, pal::Tint(pal::kInk, 0.25f), 8, 2),
                 Place(Vec3(x, 0.3f, 0)));
        // The arms reuse the legs' x, three times as far out at 0.39 m, and each is turned 25
        // degrees to its own side.
        m.Append(kit::Capsule(0.09f, 0.55f, suit, 8, 2),
                 Place(Vec3(x * 3.0f, 0.85f, 0), Vec3(0, 0, x > 0 ? 25.0f : -25.0f)));
    }
    m.Append(kit::Capsule(0.3f, 0.8f, suit, 12, 3), Place(Vec3(0, 0.85f, 0)));
    m.Append(kit::BevelledBox(Vec3(0.38f, 0.34f, 0.12f), 0.05f, bib, 1),
             Place(Vec3(0, 0.85f, -0.26f)));
    m.Append(kit::Sphere(0.36f, skin, 14, 8), Place(Vec3(0, 1.42f, 0)));
    for (float x : {-0.12f, 0.12f})
        m.Append(kit::Sphere(0.055f, ink, 6, 4), Place(Vec3(x, 1.48f, -0.31f)));
    m.Append(kit::Capsule(0.035f, 0.16f, pal::Of(pal::kTomato), 6, 2),
             Place(Vec3(0, 1.32f, -0.33f), Vec3(0, 0, 90)));
    // The hat number may be any count from 0 up; it wraps round the four styles: cone, cap with a
    // brim, pair of ears, and bobble.
    switch (hat % 4) {
        case 0:
            m.Append(kit::Cone(0.2f, 0.45f, bib, 10), Place(Vec3(0, 1.7f, 0), Vec3(-10, 0, 8)));
            break;
        case 1:
            m.Append(kit::Cylinder(0.3f, 0.18f, bib, 12), Place(Vec3(0, 1.72f, 0)));
            m.Append(kit::BevelledBox(Vec3(0.34f, 0.04f, 0.3f), 0.02f, bib, 1),
                     Place(Vec3(0, 1.66f, -0.3f)));
            break;
        case 2:
            for (float x : {-0.26f, 0.26f})
                m.Append(kit::Sphere(0.13f, suit, 8, 5), Place(Vec3(x, 1.72f, 0)));
            break;
        default: m.Append(kit::Sphere(0.12f, bib, 8, 5), Place(Vec3(0, 1.82f, 0))); break;
    }
    return m;
}

void PlaceFigures(World& world, std::shared_ptr<Material> toon) {
    const uint32_t suits[] = {pal::kCobalt, pal::kTomato,    pal::kLime,
                              pal::kGrape,  pal::kTangerine, pal::kSky};
    const uint32_t bibs[] = {pal::kSunflower, pal::kCream,  pal::kTomato,
                             pal::kSunflower, pal::kCobalt, pal::kTomato};
    const Vec3 spots[] = {{-3.5f, 0, -4},   {-1.2f, 0, -5.5f}, {1.4f, 0, -4.6f},
                          {3.8f, 0, -3},    {-5, 0, 0.5f},     {5.6f, 0, 1},
                          {0.2f, 0, -1.5f}, {-2.5f, 0, 2.5f},  {2.8f, 0, 3}};
    int i = 0;
    for (Vec3 p : spots) {
        // Turns of -18, 0 and 18 degrees in rotation, so that the row does not look stamped out.
        const float turn = (i % 3 - 1) * 18.0f;
        MeshRenderer& r =
            Show(world, "Contestant", Figure(pal::Of(suits[i % 6]), pal::Of(bibs[i % 6]), i), toon,
                 p, Vec3(0, turn, 0));
        // Figure 6 stands at (0.2, 0, -1.5). The charge bar and the marker arrow are placed over
        // the same x and z, and the throw line starts beside it, so moving this spot or reordering
        // the list means moving those too.
        r._outline = i == 6;  // the player, picked out in a crowd
        r._outlineWidth = 0.045f;
        ++i;
    }
}

// The crowd in the stands: a few shared meshes, drawn instanced.
void PlaceCrowd(World& world, std::shared_ptr<Material> toon) {
    const uint32_t colors[] = {pal::kTomato, pal::kSunflower, pal::kLime, pal::kGrape};
    // One mesh per colour is shared by all the fans of that colour. A mesh made for each fan would
    // leave nothing to draw instanced.
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (uint32_t c : colors) {
        MeshData m = kit::Capsule(0.28f, 0.9f, pal::Of(c), 8, 2);
        m.Append(kit::Sphere(0.26f, pal::Tint(pal::kCream, -0.05f), 10, 6),
                 Place(Vec3(0, 0.7f, 0)));
        meshes.push_back(Mesh::Make(std::move(m), "Fan"));
    }
    Random random(3);
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier)
            for (float z = -kHalf * 0.75f; z <= kHalf * 0.75f; z += 1.3f) {
                GameObject& o = world.CreateObject("Fan");
                // The height is the tier's top plus half of the 0.9 m body, so the fans rest on
                // the stand and do not sink into it.
                o.transform().SetPosition(Vec3(side * (kHalf + 3.0f + tier * 1.4f),
                                               0.6f + tier * 0.7f + 0.45f,
                                               z + random.Range(-0.2f, 0.2f)));
                MeshRenderer& r = o.AddComponent<MeshRenderer>();
                r._mesh = meshes[n++ % meshes.size()];
                r._materials = {toon};
            }
}

void BuildProps(World& world, std::shared_ptr<Material> toon) {
    MeshData blocks;
    const uint32_t colors[] = {pal::kLime, pal::kCobalt, pal::kTomato, pal::kSunflower,
                               pal::kGrape};
    const Vec3 stacks[] = {{-9, 0, 6}, {8.5f, 0, 7}, {-8.5f, 0, -8}};
    int c = 0;
    for (Vec3 s : stacks)
        for (int level = 0; level < 3; ++level)
            for (int k = 0; k < 3 - level; ++k) {
                // Rows of three, two and one block, each centred on the stack: level 0 has offsets
                // -1.05, 0 and 1.05, level 1 has -0.525 and 0.525, level 2 has 0. The 1.05 spacing
                // leaves 5 cm between blocks one metre wide.
                const Vec3 p = s + Vec3((k - (2 - level) * 0.5f) * 1.05f, 0.5f + level * 1.0f, 0);
                blocks.Append(kit::BevelledBox(Vec3(1), 0.14f, pal::Of(colors[c % 5]), 1),
                              Place(p, Vec3(0, (c % 3 - 1) * 6.0f, 0)));
                // The count runs on from stack to stack. With six blocks to a stack and five
                // colours, each stack starts one colour further on.
                ++c;
            }
    Show(world, "Blocks", std::move(blocks), toon);
    MeshData cones;
    for (int i = 0; i < 6; ++i) {
        const Vec3 p(-7.5f + i * 3.0f, 0, -8.2f);
        cones.Append(kit::BevelledBox(Vec3(0.8f, 0.1f, 0.8f), 0.04f, pal::Of(pal::kTangerine), 1),
                     Place(p + Vec3(0, 0.05f, 0)));
        cones.Append(kit::Cone(0.32f, 0.9f, pal::Of(pal::kTangerine), 14),
                     Place(p + Vec3(0, 0.1f, 0)));
        cones.Append(kit::Cylinder(0.2f, 0.12f, pal::Of(pal::kCream), 14),
                     Place(p + Vec3(0, 0.45f, 0)));
    }
    Show(world, "Cones", std::move(cones), toon);
    // The winners' podium.
    MeshData podium;
    const float heights[] = {0.9f, 1.4f, 0.6f};
    const uint32_t tops[] = {pal::kCobalt, pal::kSunflower, pal::kTomato};
    for (int i = 0; i < 3; ++i) {
        // Each step is centred at half its height so that it stands on the floor; the coloured cap
        // then goes on its top face. The middle step is the highest, and the sparks in
        // BuildEffects rise from just above it.
        const Vec3 p((i - 1) * 1.6f, heights[i] * 0.5f, 6.5f);
        podium.Append(
            kit::BevelledBox(Vec3(1.55f, heights[i], 1.5f), 0.12f, pal::Of(pal::kCream), 2),
            Place(p));
        podium.Append(kit::BevelledBox(Vec3(1.6f, 0.12f, 1.55f), 0.05f, pal::Of(tops[i]), 1),
                      Place(p + Vec3(0, heights[i] * 0.5f, 0)));
    }
    Show(world, "Podium", std::move(podium), toon);
}

void BuildClouds(World& world, std::shared_ptr<Material> toon) {
    MeshData clouds;
    Random random(11);
    for (int i = 0; i < 7; ++i) {
        // The clouds lie at z = 40 to 70, beyond the backdrop, whose farthest panel is at z = 32,
        // and high enough to show over its top.
        const Vec3 c(random.Range(-45.0f, 45.0f), random.Range(16.0f, 24.0f),
                     random.Range(40.0f, 70.0f));
        // Four overlapping puffs at x offsets -3.3, -1.1, 1.1 and 3.3; every second one is larger
        // and sits 0.8 m higher, for an uneven outline.
        for (int k = 0; k < 4; ++k)
            clouds.Append(kit::Sphere(1, pal::Of(pal::kCream), 10, 6),
                          Place(c + Vec3(k * 2.2f - 3.3f, (k % 2) * 0.8f, 0), Vec3(0),
                                Vec3(2.2f + (k % 2), 1.6f + (k % 2) * 0.6f, 1.8f)));
    }
    MeshRenderer& r = Show(world, "Clouds", std::move(clouds), toon);
    r._castShadows = false;
}

// What moves over the set: a hit's burst of paint, sparks over the podium, the player's throw
// line and charge bar.
void BuildEffects(World& world) {
    GameObject& hit = world.CreateObject("Paint Burst");
    // The same x and z as the contestant at index 2 in PlaceFigures, at chest to head height, so
    // the burst reads as a hit on that figure.
    hit.transform().SetPosition(Vec3(1.4f, 1.3f, -4.6f));
    ParticleSystem& paint = hit.AddComponent<ParticleSystem>();
    paint._loop = true;
    paint._duration = 1.0f;
    paint._burst = 70;
    paint._speed = Vec2(2.0f, 4.5f);
    paint._lifetime = Vec2(0.5f, 0.9f);
    paint._drag = 1.5f;
    paint._size = Vec2(0.26f, 0.08f);
    paint._startColor = pal::Of(pal::kTomato);
    paint._endColor = pal::Tint(pal::kTomato, -0.35f);

    GameObject& sparks = world.CreateObject("Sparks");
    sparks.transform().SetPosition(Vec3(0, 1.5f, 6.5f));
    ParticleSystem& fountain = sparks.AddComponent<ParticleSystem>();
    fountain._loop = true;
    fountain._rate = 90;
    fountain._spreadAngle = 28;
    fountain._speed = Vec2(4.5f, 6.5f);
    fountain._lifetime = Vec2(0.7f, 1.1f);
    fountain._size = Vec2(0.18f, 0.04f);
    fountain._startColor = pal::Of(pal::kSunflower);
    fountain._endColor = pal::Tint(pal::kTangerine, 0.2f);

    LineRenderer& aim = world.CreateObject("Throw Line").AddComponent<LineRenderer>();
    const Vec3 from(0.75f, 1.2f, -1.5f), to(4.6f, 0.05f, -6.5f);
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        // A straight line from hand to floor plus a bow that vanishes at both ends and adds 3 *
        // 0.5 * 0.5 = 0.75 m in the middle.
        aim._points.push_back(glm::mix(from, to, t) + Vec3(0, 3.0f * t * (1 - t), 0));
    }
    aim._width = 0.12f;
    aim._color = pal::Of(pal::kCobalt);

    GameObject& charge = world.CreateObject("Charge Bar");
    charge.transform().SetPosition(Vec3(0.2f, 2.55f, -1.5f));
    WorldBar& bar = charge.AddComponent<WorldBar>();
    bar._size = Vec2(1.5f, 0.24f);
    bar._border = 0.04f;
    bar._fill = 0.65f;
    bar._fillColor = pal::Of(pal::kLime);
    bar._backgroundColor = pal::Of(pal::kInk);
}

// A picture painted from a polygon (pixels from the lower left): the fill, an ink rim of rimWidth
// pixels inside the edge, and one pixel of soft edge outside which it is see-through.
std::shared_ptr<Texture> PaintPolygon(int size, const std::vector<Vec2>& polygon, uint32_t fill,
                                      float rimWidth) {
    auto byte = [](uint32_t hex, int shift) { return static_cast<uint8_t>((hex >> shift) & 0xFF); };
    const glm::u8vec4 fillColor(byte(fill, 16), byte(fill, 8), byte(fill, 0), 255);
    const glm::u8vec4 ink(byte(pal::kInk, 16), byte(pal::kInk, 8), byte(pal::kInk, 0), 255);
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The picture's rows count from the top and the polygon's y from the bottom, hence the
            // flip. Half a pixel is added to sample at the pixel's centre.
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(size - 1 - y) + 0.5f);
            float distance = 1e9f;
            bool inside = false;
            // Each edge does two jobs: it may bring the nearest distance down, and it flips inside
            // when a ray from the pixel toward +x crosses it. An odd number of crossings means
            // inside. Neighbouring corners must differ, since the projection divides by the edge's
            // squared length.
            for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
                const Vec2 a = polygon[j], b = polygon[i];
                const Vec2 ab = b - a;
                const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
                distance = std::min(distance, glm::length(p - (a + ab * t)));
                // The first test is true only for an edge whose ends lie on different sides of the
                // pixel's height, so the division by b.y - a.y is never reached for a level edge.
                if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
                    inside = !inside;
            }
            const float d = inside ? -distance : distance;  // pixels, negative inside
            // With a rimWidth of 6, a pixel 7 inside the edge is pure fill, one exactly 6 inside
            // is half ink, and one 5 inside is all ink.
            const float rim = glm::clamp(d + rimWidth + 0.5f, 0.0f, 1.0f);
            glm::u8vec4 c = glm::u8vec4(glm::mix(Vec4(fillColor), Vec4(ink), rim));
            // Opaque from half a pixel inside, half see-through on the edge itself and clear from
            // half a pixel outside. Clear pixels still hold the ink colour, so smoothing at the
            // edge mixes in no other colour.
            c.a = static_cast<uint8_t>(glm::clamp(0.5f - d, 0.0f, 1.0f) * 255);
            img.Set(x, y, c);
        }
    auto texture = Texture::Make(std::move(img), true, "Painted");
    // Without clamping, samples at the border could take in colour from the opposite side of the
    // picture.
    texture->wrap = WrapMode::Clamp;
    return texture;
}

std::vector<Vec2> StarOutline(float size, int points, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        // The outer radius is 0.47 and not 0.5 of the size, so the tips and their soft edge stay
        // inside the picture: at 128 pixels the tips end 60 from the centre, with nearly 4 to
        // spare.
        const float r = (i % 2 ? inner : 0.47f) * size;
        out.push_back(Vec2(size * 0.5f) + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return out;
}

// An arrow over the player that always faces the camera, and painted stars on the floor
// where the contestants line up.
void BuildSprites(World& world) {
    // The tip is at (40, 4), near the bottom, so the arrow points down at the player. The sprite's
    // pivot uses the same x, 40 of 96 pixels, to hold the tip over the marker's position.
    const std::vector<Vec2> arrow = {{40, 4},  {4, 56},  {22, 56}, {22, 92},
                                     {58, 92}, {58, 56}, {76, 56}};
    GameObject& marker = world.CreateObject("Player Marker");
    marker.transform().SetPosition(Vec3(0.2f, 2.8f, -1.5f));
    SpriteRenderer& pointer = marker.AddComponent<SpriteRenderer>();
    pointer._sprite =
        TextureSprite::Create(PaintPolygon(96, arrow, pal::kLime, 6), Vec2(40.0f / 96, 0), 80);
    pointer._billboard = true;

    auto star = PaintPolygon(128, StarOutline(128, 5, 0.2f), pal::kSunflower, 7);
    const Vec3 spots[] = {{-2.4f, 0, -6.6f}, {2.9f, 0, -7.0f}, {-6.2f, 0, -2.8f}};
    int i = 0;
    for (Vec3 at : spots) {
        GameObject& decal = world.CreateObject("Floor Star");
        // Raised 3 cm so that the star does not share the floor's plane and flicker with it.
        decal.transform().SetPosition(at + Vec3(0, 0.03f, 0));
        decal.transform().SetEulerAngles(Vec3(90, i++ * 24.0f, 0));  // lying on the floor
        SpriteRenderer& r = decal.AddComponent<SpriteRenderer>();
        r._sprite = TextureSprite::Create(star, Vec2(0.5f), 80);
    }
}

}  // namespace

void BuildDemoSet(Engine& engine, bool standInFigures) {
    World& world = engine.world();
    Environment& env = engine.Module<Renderer>().environment();
    env.skyTop = pal::Tint(pal::kSky, -0.12f);
    env.skyHorizon = pal::Tint(pal::kSky, 0.55f);
    env.skyGround = pal::Tint(pal::kSky, 0.3f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.3f;
    env.shadowStrength = 0.8f;
    env.shadowDistance = 32;
    env.shadowResolution = 1024;
    env.fogStart = 30;
    env.fogEnd = 110;

    GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles(
        Vec3(45, 58, 0));  // from the front left: shadows fall to the side
    Light& light = sun.AddComponent<Light>();
    light._color = pal::Of(pal::kCream);
    light._intensity = 0.7f;

    // One white material serves all the solid pieces, as their colours are in the meshes; a change
    // to it shows on the whole set.
    auto toon = Material::Toon(Color(1), "Set");
    // The floor lies beneath everything else, so a shadow cast by it would fall on nothing in
    // view.
    Show(world, "Floor", BuildFloor(), toon)._castShadows = false;
    Show(world, "Bumpers", BuildBumpers(), toon);
    Show(world, "Arch", BuildArch(), toon, Vec3(0, 0, kHalf - 1.5f));
    Show(world, "Backdrop", BuildBackdrop(), toon)._castShadows =
        false;  // it stands behind the light
    Show(world, "Bunting", BuildBunting(), toon);
    Show(world, "Stands", BuildStands(), toon);
    BuildProps(world, toon);
    BuildClouds(world, toon);
    PlaceCrowd(world, toon);
    if (standInFigures) PlaceFigures(world, toon);
    BuildEffects(world);
    BuildSprites(world);

    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 8.5f, -19));
    cam.transform().LookAt(Vec3(0, 1.8f, 1.5f));
    Camera& camera = cam.AddComponent<Camera>();
    camera._fieldOfView = 42;
    // The farthest clouds are about 90 m in front of the camera, well within this limit.
    camera._farClip = 250;
}

}  // namespace engine::demo
