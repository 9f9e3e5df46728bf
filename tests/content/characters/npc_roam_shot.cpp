// Pictures of NPCs roaming the walled arena: builds the arena with its dressing, lets the
// roamers go for a while on a virtual clock and writes a PNG from the stands.
//
//   npc_roam_shot --shot FILE [--seconds S] [--roamers N] [--from X,Y,Z] [--at X,Y,Z]
//                 [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/catalogue.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "game/characters/ai.h"
#include "game/shell/ui/ui_healthbar.h"
#include "tests/content/characters/roam_arena.h"

namespace {

namespace pal = content::palette;
using namespace engine;

// Sets the sky, the ambient light, the shadows and the fog, then adds the sun. From the default
// viewpoint the point looked at is about 25 m away, well short of the fog's start at 40, and the
// farthest corner of the arena, at about 42 m, barely enters it.
void LightTheSet(Engine& engine) {
    Environment& env = engine.Module<Renderer>().environment();
    env.skyTop = pal::Tint(pal::kSky, -0.12f);
    env.skyHorizon = pal::Tint(pal::kSky, 0.55f);
    env.skyGround = pal::Tint(pal::kSky, 0.3f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.3f;
    env.shadowStrength = 0.8f;
    env.shadowDistance = 40;
    env.fogStart = 40;
    env.fogEnd = 120;
    GameObject& sun = engine.world().CreateObject("Sun");
    sun.transform().SetEulerAngles({50, 35, 0});
    engine::Light& light = sun.AddComponent<engine::Light>();
    light._color = pal::Of(pal::kCream);
    light._intensity = 0.75f;
}

// The position is set before LookAt, because the direction to the target is worked out from where
// the camera stands.
void Watch(Engine& engine, Vec3 from, Vec3 at) {
    GameObject& o = engine.world().CreateObject("Camera");
    o.transform().SetPosition(from);
    o.transform().LookAt(at);
    Camera& camera = o.AddComponent<Camera>();
    camera._fieldOfView = 50;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    float seconds = 20;
    int roamers = 14;
    IVec2 size{1280, 720};
    Vec3 from{9, 15, -19}, at{0, 0, -1};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A flag given last, with no value after it, fails the i + 1 test in its branch and falls
        // through to the usage message.
        if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--seconds" && i + 1 < argc) {
            // atof and atoi give 0 for text that is no number, so such a value means no time or no
            // roamers, not a usage error.
            seconds = static_cast<float>(std::atof(argv[++i]));
        } else if (a == "--roamers" && i + 1 < argc) {
            roamers = std::atoi(argv[++i]);
        } else if (a == "--from" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%f,%f,%f", &from.x, &from.y, &from.z) == 3) {
            // The value was read in place at i + 1, so it is stepped over only once all three
            // numbers were found. A half-read vector is never used, since that case ends in the
            // usage branch.
            ++i;
        } else if (a == "--at" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%f,%f,%f", &at.x, &at.y, &at.z) == 3) {
            ++i;
        } else if (a == "--size" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y) == 2) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: npc_roam_shot --shot FILE [--seconds S] [--roamers N] "
                         "[--from X,Y,Z] [--at X,Y,Z] [--size WxH]\n");
            // Exit codes: 2 for bad arguments, 1 when the window or the picture fails, 0 once the
            // file is written.
            return 2;
        }
    }
    if (shot.empty()) {
        std::fprintf(stderr, "npc_roam_shot: --shot FILE is needed\n");
        return 2;
    }

    // Declared before the engine that is given it, so it also outlives that engine.
    VirtualClock clock;
    Engine engine(clock);
    // Seeded before the roamers are spawned, since spawning draws random spots and headings.
    Random::SetSeed(3);
    WindowOptions options;
    options.title = "Last Round: roaming NPCs";
    options.size = size;
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "npc_roam_shot: %s\n", error.c_str());
        return 1;
    }
    window->Attach(engine);
    // Registered before SpawnRoamers, which then finds the NPC template already there.
    content::RegisterCatalogue(engine);
    LightTheSet(engine);
    Watch(engine, from, at);
    const content::testing::RoamArena arena =
        content::testing::BuildRoamArena(engine.world(), true);
    const auto npcs = content::testing::SpawnRoamers(arena, roamers);
    engine.RunFor(seconds);
    // One roamer caught, one hurt: the marks they show over their heads.
    if (npcs.size() >= 2) {
        // The aim and health marks are looked up first, so a roamer without one is simply left as
        // it is.
        if (GameObject* aim = npcs[0].ai->aim()) aim->SetActive(true);
        if (GameObject* health = npcs[1].ai->health()) {
            health->SetActive(true);
            if (auto* bar = health->GetComponent<Game::UIHealthbar>()) {
                // Two of three: the bar is given its full count before the lower one.
                bar->InitHealthBar(3);
                bar->UpdateHealthBar(2);
            }
        }
        // Lets a few frames pass with the marks switched on before the picture is taken.
        engine.RunFor(0.3);
    }
    // A value here is the error text; an empty result means the picture was written.
    if (auto failed = engine.Module<Renderer>().Screenshot(shot)) {
        std::fprintf(stderr, "npc_roam_shot: %s\n", failed->c_str());
        return 1;
    }
    std::printf("npc_roam_shot: %d roamers after %.0f s: %s\n", roamers, seconds, shot.c_str());
    return 0;
}
