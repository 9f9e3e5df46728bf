#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class Tweening : public EngineTest {
protected:
    // A manual float tween from 0 to 10 over one second, linear.
    Tween Manual(float* value, float end = 10, float seconds = 1) {
        return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end,
                          seconds)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual);
    }
};

}  // namespace

TEST(Eases, KeyPoints) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 1.0f, 1.0f},     {Ease::InExpo, 0.0f, 0.0f},
        {Ease::OutBounce, 1.0f, 1.0f},  {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutElastic, 1.0f, 1.0f}, {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-3f)
            << static_cast<int>(c.ease) << " at " << c.t;
    for (int e = 0; e < static_cast<int>(Ease::Curve); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-4f) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-4f) << e;
    }
}

TEST(Curves, HermiteBetweenKeysAndWrapping) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(1), 2, 1e-5f);
    EXPECT_NEAR(line.Evaluate(5), 4, 1e-5f);  // clamped
    line.postWrapMode = CurveWrap::Loop;
    EXPECT_NEAR(line.Evaluate(3), 2, 1e-5f);
    line.postWrapMode = CurveWrap::PingPong;
    EXPECT_NEAR(line.Evaluate(3), 2, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3.5f), 1, 1e-5f);
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // eases in
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST_F(Tweening, LoopsRestartYoyoAndIncrementalAtKnownTimes) {
    const struct {
        LoopType type;
        float at, expected;
    } cases[] = {
        {LoopType::Restart, 1.25f, 2.5f},      {LoopType::Yoyo, 1.25f, 7.5f},
        {LoopType::Incremental, 1.25f, 12.5f}, {LoopType::Restart, 3.0f, 10.0f},
        {LoopType::Yoyo, 3.0f, 10.0f},         {LoopType::Incremental, 3.0f, 30.0f},
    };
    for (const auto& c : cases) {
        float v = 0;
        Tween t = Manual(&v).SetLoops(3, c.type).SetAutoKill(false);
        t.ManualStep(c.at);
        EXPECT_NEAR(v, c.expected, 1e-3f) << static_cast<int>(c.type) << " at " << c.at;
        t.Kill();
    }
}

