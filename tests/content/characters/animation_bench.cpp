// How long the animation pass takes for a crowd of contestants: 50 figures on the humanoid
// skeleton, each running a blend of idle and run, cross-fading now and then, with an arms layer
// waving on half of them. Run it from a release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/characters/clips.h"
#include "content/characters/skeleton.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"

namespace {

using namespace engine;

// One graph is built and shared read-only by the figures. Its arms layer starts at weight 0, so
// the wave plays for those figures whose weight the benchmark raises.
std::shared_ptr<const AnimationGraph> CrowdGraph() {
    const content::HumanoidClips& c = content::SharedHumanoidClips();
    auto g = std::make_shared<AnimationGraph>("Crowd");
    g->AddFloat("VelocityZ");
    g->AddBool("Jumping");
    AnimationLayer& base = g->AddLayer("Base");
    base.AddBlendState("Ground", "VelocityZ", {{c.idle, 0}, {c.run, 1}});
    base.AddState("Jump", c.jump);
    base.AddState("Victory", c.victory);
    base.AddTransition("Ground", "Jump").If("Jumping").Duration(0.1f);
    base.AddTransition("Jump", "Ground").IfNot("Jumping").Duration(0.15f);
    base.AddTransition("Victory", "Ground").ExitTime(1).Duration(0.2f);
    g->AddLayer("Arms", 0, BoneMask{}.Add("LeftShoulder").Add("RightShoulder"))
        .AddState("Wave", c.wave);
    return g;
}

void BM_AnimateFiftyFigures(benchmark::State& state) {
    // Keeps log lines from mixing with the benchmark's table.
    log::SetConsole(false);
    VirtualClock clock;
    Engine engine(clock);
    const auto graph = CrowdGraph();
    std::vector<Animator*> figures;
    for (int i = 0; i < 50; ++i) {
        GameObject& model = engine.world().CreateObject("Contestant");
        model.transform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        Rig::Build(model, content::HumanoidSkeleton());
        Animator& a = model.AddComponent<Animator>();
        a.SetGraph(graph);
        // Gives 25 of the 50 figures a partly weighted arms layer, so that both cases are in the
        // load.
        if (i % 2) a.SetLayerWeight(1, 0.6f);
        figures.push_back(&a);
    }
    AnimationSystem& system = AnimationSystem::Current();
    int frame = 0;
    // The library chooses how many passes to run, so the animation keeps its own frame count. The
    // setup above stays outside the timing, but setting the parameters below is inside it, along
    // with Evaluate.
    for (auto _ : state) {
        for (size_t i = 0; i < figures.size(); ++i) {
            // The offset of seven frames a figure spreads the work: jumps last 30 of every 180
            // frames, and the dance comes round every 500, at a different pass for each figure.
            const int t = frame + static_cast<int>(i) * 7;
            figures[i]->SetFloat("VelocityZ", 0.5f + 0.5f * std::sin(t * 0.01f));
            figures[i]->SetBool("Jumping", t % 180 < 30);
            if (t % 500 == 0) figures[i]->CrossFade("Victory", 0.2f);
        }
        system.Evaluate(1.0f / 60);
        ++frame;
    }
    // A plain total, 50 figures of 19 bones making 950, and not a rate.
    state.counters["bones"] = static_cast<double>(figures.size()) * 19;
}
BENCHMARK(BM_AnimateFiftyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
