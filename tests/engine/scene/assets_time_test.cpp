/*
 * Checks asset and template loading, the hooks around the first scene load, pooling, the game
 * clocks and seeded repeatability. The fixture tests step their engine with Frames, so work put
 * off to the next frame can be checked on both sides of that step. The digest run builds an engine
 * and a virtual clock of its own, then moves walkers by updates and by routines that draw from one
 * shared random generator. The order of those draws is therefore part of the result.
 */
#include <gtest/gtest.h>

#include "engine/async/scheduler.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/scene/builder.h"
#include "engine/scene/digest.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

struct Tuning : Asset {
    float speed = 3;  // metres a second
};

struct RandomWalker : Component {
    void Update() override {
        Random& r = Random::Shared();
        transform().Translate({r.Range(-1.0f, 1.0f) * Time::deltaTime(), 0, r.Range(-1.0f, 1.0f)});
    }
};

// Loops without end, waiting a random time and then rising by a random amount. It keeps a raw
// pointer, so the transform has to outlive the routine.
Task<> Hop(Transform* t) {
    for (;;) {
        co_await Seconds(Random::Shared().Range(0.1f, 0.5f));
        t->Translate({0, Random::Shared().Range(0.0f, 1.0f), 0});
    }
}

// Runs a small seeded world for a few seconds and folds a digest at each second.
uint64_t DigestOfRun(uint64_t seed) {
    VirtualClock clock;
    Engine eng(clock);
    // Has to come before the walkers and their routines start drawing. The generator outlives this
    // engine, so without a new seed a second run would go on from where the first one stopped.
    Random::SetSeed(seed);
    for (int i = 0; i < 20; ++i) {
        auto& w = Build(fmt::format("walker{}", i)).Add<RandomWalker>();
        eng.Module<Scheduler>().StartRoutine(w, Hop(&w.transform()));
    }
    uint64_t digest = 0;
    for (int s = 0; s < 5; ++s) {
        eng.RunFor(1.0);
        // Folding in the state at every second lets two runs differ even if they happen to end in
        // the same place.
        digest = CombineDigest(digest, HashTransforms(eng.world()));
    }
    return digest;
}

}  // namespace

using AssetsTest = EngineTest;

TEST_F(AssetsTest, LoadsByPathAtOnceAndByReferenceNextFrameAndReleases) {
    Assets& assets = engine.assets();
    int made = 0;
    assets.RegisterAsset<Tuning>("Config/Tuning", [&] {
        ++made;
        return std::make_unique<Tuning>();
    });
    EXPECT_EQ(assets.Load<Tuning>("Config/Missing"), nullptr);
    Tuning* direct = assets.Load<Tuning>("Config/Tuning");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(assets.Load<Tuning>("Config/Tuning"), direct);
    EXPECT_EQ(made, 1);

    auto load = assets.LoadAsync<Tuning>("Config/Tuning");
    EXPECT_FALSE(load->isDone());
    // The asset is already loaded, yet the request still completes a frame later, so callers see
    // one timing either way.
    Frames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->result()->speed, 3.0f);
    Ref<Tuning> held = load->result();
    // Destroys the asset, so the raw pointer in direct is dead from here on, while the Ref turns
    // false. The next Load has to run the factory again, which takes made to 2.
    assets.Release("Config/Tuning");
    EXPECT_FALSE(held);  // nobody holds it now
    EXPECT_NE(assets.Load<Tuning>("Config/Tuning"), nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(AssetsTest, LoadHooksRunOnceAroundTheFirstScene) {
    std::vector<std::string> calls;
    engine.scenes().Register("one", [&](Scene&) { calls.push_back("build"); });
    engine.scenes().AddBeforeFirstLoad([&] { calls.push_back("before"); });
    engine.scenes().AddAfterFirstLoad([&] { calls.push_back("after"); });
    engine.scenes().LoadSceneNow(0);
    // The second load builds the scene again but runs neither hook.
    engine.scenes().LoadSceneNow(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "build", "after", "build"}));
}

TEST(PoolTest, ReusesReleasedItemsAndDropsWhatExceedsTheIdleCap) {
    int made = 0, dropped = 0;
    Pool<int> pool({.create = [&] { return ++made; },
                    .onTake = {},
                    .onRelease = {},
                    .onDrop = [&](int&) { ++dropped; }},
                   2, 3);
    // Two items are made up front. Five takes use those two and create three more, so made is 5.
    // On release the first three fill the idle cap of 3 and the other two are dropped.
    EXPECT_EQ(pool.IdleCount(), 2u);
    std::vector<int> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool.Take());
    EXPECT_EQ(made, 5);
    for (int t : taken) pool.Release(t);
    EXPECT_EQ(pool.IdleCount(), 3u);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(pool.Take(), 3);  // the last one kept
}

using TimeTest = EngineTest;

TEST_F(TimeTest, ScaleFixedStepAndFrameRateShapeTheClocks) {
    Time::SetTargetFrameRate(50);
    Time::SetTimeScale(0.5f);
    int fixed = 0;
    engine.AddSystem(Phase::Fixed, 0, "count", [&] { ++fixed; });
    // 100 frames of 0.02 s give 2 s unscaled, and 1 s of game time at half scale.
    Frames(101);  // the first frame has no delta
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_EQ(fixed, 50);  // one second of game time at 0.02 s a step
    Time::SetFixedDeltaTime(0.01f);
    fixed = 0;
    // Each frame brings 0.02 * 0.5 = 0.01 s of game time, which is now exactly one fixed step.
    Frames(100);
    EXPECT_EQ(fixed, 100);
    // A long hitch is capped at a tenth of a second.
    clock.Advance(5.0);
    // Advancing the clock does not move Time by itself; the next frame picks up the whole gap and
    // caps it.
    const float before = Time::unscaledTime();
    Frames(1);
    EXPECT_NEAR(Time::unscaledTime() - before, 0.1f, 1e-4f);
}

TEST(DigestTest, OneSeedGivesOneDigest) {
    const uint64_t a = DigestOfRun(7);
    EXPECT_EQ(DigestOfRun(7), a);
    // Guards against a digest that ignores the movement, which would pass the check above.
    EXPECT_NE(DigestOfRun(8), a);
}

TEST_F(AssetsTest, InstantiatesATemplateByReferenceOnTheNextFrame) {
    engine.assets().RegisterTemplate(
        "Props/Crate", Template{"Crate", [](GameObject& root) { Build(root).Child("lid"); }});
    GameObject& shelf = world().CreateObject("shelf");
    auto made = engine.assets().InstantiateAsync("Props/Crate", &shelf.transform());
    EXPECT_FALSE(made->isDone());
    Frames(1);
    ASSERT_NE(made->result(), nullptr);
    EXPECT_EQ(made->result()->transform().parent(), &shelf.transform());
    // Set up before the request so that the error is caught whenever it is logged. A missing
    // template still completes the request, with a null result, so a waiting caller is not left
    // hanging.
    LogCapture capture;
    auto missing = engine.assets().InstantiateAsync("Props/Nothing");
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->result(), nullptr);
    EXPECT_TRUE(capture.Contains("no template at 'Props/Nothing'"));
}
