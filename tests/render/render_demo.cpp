// A dressed test set for the renderer: a toy-box game-show arena with a patterned floor, bumpers,
// a striped arch, a backdrop, bunting, stands with a crowd, props and stand-in contestants, under
// a warm sun with shadows, a gradient sky and fog, and painted sprites: a marker over the player
// and decals on the floor.
//
//   render_demo [--shot FILE] [--frames N] [--size WxH] [--no-shadows] [--samples N]
//
// With --shot it draws offscreen and writes a PNG; with --frames it also measures N frames
// (GPU finished each time) and prints the mean and 99th-percentile frame time with the draw
// statistics. Without either it opens a window until it is closed.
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
#include "render/demo_set.h"

using namespace engine;

int main(int argc, char** argv) {
    std::string shot;
    int frames = 0;
    bool shadows = true;
    int samples = 1;
    IVec2 size{1280, 720};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--samples" && i + 1 < argc) {
            samples = std::atoi(argv[++i]);
        } else if (a == "--no-shadows") {
            shadows = false;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (a == "--size" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y) == 2) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: render_demo [--shot FILE] [--frames N] [--size WxH] "
                         "[--no-shadows] [--samples N]\n");
            return 2;
        }
    }

    RealClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.title = "Last Round: render demo";
    options.size = size;
    options.offscreen = !shot.empty() || frames > 0;
    options.vsync = !options.offscreen;
    options.samples = samples;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    window->Attach(engine);
    {
        World::BuildScope build(engine.world());
        demo::BuildDemoSet(engine);
    }
    Renderer& renderer = engine.Module<Renderer>();
    renderer.environment().shadows = shadows;

    if (frames > 0) {
        Time::SetTargetFrameRate(0);
        std::vector<double> ms;
        for (int i = 0; i < frames + 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame();
            renderer.Finish();
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (i >= 5) ms.push_back(took);  // the first frames compile shaders and upload meshes
        }
        std::sort(ms.begin(), ms.end());
        double mean = 0;
        for (double m : ms) mean += m;
        mean /= static_cast<double>(ms.size());
        const DrawStats& s = renderer.stats();
        std::printf(
            "%s %dx%d: frame %.2f ms mean, %.2f ms p99 over %d frames; %d draw calls, %d "
            "triangles, %d culled\n",
            renderer.deviceName().c_str(), window->pixelSize().x, window->pixelSize().y, mean,
            ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], frames, s.drawCalls, s.triangles,
            s.culledRenderers);
    }
    if (!shot.empty()) {
        // Into the second second, so that the effects are in flight.
        while (frames == 0 && Time::time() < 1.2f) engine.Frame();
        if (auto failed = renderer.Screenshot(shot)) {
            std::fprintf(stderr, "render_demo: %s\n", failed->c_str());
            return 1;
        }
        const DrawStats& s = renderer.stats();
        std::printf("wrote %s: %d draw calls, %d triangles\n", shot.c_str(), s.drawCalls,
                    s.triangles);
        if (std::getenv("RENDER_DEMO_COUNT"))
            for (MeshRenderer* r : renderer.renderers())
                std::printf("  %-12s %6zu triangles\n", r->gameObject().name().c_str(),
                            r->_mesh->data().triangleCount());
    }
    if (shot.empty() && frames == 0)
        while (!engine.quitting()) engine.Frame();
    window.reset();
    return log::ErrorCount() > 0 ? 1 : 0;
}
