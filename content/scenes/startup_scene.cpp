#include "content/scenes/startup_scene.h"

#include <cmath>

#include "content/palette.h"
#include "content/shell/logo.h"
#include "content/shell/shell_views.h"
#include "content/shell/ui_kit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "game/shell/startup/splash_scene.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

// A round stage of cream and sunflower wedges on a cobalt plinth.
MeshData BuildStage() {
    MeshData stage = kit::Cylinder(4.2f, 0.5f, pal::Of(pal::kCobalt), 48);
    MeshData top = kit::Cylinder(4.0f, 0.1f, Color(1), 240);
    for (size_t i = 0; i < top.positions.size(); ++i) {
        const float a = std::atan2(top.positions[i].z, top.positions[i].x) * kRad2Deg + 180;
        top.colors[i] =
            static_cast<int>(a / 30) % 2 ? pal::Of(pal::kCream) : pal::Tint(pal::kSunflower, 0.2f);
    }
    stage.Append(top, Trs(Vec3(0, 0.5f, 0), kIdentity, Vec3(1)));
    return stage;
}

// Felt tiles to the horizon, so that the stage stands on something.
MeshData BuildFloor() {
    constexpr float kTile = 2.0f;  // metres
    MeshData floor;
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z) {
            const Color c =
                (x + z) % 2 ? pal::Tint(pal::kTangerine, 0.35f) : pal::Tint(pal::kSunflower, 0.25f);
            floor.Append(kit::Plane(Vec2(kTile - 0.06f), c),
                         Trs(Vec3((x + 0.5f) * kTile, 0, (z + 0.5f) * kTile), kIdentity, Vec3(1)));
        }
    // The grout under the tiles goes last: the depth test then spares shading it under them.
    floor.Append(kit::Plane(Vec2(80), pal::Tint(pal::kTangerine, -0.2f)),
                 Trs(Vec3(0, -0.01f, 0), kIdentity, Vec3(1)));
    return floor;
}

// The candy-striped hoop that every show opens under.
MeshData BuildHoop() {
    MeshData hoop = kit::Torus(3.4f, 0.45f, Color(1), 192, 12);
    for (size_t i = 0; i < hoop.positions.size(); ++i) {
        const float a = std::atan2(hoop.positions[i].z, hoop.positions[i].x) * kRad2Deg + 180;
        hoop.colors[i] =
            static_cast<int>(a / 15) % 2 ? pal::Of(pal::kTomato) : pal::Of(pal::kCream);
    }
    hoop.Transform(Trs(Vec3(0), Euler(90, 0, 0), Vec3(1)));
    hoop.Append(kit::Sphere(0.6f, pal::Of(pal::kSunflower), 20, 12),
                Trs(Vec3(0, 4.1f, 0), kIdentity, Vec3(1)));
    return hoop;
}

MeshRenderer& Show(const char* name, MeshData data, std::shared_ptr<Material> material, Vec3 at) {
    auto& r = Build(name).At(at).Add<MeshRenderer>();
    r._mesh = Mesh::Make(std::move(data), name);
    r._materials = {std::move(material)};
    return r;
}

void LightTheSky() {
    Environment& env = Engine::Current().Module<Renderer>().environment();
    env.skyTop = pal::Tint(pal::kGrape, -0.1f);
    env.skyHorizon = pal::Tint(pal::kSky, 0.5f);
    env.skyGround = pal::Tint(pal::kSky, 0.3f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kSunflower, 0.3f) * 0.3f;
    env.fogStart = 25;
    env.fogEnd = 90;
    Build("Sun").Rotated(Vec3(50, 30, 0)).With<Light>([](Light& l) {
        l._color = pal::Of(pal::kCream);
        l._intensity = 0.75f;
    });
}

// The logo over the stage, and a line at the foot while the show gets ready.
void BuildTitleScreen() {
    auto screen = Build("Title Screen");
    screen.Add<Canvas>();
    RectTransform::Of(screen);
    auto safe = screen.Child("Safe Area");
    safe.Add<SafeArea>();
    RectTransform& area = RectTransform::Of(safe);
    content::BuildLogo(area);
    ui::Label(ui::Place(ui::Node(area, "Hint"), {0.5f, 0}, {0, 90}, {900, 60}),
              "Getting the show ready...", 40);
}

}  // namespace

void BuildStartupScene(Scene&) {
    LightTheSky();
    auto toon = Material::Toon(Color(1), "Startup");
    // The floor has nothing under it to shade: drawing it into the shadow map is wasted work.
    Show("Floor", BuildFloor(), toon, Vec3(0))._castShadows = false;
    Show("Stage", BuildStage(), toon, Vec3(0));
    Show("Hoop", BuildHoop(), toon, Vec3(0, 0.6f, 1.5f));
    Build("Main Camera")
        .Tag("MainCamera")
        .At(Vec3(0, 4.2f, -13))
        .Rotated(Vec3(12, 0, 0))
        .With<Camera>([](Camera& c) {
            c._fieldOfView = 40;
            c._farClip = 150;
        });
    BuildTitleScreen();
    Build("Splash").With<Tavrin::SplashScene>(
        [](Tavrin::SplashScene& s) { s._internetView = kNoInternetView; });
}

}  // namespace content
