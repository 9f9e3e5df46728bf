/*
 * Drives a SpringTransformBehaviour on a child object and compares its transform, frame by frame,
 * with a plain SpringFloat fed the same frame times. A call on a channel (position, rotation or
 * scale) evaluates the spring at once and leaves a loop in the scheduler that goes on each frame
 * until arrival. The reference has to be evaluated once for the call and once per frame, or the
 * two drift apart. The scheduler's running count tells whether a loop has started, been replaced
 * or ended.
 */
#include <gtest/gtest.h>

#include "engine/async/scheduler.h"
#include "framework/spring/spring_float.h"
#include "framework/spring/spring_transform_behaviour.h"
#include "support/engine_fixture.h"

using namespace DIderazodu::Spring;
using engine::Vec3;

namespace {

class SpringTransform : public engine::testing::EngineTest {
protected:
    SpringTransform() {
        engine.scenes().Register("stage", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        Frames(1);
        holder = &world().CreateObject("holder");
        holder->transform().SetPosition({5, 0, 0});
        engine::GameObject& box = world().CreateObject("box", &holder->transform());
        // The box sits at local 1 under a holder at 5, so its world x is 6 and a mix-up of local
        // and world space would show in the numbers.
        box.transform().SetLocalPosition({1, 0, 0});
        t = &box.transform();
        springs = &box.AddComponent<SpringTransformBehaviour>();
    }
    size_t loops() { return engine::Scheduler::Current().runningCount(); }
    static float dt() { return engine::Time::deltaTime(); }

    engine::GameObject* holder;
    engine::Transform* t;
    SpringTransformBehaviour* springs;
};

// The behaviour's springs: mass 1, damping 5, stiffness 200.
SpringFloat Reference(float start, float end, float velocity = 0) {
    // No mass is set here: the reference relies on a new SpringFloat having a mass of 1 already.
    SpringFloat s;
    s.SetDamping(5);
    s.SetStiffness(200);
    s.SetStartValue(start);
    s.SetEndValue(end);
    s.SetInitialVelocity(velocity);
    return s;
}

}  // namespace

TEST_F(SpringTransform, SpringPositionStartsFromTheLocalPositionAndSettlesOnTheTarget) {
    springs->SpringPosition({3, 0, 0});
    SpringFloat ref = Reference(1, 3);
    EXPECT_FLOAT_EQ(t->localPosition().x, ref.Evaluate(dt())) << "evaluated in the same frame";
    // The first pull is 200·(3 - 1) = 400, so a frame of 1/60 s moves the box by about 0.055, far
    // below the 0.2 allowed.
    EXPECT_LT(t->localPosition().x, 1.2f) << "no jump";
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(t->localPosition().x, ref.Evaluate(dt())) << "frame " << frame;
        highest = std::max(highest, t->localPosition().x);
    }
    EXPECT_GT(highest, 3) << "a soft spring overshoots";
    EXPECT_EQ(t->position().x, 5 + t->localPosition().x);
    RunSeconds(20);
    // The comparison is exact, so the loop has to end on the target itself and not merely near it.
    EXPECT_EQ(t->localPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(loops(), 0u) << "the loop ends on arrival";
}

TEST_F(SpringTransform, ANudgeSwingsOutAlongItsAmountAndComesBackHome) {
    // A nudge gives the spring a push and leaves its target alone, which is why the box returns to
    // 1 and not to 1 + 4.
    springs->NudgePosition({4, 0, 0});
    Frames(5);
    EXPECT_GT(t->localPosition().x, 1.05f);
    EXPECT_EQ(t->localPosition().y, 0);
    EXPECT_EQ(loops(), 1u);
    RunSeconds(30);
    EXPECT_EQ(t->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(loops(), 0u);

    springs->NudgeScale({0, -3, 0});
    Frames(3);
    EXPECT_LT(t->localScale().y, 1);
    RunSeconds(30);
    EXPECT_EQ(t->localScale(), Vec3(1));
    EXPECT_EQ(loops(), 0u);
}

TEST_F(SpringTransform, ANudgeMadeWhileTimeStandsStillPlaysOnceTimeMoves) {
    engine::Time::SetTimeScale(0);
    // This frame makes the frame time zero before the nudge. The spring then still stands on its
    // target, which must not be taken for arrival, or the push would be lost.
    Frames(1);
    springs->NudgePosition({4, 0, 0});
    Frames(3);
    EXPECT_EQ(t->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(loops(), 1u) << "a frame without time is no arrival";
    engine::Time::SetTimeScale(1);
    Frames(3);
    EXPECT_GT(t->localPosition().x, 1.05f);
    RunSeconds(30);
    EXPECT_EQ(t->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(loops(), 0u);
}

TEST_F(SpringTransform, RestartingAChannelCarriesOnFromItsValueAndVelocity) {
    springs->SpringScale({2, 2, 2});
    SpringFloat ref = Reference(1, 2);
    ref.Evaluate(dt());
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        ref.Evaluate(dt());
    }
    ASSERT_FLOAT_EQ(t->localScale().x, ref.currentValue());
    // Guards the test itself: with the spring nearly at rest, a restart that dropped the velocity
    // would look the same as one that kept it.
    ASSERT_GT(ref.currentVelocity(), 1) << "still moving when retargeted";

    springs->SpringScale({0.5f, 0.5f, 0.5f});
    ref.UpdateEndValue(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, ref.Evaluate(dt()));
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(t->localScale().x, ref.Evaluate(dt())) << "frame " << frame;
        // A second loop left running would write the same scale, so the count has to stay at one.
        EXPECT_EQ(loops(), 1u) << "the first loop was stopped";
    }
    RunSeconds(30);
    EXPECT_EQ(t->localScale(), Vec3(0.5f));
}

TEST_F(SpringTransform, DisablingStopsEveryLoopAndLeavesTheObjectWhereItIs) {
    springs->SpringPosition({3, 0, 0});
    springs->SpringRotation({0, 40, 0});
    springs->SpringScale({2, 2, 2});
    Frames(4);
    EXPECT_EQ(loops(), 3u);

    springs->SetEnabled(false);
    // No frame runs between the disable and this check, so the loops have to stop within the call.
    EXPECT_EQ(loops(), 0u);
    const Vec3 p = t->localPosition(), s = t->localScale();
    const engine::Quat r = t->localRotation();
    Frames(10);
    EXPECT_EQ(t->localPosition(), p);
    EXPECT_EQ(t->localScale(), s);
    EXPECT_EQ(t->localRotation(), r);

    springs->SetEnabled(true);
    springs->SpringPosition({-2, 0, 0});
    Frames(2);
    EXPECT_EQ(loops(), 1u);
    RunSeconds(20);
    EXPECT_EQ(t->localPosition(), Vec3(-2, 0, 0));
    EXPECT_EQ(loops(), 0u);
}

TEST_F(SpringTransform, ANudgeOnASpringLeftMovingByADisableMovesItAgain) {
    springs->SpringPosition({3, 0, 0});
    Frames(4);
    springs->SetEnabled(false);
    springs->SetEnabled(true);
    const Vec3 stopped = t->localPosition();
    // The disable ended the loop but not the spring's state. The push along y therefore starts a
    // loop that also finishes the interrupted way to x = 3.
    springs->NudgePosition({0, 2, 0});
    Frames(3);
    EXPECT_NE(t->localPosition(), stopped);
    EXPECT_GT(t->localPosition().y, 0);
    RunSeconds(20);
    EXPECT_LT(glm::distance(t->localPosition(), Vec3(3, 0, 0)), 1e-6f)
        << "it still heads for the old target";
    EXPECT_EQ(loops(), 0u);
}

TEST_F(SpringTransform, ARotationLoopEndsEvenWhenItsAnglesReadBackInAnotherTurn) {
    springs->SpringRotation({0, -30, 0});
    Frames(3);
    EXPECT_EQ(loops(), 1u);
    RunSeconds(20);
    // The angle between the rotations is measured because the numbers differ by a full turn: -30
    // reads back as 330, and a loop waiting for -30 would never end.
    EXPECT_NEAR(engine::Angle(t->localRotation(), engine::Euler(0, -30, 0)), 0, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().y, 330, 1e-3f);
    EXPECT_EQ(loops(), 0u);
}
