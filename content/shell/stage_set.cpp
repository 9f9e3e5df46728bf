/*
 * Builds the meshes of the shell's sets in code and lights them. The mesh functions return plain
 * MeshData with its colours in the vertices, which Prop turns into a scene object. Prop gives its
 * objects one shared material, so a piece's colour has to be in its mesh before it gets there.
 */
#include "content/shell/stage_set.h"

#include <cmath>

#include "content/palette.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/frame_loop.h"

namespace content::stage {

using namespace engine;
namespace pal = palette;

std::shared_ptr<Material> SetMaterial() {
    // One per run is enough; the renderer batches by material.
    static std::weak_ptr<Material> s_shared;
    if (auto m = s_shared.lock()) return m;
    auto m = Material::Toon(Color(1), "Shell Set");
    s_shared = m;
    return m;
}

MeshRenderer& Prop(const std::string& name, MeshData mesh, Vec3 at, Transform* parent,
                   bool castsShadows) {
    auto& r = Build(name, parent).At(at).Add<MeshRenderer>();
    r._mesh = Mesh::Make(std::move(mesh), name);
    r._materials = {SetMaterial()};
    r._castShadows = castsShadows;
    return r;
}

MeshData FeltFloor(int half, float tile, uint32_t a, uint32_t b) {
    MeshData floor;
    // A half of 2 runs from -2 to 1 on both axes, which gives 16 tiles centred on the origin.
    for (int x = -half; x < half; ++x)
        for (int z = -half; z < half; ++z) {
            // For a negative odd sum the remainder is -1, which still counts as true, so the
            // chequer carries on unbroken across the origin.
            const Color c = (x + z) % 2 ? pal::Tint(a, 0.25f) : pal::Tint(b, 0.3f);
            // Each tile is 0.06 short of its cell, and the grout shows through that gap.
            floor.Append(kit::Plane(Vec2(tile - 0.06f), c),
                         Trs(Vec3((x + 0.5f) * tile, 0, (z + 0.5f) * tile), kIdentity, Vec3(1)));
        }
    const float size = static_cast<float>(half) * tile * 2;
    // The grout lies 0.01 lower, since at the same height it would flicker against the tiles.
    floor.Append(kit::Plane(Vec2(size), pal::Tint(a, -0.2f)),
                 Trs(Vec3(0, -0.01f, 0), kIdentity, Vec3(1)));
    return floor;
}

MeshData Podium(float radius, uint32_t body, uint32_t stripe) {
    MeshData podium = kit::Cylinder(radius + 0.5f, 0.25f, pal::Tint(body, -0.25f), 48);
    podium.Append(kit::Cylinder(radius + 0.2f, 0.25f, pal::Of(body), 48),
                  Trs(Vec3(0, 0.25f, 0), kIdentity, Vec3(1)));
    MeshData top = kit::Cylinder(radius, 0.12f, Color(1), 96);
    for (size_t i = 0; i < top.positions.size(); ++i) {
        // Adding 180 brings the angle into 0 to 360. Stripes are 22.5 degrees wide, 16 in all: 30
        // degrees falls in stripe 1 and is cream, 50 falls in stripe 2 and takes the stripe
        // colour. The 96 sides give each stripe six.
        const float a = std::atan2(top.positions[i].z, top.positions[i].x) * kRad2Deg + 180;
        top.colors[i] =
            static_cast<int>(a / 22.5f) % 2 ? pal::Of(pal::kCream) : pal::Tint(stripe, 0.15f);
    }
    podium.Append(top, Trs(Vec3(0, 0.5f, 0), kIdentity, Vec3(1)));
    return podium;
}

MeshData Bunting(Vec3 a, Vec3 b, float sag, int flags) {
    const uint32_t colours[] = {pal::kTomato, pal::kSunflower, pal::kSky,
                                pal::kLime,   pal::kGrape,     pal::kTangerine};
    MeshData line;
    for (int i = 0; i < flags; ++i) {
        // The half step keeps flags off the two ends: four flags sit at 0.125, 0.375, 0.625 and
        // 0.875 of the way.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
        Vec3 p = glm::mix(a, b, t);
        // A parabola that is 0 at both ends and the full sag at the middle; at 0.125 the drop is
        // 0.4375 of it.
        p.y -= sag * 4 * t * (1 - t);
        const Vec2 flag[] = {{-0.28f, 0}, {0.28f, 0}, {0, -0.6f}};
        MeshData f = kit::Extrude(flag, 0.03f, pal::Of(colours[i % 6]));
        // The flag is cut with its width along x, so a line running along +x needs a yaw of 0,
        // which is 90 less 90.
        const float yaw = std::atan2(b.x - a.x, b.z - a.z) * kRad2Deg - 90;
        line.Append(f, Trs(p, Euler(0, yaw, 0), Vec3(1)));
    }
    return line;
}

MeshData Curtain(float width, float height, uint32_t a, uint32_t b) {
    MeshData curtain;
    // Rounds down, then the pleats widen to fill the width: 10 metres give 12 pleats of about
    // 0.83. Below 0.8 there are none and the mesh is empty.
    const int pleats = static_cast<int>(width / 0.8f);
    for (int i = 0; i < pleats; ++i) {
        const float x = -width / 2 + (static_cast<float>(i) + 0.5f) * width / pleats;
        // A radius of 0.62 of the pleat's width, more than half, makes neighbours overlap and
        // leaves no gaps. The 0.5 flattens them in depth.
        curtain.Append(
            kit::Cylinder(width / pleats * 0.62f, height, i % 2 ? pal::Of(a) : pal::Of(b), 8),
            Trs(Vec3(x, 0, 0), kIdentity, Vec3(1, 1, 0.5f)));
    }
    return curtain;
}

MeshData Bulbs(float radius, float y, int count, float arc) {
    MeshData bulbs;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The arc is centred on the top at 90 degrees, with a bulb at each end: an arc of 180 runs
        // from 0 to 180 degrees.
        const float angle = glm::radians(90 + arc * (t - 0.5f));
        bulbs.Append(kit::Sphere(0.12f, pal::Tint(pal::kSunflower, 0.6f), 8, 6),
                     Trs(Vec3(std::cos(angle) * radius, y + std::sin(angle) * radius, 0), kIdentity,
                         Vec3(1)));
    }
    return bulbs;
}

void LightTheSet(uint32_t skyTop, uint32_t horizon, float fogStart, float fogEnd) {
    // These settings belong to the engine's renderer and not to the set, so a later call
    // overwrites them. The sun, by contrast, is a new object on each call, and a second call in
    // one scene would add a second light.
    Environment& env = Engine::Current().Module<Renderer>().environment();
    env.skyTop = pal::Tint(skyTop, -0.1f);
    env.skyHorizon = pal::Tint(horizon, 0.5f);
    env.skyGround = pal::Tint(horizon, 0.3f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kSunflower, 0.3f) * 0.3f;
    env.fogStart = fogStart;
    env.fogEnd = fogEnd;
    // As in the arenas: shadows as far as the play reaches, in a map a quarter the size.
    env.shadowDistance = 30;
    env.shadowResolution = 1024;
    Build("Sun").Rotated(Vec3(50, 30, 0)).With<Light>([](Light& l) {
        l._color = pal::Of(pal::kCream);
        l._intensity = 0.75f;
    });
}

}  // namespace content::stage
