// bench: measures the budgets of architecture's table and prints them as a table. Release build.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "content/catalogue.h"
#include "content/characters/clips.h"
#include "content/characters/skeleton.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/builder.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/shell/boosters/booster_view.h"
#include "tests/content/characters/roam_arena.h"

namespace {

// Seconds on the steady clock, which does not jump when the system time is set, so a difference
// between two readings is a true duration. Callers multiply by 1000 for milliseconds.
double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Both in milliseconds.
struct Figures {
    double mean = 0, p99 = 0;
};

// Times frames one by one, then sorts the samples to read the percentile by position. For 300
// frames the index is 297, the third slowest. `frames` must be at least 1, as the mean divides by
// it and an empty list has no element to pick.
Figures Measure(engine::Engine& eng, int frames) {
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = Wall();
        eng.Frame();
        ms.push_back((Wall() - t) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    return {sum / frames, ms[std::min(ms.size() - 1, static_cast<size_t>(0.99 * frames))]};
}

// The start-booster offer stops the game clock until it is answered: the bench says no thanks
// soon after it may, as a player would. It looks a few times a second only, so that its search of
// the scene stays out of the figures.
void DeclineOffers(engine::Engine& eng) {
    if (engine::Time::frameCount() % 15 != 0) return;
    // An offer whose refusal button is still hidden is passed over and met again at a later look.
    // Raising onClick runs the button's own listeners, so the offer closes by its normal path.
    for (Game::BoosterView* offer : eng.world().FindObjectsOfType<Game::BoosterView>())
        if (!offer->answered() && offer->nothanks &&
            offer->nothanks->gameObject().activeInHierarchy())
            offer->nothanks->onClick.Raise();
}

// Moves its object along a circle every frame.
struct Wanderer final : engine::Component {
    float phase = 0;
    void Update() override {
        phase += engine::Time::deltaTime();
        transform().SetLocalPosition({std::cos(phase), 0, std::sin(phase)});
    }
};

// Loops without end, so the number of waiting routines stays the same for as long as the frames
// are measured.
engine::Task<> Waits(float period) {
    for (;;) co_await engine::Seconds(period);
}

// A crowd's graph: idle and run blended by speed, a jump, a dance, and an arms layer that waves.
std::shared_ptr<const engine::AnimationGraph> CrowdGraph() {
    const content::HumanoidClips& c = content::SharedHumanoidClips();
    auto g = std::make_shared<engine::AnimationGraph>("Crowd");
    g->AddFloat("VelocityZ");
    g->AddBool("Jumping");
    engine::AnimationLayer& base = g->AddLayer("Base");
    // The numbers are positions on the VelocityZ axis: 0 plays idle, 1 plays run, and values
    // between them mix the two, so a figure at 0.5 has two clips to sample.
    base.AddBlendState("Ground", "VelocityZ", {{c.idle, 0}, {c.run, 1}});
    base.AddState("Jump", c.jump);
    base.AddState("Victory", c.victory);
    base.AddTransition("Ground", "Jump").If("Jumping").Duration(0.1f);
    base.AddTransition("Jump", "Ground").IfNot("Jumping").Duration(0.15f);
    // This transition has no condition: the dance plays through once and then fades back to the
    // ground state by itself.
    base.AddTransition("Victory", "Ground").ExitTime(1).Duration(0.2f);
    // The layer starts with weight 0, so the wave has no effect until a caller raises the weight
    // of layer 1. The mask keeps it to the arms, leaving the legs to the base layer.
    g->AddLayer("Arms", 0, engine::BoneMask{}.Add("LeftShoulder").Add("RightShoulder"))
        .AddState("Wave", c.wave);
    return g;
}

void Row(const char* what, const std::string& figure, const char* budget) {
    std::printf("| %-74s | %12s | %-14s |\n", what, figure.c_str(), budget);
}

// A game drawn through the offscreen window at 1280x720, on the virtual clock.
app::LaunchOptions DrawnSession(const std::string& dataDir) {
    app::LaunchOptions options;
    options.window = true;
    options.offscreen = true;
    options.virtualClock = true;
    options.size = {1280, 720};
    options.seed = 1;
    options.dataDir = dataDir;
    return options;
}

// What the process holds in memory now.
double ResidentMiB() {
    // statm counts in pages, and its second number is the resident set, hence the multiplication
    // by the page size: 25,600 pages of 4,096 bytes are 100 MiB. If the file can't be opened or
    // parsed, the result is 0.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

std::string Ms(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f ms", v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    // `bench` measures everything; `bench loop animation roam scenes memory` only those parts.
    const std::vector<std::string> parts(argv + 1, argv + argc);
    // With no arguments each part runs. A name that matches no part is ignored without a message,
    // and the peak-memory row is printed in any case.
    auto wants = [&parts](const char* part) {
        return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    std::printf("| %-74s | %12s | %-14s |\n", "figure", "measured", "budget");
    // The dashes are two longer than the column widths in Row, for the space on either side of a
    // cell. Change the widths in the three places together.
    std::printf("|%s|%s|%s|\n", std::string(76, '-').c_str(), std::string(14, '-').c_str(),
                std::string(16, '-').c_str());

    if (wants("loop")) {
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        // A fixed seed gives the same phases, periods and tween targets on each run, so that runs
        // can be compared.
        engine::Random::SetSeed(1);
        auto& sched = eng.Module<engine::Scheduler>();
        std::vector<engine::Component*> owners;
        {
            engine::World::BuildScope build(eng.world());
            for (int i = 0; i < 10000; ++i) {
                auto b = engine::Build(fmt::format("w{}", i));
                auto& w = b.Add<Wanderer>();
                w.phase = engine::Random::Shared().Range(0.0f, 6.28f);
                // The first 1,000 objects serve twice: they own the waiting routines and are the
                // targets of the tweens.
                if (i < 1000) owners.push_back(&w);
            }
        }
        for (auto* o : owners)
            sched.StartRoutine(*o, Waits(engine::Random::Shared().Range(0.5f, 3.0f)));
        // 1,000 tweens on other objects' transforms, looping for ever.
        eng.Module<engine::TweenManager>();
        for (int i = 0; i < 1000; ++i) {
            engine::Transform& t = owners[static_cast<size_t>(i)]->transform();
            // A loop count of -1 repeats endlessly, and Yoyo runs the scale back again, so no
            // tween finishes and drops out of the measured load.
            engine::Tweens::Scale(t, engine::Random::Shared().Range(1.0f, 2.0f), 1.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        // Ten untimed frames take the first-frame costs out of the figures.
        eng.RunFrames(10);
        const Figures f = Measure(eng, 300);
        Row("frame: 10,000 moving objects, 1,000 tweens, 1,000 waiting routines (mean)", Ms(f.mean),
            "< 1 ms");
        Row("frame: same, 99th percentile", Ms(f.p99), "< 1 ms");
    }

    if (wants("animation")) {
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        const auto graph = CrowdGraph();
        std::vector<engine::Animator*> figures;
        for (int i = 0; i < 50; ++i) {
            engine::GameObject& model = eng.world().CreateObject("Contestant");
            engine::Rig::Build(model, content::HumanoidSkeleton());
            auto& a = model.AddComponent<engine::Animator>();
            a.SetGraph(graph);
            // Half of the figures, those with odd numbers, also pay for the arms layer.
            if (i % 2) a.SetLayerWeight(1, 0.6f);
            figures.push_back(&a);
        }
        auto& animation = eng.Module<engine::AnimationSystem>();
        std::vector<double> ms;
        for (int frame = 0; frame < 1300; ++frame) {
            for (size_t i = 0; i < figures.size(); ++i) {
                // Each figure runs seven frames ahead of the one before it, so jumps and fades are
                // spread over the frames instead of falling together. Figure 10 has t = 180 at
                // frame 110 and starts a jump there, and t = 500 at frame 430, where it fades to
                // the dance.
                const int t = frame + static_cast<int>(i) * 7;
                figures[i]->SetFloat("VelocityZ", 0.5f + 0.5f * std::sin(t * 0.01f));
                figures[i]->SetBool("Jumping", t % 180 < 30);
                if (t % 500 == 0) figures[i]->CrossFade("Victory", 0.2f);
            }
            // The timer starts after the parameters are set and Evaluate is called directly, so
            // the sample holds the animation pass and no other part of a frame. The first 100 of
            // the 1,300 passes are left out, which leaves 1,200 samples and puts the 99th
            // percentile at index 1188.
            const double t = Wall();
            animation.Evaluate(1.0f / 60);
            if (frame >= 100) ms.push_back((Wall() - t) * 1000);
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms) sum += v;
        Row("animation pass: 50 figures of 19 bones, fading (mean)", Ms(sum / ms.size()), "< 1 ms");
        Row("animation pass: same, 99th percentile", Ms(ms[ms.size() * 99 / 100]), "< 1 ms");
    }

    if (wants("roam")) {
        // 50 NPCs roaming the walled arena, jumping its wall, pit and lava, in their skins.
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        engine::Random::SetSeed(1);
        content::RegisterCatalogue(eng);
        const auto arena = content::testing::BuildRoamArena(eng.world(), false);
        const auto roamers = content::testing::SpawnRoamers(arena, 50);
        eng.RunFor(5);
        // The count goes into the row's label, so a reader can tell whether the figure includes
        // animated characters or bare ones.
        int animated = 0;
        for (const auto& r : roamers)
            if (r.ai->character().animator() && r.ai->character().animator()->animator())
                ++animated;
        std::vector<double> sim;
        // The first five game seconds are left out, and about a minute of game time is sampled
        // after them. simSeconds is the engine's own measure of the simulation in its last frame.
        while (engine::Time::timeAsDouble() < 65) {
            eng.Frame();
            sim.push_back(eng.lastFrame().simSeconds * 1000);
        }
        std::sort(sim.begin(), sim.end());
        double sum = 0;
        for (double v : sim) sum += v;
        Row(fmt::format("{} roaming NPCs ({} animated): simulation a frame (mean)", roamers.size(),
                        animated)
                .c_str(),
            Ms(sum / sim.size()), "< 2 ms");
        Row("roaming NPCs: same, 99th percentile", Ms(sim[sim.size() * 99 / 100]), "< 2 ms");
    }

    // Every scene of the catalogue: built headless, then drawn through the offscreen window.
    const std::string data = (std::filesystem::temp_directory_path() / "lastround-bench").string();
    int scenes = 0;
    {
        // This headless session exists to count the scenes. It ends with the block, before the
        // next session is made.
        app::LaunchOptions options;
        options.window = false;
        options.dataDir = data;
        app::GameSession probe(options);
        scenes = probe.engine().scenes().sceneCount();
    }
    for (int index = 0; index < scenes && wants("scenes"); ++index) {
        std::string name;
        {
            app::LaunchOptions options;
            options.window = false;
            options.seed = 1;
            options.dataDir = data;
            app::GameSession session(options);
            engine::Engine& eng = session.engine();
            name = eng.scenes().NameOf(index);
            // The clock starts once the session stands, so the row holds the scene load without
            // the launch.
            const double build = Wall();
            eng.scenes().LoadSceneNow(index);
            Row(fmt::format("{}: building the scene", name).c_str(), Ms((Wall() - build) * 1000),
                "< 100 ms");
            std::vector<double> sim;
            const double start = Wall();
            while (engine::Time::timeAsDouble() < 60) {
                eng.Frame();
                DeclineOffers(eng);
                sim.push_back(eng.lastFrame().simSeconds * 1000);
            }
            // Game seconds divided by wall seconds: 60 game seconds in 0.3 s of wall time give
            // 200x. The lower bound of 1e-9 keeps the division from being by zero.
            const double speed = 60.0 / std::max(1e-9, Wall() - start);
            std::sort(sim.begin(), sim.end());
            Row(fmt::format("{}: simulation, 99th percentile of a frame", name).c_str(),
                Ms(sim[sim.size() * 99 / 100]), "< 1 ms");
            Row(fmt::format("{}: headless speed", name).c_str(), fmt::format("{:.0f}x", speed),
                ">= 150x");
        }
        {
            // Started before the session is constructed, so opening the window counts as part of
            // the launch. Scene 0 gets no load of its own here; for the other scenes the load is
            // included.
            const double launch = Wall();
            app::GameSession session(DrawnSession(data));
            engine::Engine& eng = session.engine();
            if (index != 0) eng.scenes().LoadSceneNow(index);
            engine::Renderer& r = engine::Renderer::Current();
            eng.Frame();
            // Waits until the drawing is done. Without it the time would cover handing over the
            // commands and miss much of the rendering.
            r.Finish();
            Row(fmt::format("{}: launch to first frame, offscreen", name).c_str(),
                Ms((Wall() - launch) * 1000), "< 500 ms");
            std::vector<double> ms;
            int draws = 0, triangles = 0;
            for (int i = 0; i < 240; ++i) {
                const double t = Wall();
                eng.Frame();
                r.Finish();
                DeclineOffers(eng);
                ms.push_back((Wall() - t) * 1000);
                // The two maxima are kept apart, so the printed pair may come from different
                // frames.
                draws = std::max(draws, r.stats().drawCalls);
                triangles = std::max(triangles, r.stats().triangles);
            }
            std::sort(ms.begin(), ms.end());
            double sum = 0;
            for (double v : ms) sum += v;
            Row(fmt::format("{}: frame at 1280x720, software (mean)", name).c_str(),
                Ms(sum / ms.size()), "<= 16.6 ms");
            Row(fmt::format("{}: draw calls and triangles, all passes", name).c_str(),
                fmt::format("{} / {}", draws, triangles), "200 / 80,000");
        }
    }
    if (wants("memory")) {
        // 100 loads, every scene in turn with a game second in each, drawn offscreen: what stays
        // resident should not grow once each scene has been seen and the caches are warm.
        app::GameSession session(DrawnSession(data));
        engine::Engine& eng = session.engine();
        engine::Time::SetTargetFrameRate(30);
        constexpr int kLoads = 100;
        double warm = 0;
        // The baseline is taken after each scene has been loaded twice, and not before the tenth
        // load: 3 scenes give 10, 8 scenes give 16. It must not exceed kLoads, or `warm` stays 0
        // and the whole resident size is reported as growth.
        const int warmAt = std::max(2 * scenes, 10);
        for (int load = 1; load <= kLoads; ++load) {
            // The remainder walks round the catalogue: with 3 scenes the order is 1, 2, 0, 1 and
            // so on. The load is asynchronous and goes forward in the frames run below.
            eng.scenes().LoadSceneAsync(load % scenes);
            const double until = engine::Time::timeAsDouble() + 1;
            while (engine::Time::timeAsDouble() < until) {
                eng.Frame();
                DeclineOffers(eng);
            }
            if (load == warmAt) warm = ResidentMiB();
        }
        Row(fmt::format("memory over {} scene loads: growth after load {}", kLoads, warmAt).c_str(),
            fmt::format("{:+.1f} MiB", ResidentMiB() - warm), "< 8 MiB");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence the 1024. It is the peak of the whole process, so it
    // depends on which parts were chosen.
    Row("peak memory of this run", fmt::format("{} MiB", usage.ru_maxrss / 1024), "< 200 MiB");
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that can't be removed doesn't spoil a
    // finished run.
    std::filesystem::remove_all(data, ignored);
    return 0;
}
