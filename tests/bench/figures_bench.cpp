// figures_bench: the presentation's frame budget. Twenty contestants (the real skinned figure)
// run round the dressed set in the sun's shadows, with its particles and a HUD, drawn offscreen
// at 1280x720 on whatever GL the machine has; prints the mean and 99th-percentile frame time.
//
//   figures_bench [--frames N] [--shot FILE] [--figures N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/characters/contestant_overhead.h"
#include "content/characters/contestant_skins.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/characters/character_skin.h"
#include "render/demo_set.h"

namespace {

using namespace engine;
namespace pal = content::palette;

// Runs its contestant round an oval lap, facing the way it goes, at a running pace.
struct Runner final : Component {
    float radius = 6, phase = 0, speed = 4.5f;  // metres, radians, metres a second
    void Update() override {
        // Speed over radius is the angular speed: 4.5 m/s at 6 m is 0.75 radians a second. As the
        // circle is then stretched to an oval, the real pace varies along the lap, here from about
        // 3.4 to 5.2 m/s.
        phase += speed / radius * Time::deltaTime();
        const Vec3 at(radius * 1.15f * std::cos(phase), 0, radius * 0.75f * std::sin(phase) - 1);
        // The derivative of the position by phase, which points along the lap. Sine and cosine are
        // never zero together, so with a positive radius there is always a direction to look in.
        // Keep its factors the same as those of `at`, or the figure runs sideways.
        const Vec3 ahead(-radius * 1.15f * std::sin(phase), 0, radius * 0.75f * std::cos(phase));
        transform().SetPositionAndRotation(at, LookRotation(ahead));
    }
};

void PlaceRunners(World& world, int count) {
    const auto skins = content::ContestantSkins();
    // A fixed seed gives the same speeds, strides and numbers on each run.
    Random random(5);
    for (int i = 0; i < count; ++i) {
        GameObject& node = world.CreateObject("Contestant");
        Runner& run = node.AddComponent<Runner>();
        // Four lanes, with radii of 4, 5.3, 6.6 and 7.9 metres.
        run.radius = 4.0f + static_cast<float>(i % 4) * 1.3f;
        // Runners of one lane are four numbers apart, so 9.6 radians, which is a full turn and
        // about 3.3 more: nearly opposite each other on the lap.
        run.phase = static_cast<float>(i) * 2.4f;
        run.speed = random.Range(4.0f, 5.5f);
        // The skin hangs under the node that Runner moves, so the animated model and the overhead
        // follow the lap together.
        GameObject& model = world.CreateObject("Skin", &node.transform());
        content::BuildSkinModel(model, skins[static_cast<size_t>(i) % skins.size()]);
        auto& skin = *model.GetComponent<Game::CharacterSkin>();
        // Once the twelve skins are used up, the next cloth colour is taken: runner 12 wears the
        // first skin again, in the second colour. The remainder wraps the choice when the colours
        // run out.
        skin._cloth->SetSharedMaterial(skin.skin[static_cast<size_t>(i / 12) % skin.skin.size()],
                                       content::kClothSubMesh);
        Animator& a = *model.GetComponent<Animator>();
        a.SetFloat("VelocityZ", 1);
        // A random starting point in the clip keeps the figures from striding in step.
        a.Play("Ground", 0, random.Range(0.0f, 1.0f));
        const content::Overhead overhead = content::BuildOverhead(node);
        // Padded to three digits, so 7 shows as 007.
        overhead.number->_text = i == 0 ? "456" : fmt::format("{:03}", random.Range(1, 456));
        if (i == 0) model.GetComponent<MeshRenderer>()->_outline = true;  // the player
        // One aim mark and one health bar are switched on so that their drawing is part of the
        // cost. With fewer than six figures the health bar doesn't appear, and with fewer than
        // four neither does.
        if (i == 3) overhead.aim->SetActive(true);
        if (i == 5) overhead.health->SetActive(true);
    }
}

// Anchor and pivot are the same point, so `position` is the offset from a point of the parent to
// the same point of the box. The hint, with {0.5, 1} and {0, -28}, hangs centred with its top edge
// 28 units under the canvas top.
RectTransform& Box(World& world, Component& parent, const char* name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    r._pivot = anchor;
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

Text& Label(RectTransform& r, std::string text, float size) {
    Text& t = r.gameObject().AddComponent<Text>();
    t._text = std::move(text);
    t._fontSize = size;
    t._color = pal::Of(pal::kCream);
    t._outlineWidth = size * 0.1f;
    t._outlineColor = pal::Of(pal::kInk);
    t._wrap = false;
    return t;
}

// The round's hint, a countdown and the contestants left, in the kit's rounded pills.
void BuildHud(World& world, UiSystem& ui) {
    // The three pills share this sprite. Sliced drawing stretches its middle and keeps the rounded
    // ends in shape at widths of 760, 220 and 260.
    const Sprite pill = MakeRoundedSprite(ui.textures(), 36);
    Canvas& canvas = world.CreateObject("Hud").AddComponent<Canvas>();
    RectTransform& hint = Box(world, canvas, "Hint", {0.5f, 1}, {0, -28}, {760, 96});
    UiImage& back = hint.gameObject().AddComponent<UiImage>();
    back._sprite = pill;
    back._type = ImageType::Sliced;
    back._color = pal::Of(pal::kInk, 0.72f);
    Label(hint, "Run three laps before the bell!", 48);
    RectTransform& clock = Box(world, canvas, "Clock", {0, 1}, {32, -28}, {220, 96});
    UiImage& clockBack = clock.gameObject().AddComponent<UiImage>();
    clockBack._sprite = pill;
    clockBack._type = ImageType::Sliced;
    clockBack._color = pal::Of(pal::kTomato);
    Label(clock, "0:42", 56);
    RectTransform& left = Box(world, canvas, "Left", {1, 1}, {-32, -28}, {260, 96});
    UiImage& leftBack = left.gameObject().AddComponent<UiImage>();
    leftBack._sprite = pill;
    leftBack._type = ImageType::Sliced;
    leftBack._color = pal::Of(pal::kCobalt);
    Label(left, "20 / 456", 52);
}

}  // namespace

// An option given last without its value falls through to the usage text and exit code 2. atoi
// turns text that isn't a number into 0, and `--frames` needs at least 1 for there to be a mean
// and a percentile.
int main(int argc, char** argv) {
    int frames = 300, figures = 20;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (a == "--figures" && i + 1 < argc) {
            figures = std::atoi(argv[++i]);
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: figures_bench [--frames N] [--shot FILE] [--figures N]\n");
            return 2;
        }
    }
    // Game time moves on by the frame and not by the wall, so a slow machine draws the same poses
    // as a fast one.
    VirtualClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.title = "Last Round: figures";
    options.offscreen = true;
    // With vsync on, the samples could measure the wait for the display instead of the work.
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "figures_bench: %s\n", error.c_str());
        return 1;
    }
    window->Attach(engine);
    UiSystem& ui = engine.Module<UiSystem>();
    {
        World::BuildScope build(engine.world());
        demo::BuildDemoSet(engine, false);
        PlaceRunners(engine.world(), figures);
        BuildHud(engine.world(), ui);
    }
    Renderer& renderer = engine.Module<Renderer>();
    for (int i = 0; i < 10; ++i) engine.Frame();  // shaders, uploads
    std::vector<double> ms;
    int draws = 0, triangles = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        // Inside the timed span, so the sample includes the drawing itself and not just its
        // submission.
        renderer.Finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        draws = std::max(draws, renderer.stats().drawCalls);
        triangles = std::max(triangles, renderer.stats().triangles);
    }
    std::sort(ms.begin(), ms.end());
    double mean = 0;
    for (double m : ms) mean += m;
    mean /= static_cast<double>(ms.size());
    std::printf(
        "%d running shadowed figures, dressed set, particles, HUD at %dx%d on %s: frame %.2f ms "
        "mean, %.2f ms p99; %d draw calls, %d triangles\n",
        figures, window->pixelSize().x, window->pixelSize().y, renderer.deviceName().c_str(), mean,
        ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], draws, triangles);
    // Taken after the timing, so reading the picture back doesn't show up in the figures.
    if (!shot.empty()) {
        if (auto failed = renderer.Screenshot(shot)) {
            std::fprintf(stderr, "figures_bench: %s\n", failed->c_str());
            return 1;
        }
        std::printf("wrote %s\n", shot.c_str());
    }
    // The window closes before the errors are counted, so an error logged while closing also makes
    // the exit code 1, even though the figures have been printed.
    window.reset();
    return log::ErrorCount() > 0 ? 1 : 0;
}
