// Not a test: draws every arena prop in a row on a felt floor and writes a PNG, to look at them
// (and at a glass tile a moment after it broke).
//
//   prop_sheet OUT.png [--size WxH]
#include <cstdio>
#include <string>

#include "content/palette.h"
#include "content/props/props.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "game/characters/platform_glass.h"

namespace {

using namespace engine;
namespace pal = content::palette;
namespace props = content::props;

// The template is dereferenced as soon as it is loaded, so the path must already be registered;
// main calls RegisterProps before it builds the sheet. A zero euler means "leave the template's
// own rotation alone", so it cannot be used to turn a prop back to zero.
GameObject& Place(const char* path, Vec3 at, Vec3 euler = Vec3(0)) {
    GameObject& g = Instantiate(*Assets::Current().LoadTemplate(path));
    g.transform().SetPosition(at);
    if (euler != Vec3(0)) g.transform().SetEulerAngles(euler);
    return g;
}

void BuildSheet(Engine& engine) {
    World& world = engine.world();
    Environment& env = engine.Module<Renderer>().environment();
    env.skyTop = pal::Tint(pal::kCobalt, 0.1f);
    env.skyHorizon = pal::Tint(pal::kSky, 0.55f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.3f;
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>()._intensity = 0.75f;

    // All 288 tiles are appended into one mesh, so the whole floor is a single object with one
    // renderer. Tile centres sit 2 apart, from -23 to 23 in x and from -7 to 15 in z.
    MeshData floor;
    // The remainder is -1 for negative odd sums, which still counts as true, so the checker
    // pattern runs unbroken through zero: x = -1, z = 0 gives a sky tile and x = -1, z = -1 a
    // cream one.
    for (int x = -12; x < 12; ++x)
        for (int z = -4; z < 8; ++z)
            floor.Append(
                kit::BevelledBox(
                    {1.95f, 0.4f, 1.95f}, 0.05f,
                    (x + z) % 2 ? pal::Tint(pal::kSky, 0.45f) : pal::Tint(pal::kCream, -0.02f), 1),
                Trs({x * 2 + 1.0f, -0.2f, z * 2 + 1.0f}, kIdentity, Vec3(1)));
    GameObject& f = world.CreateObject("Floor");
    auto& r = f.AddComponent<MeshRenderer>();
    r._mesh = Mesh::Make(std::move(floor), "Floor");
    r._materials = {Material::Toon(Color(1))};

    Place(props::kLadder, {-16, 0, 4});
    Place(props::kFadePlatform, {-11, 0.3f, 2});
    Place(props::kKillFloor, {-4, 0.03f, 4});
    Place(props::kMovingPlatform, {3, 0.1f, 0});
    Place(props::kTeleporter, {8, 0, 0});
    Place(props::kPlanet, {14, 5, 9});
    Place(props::kGlassTile, {6, 1, 6});
    Place(props::kGlassTileBreakable, {9, 1, 6});
    Place(props::kRoad, {0, 0, 13});

    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 11, -14});
    cam.transform().LookAt({0, 1, 5});
    cam.AddComponent<Camera>()._fieldOfView = 50;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prop_sheet OUT.png [--size WxH]\n");
        return 2;
    }
    // The size is read only when --size directly follows the output path. Fields that do not parse
    // keep their default: "800" alone gives 800x720.
    IVec2 size{1280, 720};
    if (argc >= 4 && std::string(argv[2]) == "--size")
        std::sscanf(argv[3], "%dx%d", &size.x, &size.y);
    VirtualClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.offscreen = true;
    options.size = size;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "prop_sheet: %s\n", error.c_str());
        return 1;
    }
    window->Attach(engine);
    props::RegisterProps(engine.assets());
    {
        // The scope closes with this block, so the whole sheet is built before the first frame
        // runs.
        World::BuildScope build(engine.world());
        BuildSheet(engine);
    }
    Time::SetTargetFrameRate(60);
    // One second passes with the glass whole; the picture is then taken a quarter of a second
    // after the break.
    engine.RunFor(1.0);
    for (auto* glass : FindObjectsOfType<Game::PlatformGlass>())
        if (glass->_isBreakable) glass->BreakGlass();
    engine.RunFor(0.25);
    if (auto failed = engine.Module<Renderer>().Screenshot(argv[1])) {
        std::fprintf(stderr, "prop_sheet: %s\n", failed->c_str());
        return 1;
    }
    // Closing the window here, rather than at the end of main, lets errors logged while it closes
    // count in the exit code. A logged error gives 1 even when the PNG was written.
    window.reset();
    return log::ErrorCount() > 0 ? 1 : 0;
}