TEST_F(Tweening, CallbacksInOrderAndCompleteJumpsToTheEnd) {
    float v = 0;
    std::vector<std::string> log;
    Tween t = Manual(&v)
                  .SetLoops(2)
                  .OnStart([&] { log.push_back("start"); })
                  .OnStepComplete([&] { log.push_back("step"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    t.ManualStep(0.5f);
    EXPECT_NEAR(v, 5, 1e-4f);
    t.ManualStep(0.75f);
    t.Complete();
    EXPECT_NEAR(v, 10, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    t.Play();  // a dead handle does nothing
    t.ManualStep(1);
}

TEST_F(Tweening, BackwardsRewindGotoAndFromRelativeSpeed) {
    float v = 0;
    Tween t = Manual(&v).SetAutoKill(false);
    t.ManualStep(0.6f);
    t.PlayBackwards();
    t.ManualStep(0.2f);
    EXPECT_NEAR(v, 4, 1e-4f);
    t.Goto(0.9f);
    EXPECT_NEAR(v, 9, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Rewind();
    EXPECT_NEAR(v, 0, 1e-4f);
    t.Kill();

    float w = 2;
    Tween rel = Manual(&w, 3).SetRelative();
    rel.ManualStep(1);
    EXPECT_NEAR(w, 5, 1e-4f);

    float f = 1;
    Manual(&f, 9).From();
    EXPECT_NEAR(f, 9, 1e-4f);  // jumps to where it comes from

    float s = 0;
    Tween speed = Manual(&s, 8, 4).SetSpeedBased();  // 4 units a second over 8 units
    speed.ManualStep(1);
    EXPECT_NEAR(s, 4, 1e-4f);
}

TEST_F(Tweening, SequencesPlaceAppendJoinInsertAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    Sequence s = Tweens::MakeSequence();
    s.SetUpdate(UpdateType::Manual);
    s.Append(Manual(&a, 1, 1))
        .Join(Manual(&b, 1, 2))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb"); })
        .Insert(0.5f, Manual(&c, 1, 0.5f));
    EXPECT_NEAR(s.Duration(), 2.5f, 1e-5f);  // b ends at 2, the interval after it
    s.ManualStep(0.75f);
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    EXPECT_NEAR(b, 0.375f, 1e-4f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_TRUE(log.empty());
    s.ManualStep(2.0f);
    EXPECT_NEAR(a, 1, 1e-4f);
    EXPECT_NEAR(b, 1, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
    EXPECT_FALSE(s.IsActive());  // auto-killed with its children
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    RunSeconds(0);
    Frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 1, 1e-5f);
}

TEST_F(Tweening, TransformShortcutsRotateBeyond360AndFollowPaths) {
    Transform& t = world().CreateObject("t").transform();
    Tween spin = Tweens::Rotate(t, {0, 720, 0}, 1, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetUpdate(UpdateType::Manual);
    spin.ManualStep(0.125f);  // 90 degrees
    EXPECT_NEAR(t.eulerAngles().y, 90, 0.05f);
    spin.ManualStep(0.5f);  // 450 degrees
    EXPECT_NEAR(t.eulerAngles().y, 90, 0.05f);
    spin.Kill();

    Tween path = Tweens::Path(t, {{2, 0, 0}, {2, 0, 2}}, 1, PathType::Linear)
                     .SetEase(Ease::Linear)
                     .SetUpdate(UpdateType::Manual);
    path.ManualStep(0.5f);
    EXPECT_NEAR(t.position().x, 2, 1e-2f);
    EXPECT_NEAR(t.position().z, 0, 1e-2f);
    path.ManualStep(0.5f);
    EXPECT_NEAR(t.position().z, 2, 1e-3f);

    Tween shake = Tweens::ShakePosition(t, 0.5f, Vec3{1}).SetUpdate(UpdateType::Manual);
    const Vec3 home = t.localPosition();
    shake.ManualStep(0.2f);
    EXPECT_GT(glm::length(t.localPosition() - home), 0.01f);
    shake.ManualStep(0.4f);
    EXPECT_NEAR(glm::length(t.localPosition() - home), 0, 1e-5f);  // ends where it was
}

TEST_F(Tweening, KillByTargetAndADestroyedTargetEndQuietly) {
    GameObject& g = world().CreateObject("g");
    int completes = 0;
    Tween a = Tweens::Move(g.transform(), {1, 0, 0}, 1).OnComplete([&] { ++completes; });
    Tween b = Tweens::Scale(g.transform(), 2, 1);
    Tweens::KillAll(g.transform());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());

    Tween c = Tweens::Move(g.transform(), {1, 0, 0}, 1).OnComplete([&] { ++completes; });
    Frames(2);
    world().DestroyImmediate(g);
    Frames(2);
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(Tweening, CallbacksThatDestroyKillOrUnloadAreSafe) {
    engine.scenes().Register("arena", [](Scene&) { Build("crate"); });
    engine.scenes().Register("next", [](Scene&) {});
    engine.scenes().LoadSceneNow(0);
    GameObject* crate = world().Find("crate");
    Transform& tr = crate->transform();
    float other = 0;
    Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 5);
    Tween self;
    // One update destroys the target outright, kills itself and another tween, and changes scene.
    self = Tweens::Move(tr, {5, 0, 0}, 1).OnUpdate([&] {
        world().DestroyImmediate(*crate);
        self.Kill();
        victim.Kill();
        engine.scenes().LoadScene("next");
    });
    Frames(4);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(world().activeScene().name(), "next");
    EXPECT_EQ(TweenManager::Current().activeCount(), 0u);

    LogCapture capture;
    Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("callback failed"); });
    float still = 0;
    Tweens::To([&] { return still; }, [&](float v) { still = v; }, 1, 0.3f);
    RunSeconds(0.5);
    EXPECT_TRUE(capture.Contains("callback failed"));
    EXPECT_NEAR(still, 1, 1e-5f);
}

TEST_F(Tweening, ACoroutineAwaitsATweenAndADelayedCall) {
    struct Host : Component {};
    auto& host = world().CreateObject("h").AddComponent<Host>();
    std::vector<std::string> log;
    auto body = [](Transform* t, std::vector<std::string>* out) -> Task<> {
        co_await Tweens::Move(*t, {1, 0, 0}, 0.2f);
        out->push_back("moved");
        Tween forever = Tweens::Scale(*t, 2, 10);
        Tweens::DelayedCall(0.1f, [forever]() mutable { forever.Kill(); });
        co_await forever;
        out->push_back("killed");
    };
    StartRoutine(host, body(&host.transform(), &log));
    RunSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "killed"}));
    EXPECT_NEAR(host.transform().position().x, 1, 1e-5f);
}

TEST_F(Tweening, FixedTweensStepWithThePhysicsAndSnappingRounds) {
    int counted = 0;
    Tweens::To([&] { return counted; }, [&](int v) { counted = v; }, 50, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed);
    float snapped = 0;
    Tweens::To([&] { return snapped; }, [&](float v) { snapped = v; }, 10, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    RunSeconds(0.5);
    EXPECT_NEAR(counted, 25, 1);
    EXPECT_EQ(snapped, std::round(snapped));
}
