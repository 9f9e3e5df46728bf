// bench: measures the budgets of architecture's table and prints them as a table. Release build.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "content/characters/clips.h"
#include "content/characters/skeleton.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/scene/builder.h"

namespace {

double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Figures {
    double mean = 0, p99 = 0;
};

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

// Moves its object along a circle every frame.
struct Wanderer final : engine::Component {
    float phase = 0;
    void Update() override {
        phase += engine::Time::deltaTime();
        transform().SetLocalPosition({std::cos(phase), 0, std::sin(phase)});
    }
};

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
    base.AddBlendState("Ground", "VelocityZ", {{c.idle, 0}, {c.run, 1}});
    base.AddState("Jump", c.jump);
    base.AddState("Victory", c.victory);
    base.AddTransition("Ground", "Jump").If("Jumping").Duration(0.1f);
    base.AddTransition("Jump", "Ground").IfNot("Jumping").Duration(0.15f);
    base.AddTransition("Victory", "Ground").ExitTime(1).Duration(0.2f);
    g->AddLayer("Arms", 0, engine::BoneMask{}.Add("LeftShoulder").Add("RightShoulder"))
        .AddState("Wave", c.wave);
    return g;
}

void Row(const char* what, const std::string& figure, const char* budget) {
    std::printf("| %-60s | %12s | %-14s |\n", what, figure.c_str(), budget);
}

std::string Ms(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f ms", v);
    return b;
}

}  // namespace

int main() {
    std::printf("| %-60s | %12s | %-14s |\n", "figure", "measured", "budget");
    std::printf("|%s|%s|%s|\n", std::string(62, '-').c_str(), std::string(14, '-').c_str(),
                std::string(16, '-').c_str());

    {
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        engine::Random::SetSeed(1);
        auto& sched = eng.Module<engine::Scheduler>();
        std::vector<engine::Component*> owners;
        {
            engine::World::BuildScope build(eng.world());
            for (int i = 0; i < 10000; ++i) {
                auto b = engine::Build(fmt::format("w{}", i));
                auto& w = b.Add<Wanderer>();
                w.phase = engine::Random::Shared().Range(0.0f, 6.28f);
                if (i < 1000) owners.push_back(&w);
            }
        }
        for (auto* o : owners)
            sched.StartRoutine(*o, Waits(engine::Random::Shared().Range(0.5f, 3.0f)));
        eng.RunFrames(10);
        const Figures f = Measure(eng, 300);
        Row("frame: 10,000 moving objects, 1,000 waiting routines (mean)", Ms(f.mean), "< 1 ms");
        Row("frame: same, 99th percentile", Ms(f.p99), "< 1 ms");
    }

    {
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        const auto graph = CrowdGraph();
        std::vector<engine::Animator*> figures;
        for (int i = 0; i < 50; ++i) {
            engine::GameObject& model = eng.world().CreateObject("Contestant");
            engine::Rig::Build(model, content::HumanoidSkeleton());
            auto& a = model.AddComponent<engine::Animator>();
            a.SetGraph(graph);
            if (i % 2) a.SetLayerWeight(1, 0.6f);
            figures.push_back(&a);
        }
        auto& animation = eng.Module<engine::AnimationSystem>();
        std::vector<double> ms;
        for (int frame = 0; frame < 1300; ++frame) {
            for (size_t i = 0; i < figures.size(); ++i) {
                const int t = frame + static_cast<int>(i) * 7;
                figures[i]->SetFloat("VelocityZ", 0.5f + 0.5f * std::sin(t * 0.01f));
                figures[i]->SetBool("Jumping", t % 180 < 30);
                if (t % 500 == 0) figures[i]->CrossFade("Victory", 0.2f);
            }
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

    {
        const double t = Wall();
        app::LaunchOptions options;
        options.window = false;
        options.seed = 1;
        app::GameSession session(options);
        Row("launch to first frame, headless (Startup)", Ms((Wall() - t) * 1000), "< 500 ms");
        engine::Engine& eng = session.engine();
        const double start = Wall();
        eng.RunFor(60);
        const double speed = 60.0 / std::max(1e-9, Wall() - start);
        char b[32];
        std::snprintf(b, sizeof b, "%.0fx", speed);
        Row("headless speed, Startup", b, ">= 150x");
    }
    return 0;
}
