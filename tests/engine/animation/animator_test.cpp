/*
 * Tests the animator through small graphs whose clips hold or slide a bone along x, so a pose can
 * be read back as one number and compared with hand-worked values. A test builds a graph, gives it
 * to the animator, sets parameters and calls Evaluate with a chosen step; Evaluate(0) poses the
 * figure without moving time. Conditions and parameters have to be in the graph before it is
 * handed over, as that is when transitions are checked. Some tests run the frame loop instead, for
 * the order of work within a frame and the rate of posing, and the last two check blending and key
 * sampling by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/animation/animation_system.h"
#include "engine/async/scheduler.h"
#include "tests/engine/animation/animation_fixture.h"

using namespace engine;
using engine::testing::AnimationTest;

namespace {

// Two states holding the arm at 0 and at 1; and, when asked for, an instant transition from A to
// B for the caller to give conditions.
std::shared_ptr<AnimationGraph> TwoStates(AnimationTransition** transition = nullptr) {
    auto g = std::make_shared<AnimationGraph>("two");
    AnimationLayer& base = g->AddLayer("Base");
    base.AddState("A", AnimationTest::Hold("a", "Arm", 0));
    base.AddState("B", AnimationTest::Hold("b", "Arm", 1));
    // With no duration the change is complete within the Evaluate that fires it, so a test can
    // look for B straight after one call.
    if (transition) *transition = &base.AddTransition("A", "B").Duration(0);
    return g;
}

}  // namespace

TEST_F(AnimationTest, ParametersReadBackAndAbsentOnesWarnOnce) {
    auto g = TwoStates();
    g->AddFloat("Speed", 1.5f);
    g->AddInt("Choice", 3);
    g->AddBool("Jumping", true);
    g->AddTrigger("Block");
    Use(g);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInt("Choice"), 3);
    EXPECT_TRUE(animator.GetBool("Jumping"));
    // A trigger is read with GetBool: true while set and not yet used, false otherwise.
    EXPECT_FALSE(animator.GetBool("Block"));

    // A hash made from the name reaches the same parameter as the name itself.
    animator.SetFloat(Animator::StringToHash("Speed"), -0.25f);
    animator.SetInt("Choice", 4);
    animator.SetBool("Jumping", false);
    animator.SetTrigger("Block");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), -0.25f);
    EXPECT_EQ(animator.GetInt("Choice"), 4);
    EXPECT_FALSE(animator.GetBool("Jumping"));
    EXPECT_TRUE(animator.GetBool("Block"));
    animator.ResetTrigger("Block");
    EXPECT_FALSE(animator.GetBool("Block"));

    // Three bad writes give two warnings: the second write to the missing name is silent, while
    // the wrong kind for Choice gets a warning of its own. Neither changes a stored value, and an
    // absent float reads as 0.
    LogCapture log;
    animator.SetFloat("Missing", 1);
    animator.SetFloat("Missing", 2);
    animator.SetFloat("Choice", 9);  // an int, not a float
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("'Missing'"));
    EXPECT_EQ(animator.GetInt("Choice"), 4);
    EXPECT_FLOAT_EQ(animator.GetFloat("Missing"), 0);
    EXPECT_FALSE(animator.HasParameter("Missing"));
}

TEST_F(AnimationTest, TransitionsFireWhenTheirConditionsHold) {
    using enum ParameterType;
    using enum ConditionMode;
    // Value is a float for every kind and is converted when it is set: to an int, or to a bool
    // that is true for anything but 0. The threshold means nothing to If and IfNot.
    struct Case {
        const char* name;
        ParameterType kind;
        ConditionMode mode;
        float threshold, value;
        bool fires;
    };
    const Case cases[] = {
        {"bool true", Bool, If, 0, 1, true},
        {"bool false", Bool, If, 0, 0, false},
        {"not bool", Bool, IfNot, 0, 0, true},
        {"not bool set", Bool, IfNot, 0, 1, false},
        {"float above", Float, Greater, 0.5f, 0.6f, true},
        {"float at", Float, Greater, 0.5f, 0.5f, false},
        {"float below", Float, Less, 0.5f, 0.4f, true},
        {"int equal", Int, Equals, 2, 2, true},
        {"int unequal", Int, Equals, 2, 3, false},
        {"int not equal", Int, NotEqual, 2, 3, true},
        {"int above", Int, Greater, 1, 2, true},
        {"int below", Int, Less, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationTransition* t = nullptr;
        // Each row has a new graph that starts in A, so one row's result can't reach the next.
        auto g = TwoStates(&t);
        if (c.kind == Float) g->AddFloat("P");
        if (c.kind == Int) g->AddInt("P");
        if (c.kind == Bool) g->AddBool("P");
        // Pushed directly because the mode comes from the table; it must be in place before the
        // graph is used.
        t->conditions.push_back({"P", c.mode, c.threshold});
        Use(g);
        if (c.kind == Float) animator.SetFloat("P", c.value);
        if (c.kind == Int) animator.SetInt("P", static_cast<int>(c.value));
        if (c.kind == Bool) animator.SetBool("P", c.value != 0);
        animator.Evaluate(0.1f);
        EXPECT_EQ(animator.GetCurrentStateInfo().IsName("B"), c.fires);
        // A holds the arm at 0 and B at 1, so the pose confirms the state that was reported.
        EXPECT_FLOAT_EQ(X("Arm"), c.fires ? 1.0f : 0.0f);
    }

    // Every condition must hold.
    AnimationTransition* t = nullptr;
    auto g = TwoStates(&t);
    g->AddBool("P");
    g->AddFloat("Q");
    t->If("P").Greater("Q", 0);
    Use(g);
    // Q is still 0 here, and 0 is not greater than 0, so P alone must not be enough.
    animator.SetBool("P", true);
    animator.Evaluate(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("A"));
    animator.SetFloat("Q", 1);
    animator.Evaluate(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("B"));
}

// The three faults are a target that doesn't exist, an ordering test on a bool and a parameter
// nobody added. The log opens before the graph is set because they are reported then, not while
// the graph is built.
TEST_F(AnimationTest, ABrokenTransitionIsReportedAndLeftOut) {
    auto g = TwoStates();
    g->AddBool("Go");
    AnimationLayer& base = g->layer("Base");
    base.AddTransition("A", "Nowhere");
    base.AddTransition("A", "B").Greater("Go", 0);  // a bool has no order
    base.AddTransition("A", "B").If("Missing");
    LogCapture log;
    Use(g);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("'Nowhere'"));
    // Go is true, yet the figure stays in A: a transition with a bad condition is dropped whole,
    // not kept without that condition.
    animator.SetBool("Go", true);
    animator.Evaluate(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("A"));
}

TEST_F(AnimationTest, ATriggerIsUsedUpByTheTransitionItFires) {
    AnimationTransition* t = nullptr;
    auto g = TwoStates(&t);
    g->AddTrigger("Go");
    // If works for a trigger as for a bool; the difference is that firing the transition clears
    // the trigger.
    t->If("Go");
    Use(g);
    animator.SetTrigger("Go");
    animator.Evaluate(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("B"));
    EXPECT_FALSE(animator.GetBool("Go"));
    animator.SetTrigger("Go");  // B has no way out, so this one stays set
    animator.Evaluate(0.1f);
    EXPECT_TRUE(animator.GetBool("Go"));
}

TEST_F(AnimationTest, ExitTimeWaitsForItsMomentInTheState) {
    auto g = std::make_shared<AnimationGraph>("exit");
    g->AddBool("Go");
    AnimationLayer& base = g->AddLayer("Base");
    base.AddState("Once", Hold("once", "Arm", 0, 1, false));
    base.AddState("Loop", Hold("loop", "Arm", 1));
    base.AddState("End", Hold("end", "Arm", 2));
    // This one has an exit time and no condition, so reaching the end of the clip is enough to
    // leave.
    base.AddTransition("Once", "Loop").ExitTime(1).Duration(0);
    base.AddTransition("Loop", "End").ExitTime(0.5f).If("Go").Duration(0);
    Use(g);

    animator.Evaluate(0.75f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Once"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.75f);
    // Brings the state to exactly 1.0, which counts as reached. No time is left over, so Loop
    // starts from 0.
    animator.Evaluate(0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Loop"));

    // Below 1 on a looping state, the exit time comes round once a loop: a condition met
    // after it waits for the next one.
    animator.Evaluate(0.75f);
    // Loop stands at 0.75, past this round's exit at 0.5, so the next chance is 1.5.
    animator.SetBool("Go", true);
    animator.Evaluate(0.5f);  // 1.25
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Loop"));
    animator.Evaluate(0.25f);  // 1.5
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("End"));
    EXPECT_FLOAT_EQ(X("Arm"), 2);
}

TEST_F(AnimationTest, CrossFadeBlendsByTheShareOfItsTimeGone) {
    auto g = TwoStates();
    AnimationLayer& base = g->layer("Base");
    base.AddState("C", Hold("c", "Arm", -1));
    base.AddState("Long", Hold("long", "Arm", 4, 2));
    Use(g);
    // Poses the figure in A first, so that the fade has a shown pose to start from.
    animator.Evaluate(0);
    animator.CrossFade("B", 1.0f);
    // No time has gone, so the share is 0: B is already the next state but the arm hasn't moved.
    animator.Evaluate(0);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetNextStateInfo().IsName("B"));
    EXPECT_NEAR(X("Arm"), 0, 1e-5f);
    animator.Evaluate(0.25f);
    EXPECT_NEAR(X("Arm"), 0.25f, 1e-5f);
    animator.Evaluate(0.25f);
    EXPECT_NEAR(X("Arm"), 0.5f, 1e-5f);

    // Interrupted halfway: the new fade starts from the pose shown, not from either state.
    animator.CrossFade("C", 1.0f);
    // Halfway from the shown 0.5 to -1 is -0.25. Starting from A would give -0.5 and from B 0, so
    // the number tells the three apart.
    animator.Evaluate(0.5f);
    EXPECT_NEAR(X("Arm"), 0.5f + (-1 - 0.5f) * 0.5f, 1e-5f);
    animator.Evaluate(0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("C"));
    EXPECT_NEAR(X("Arm"), -1, 1e-5f);

    // A fraction of the current state's length: C lasts 1 s, so a quarter is 0.25 s.
    animator.CrossFadeNormalized("Long", 0.25f);
    // Half of the 0.25 s fade: the arm is halfway from -1 to 4, at 1.5. Long has run 0.125 s of
    // its 2 s, so its own normalized time is 0.0625.
    animator.Evaluate(0.125f);
    EXPECT_NEAR(X("Arm"), -1 + 5 * 0.5f, 1e-5f);
    EXPECT_NEAR(animator.GetNextStateInfo().normalizedTime, 0.125f / 2, 1e-6f);
    animator.Evaluate(0.125f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Long"));

    // Fading into what already plays changes nothing.
    animator.CrossFade("Long", 1.0f);
    EXPECT_FALSE(animator.IsInTransition());
}

// Two layers blend on the same parameter, and each keys its own bone, so they can be checked side
// by side. A value outside a layer's range takes the nearest end clip, and the state's length is
// mixed with the same weights as the pose.
TEST_F(AnimationTest, BlendStateMixesTheTwoNeighboursOfItsParameter) {
    // One key is enough to hold a rotation for the whole clip.
    auto turned = [](const char* name, float degrees, float length) {
        auto c = std::make_shared<AnimationClip>(name, length, true);
        c->AddRotationKey("Hand", 0, AngleAxis(degrees, axis::kUp));
        return c;
    };
    auto g = std::make_shared<AnimationGraph>("blend");
    g->AddFloat("Speed");
    auto idle = Hold("idle", "Arm", 0, 1);
    auto walk = Hold("walk", "Arm", 1, 2);
    auto run = Hold("run", "Arm", 3, 3);
    // The clips are given out of order, so this also shows that neighbours are found by threshold
    // and not by position in the list.
    g->AddLayer("Base").AddBlendState("Move", "Speed", {{run, 2}, {idle, 0}, {walk, 1}});
    g->AddLayer("Turn").AddBlendState("Turn", "Speed",
                                      {{turned("t0", 0, 1), 0}, {turned("t1", 90, 1), 1}});
    Use(g);
    struct Case {
        float speed, arm, length, handDegrees;
    };
    // At 1.5 the arm is halfway between walk and run, (1 + 3) / 2 = 2, and the length is (2 + 3) /
    // 2 = 2.5 s. The Turn layer ends at 1, so its hand stays at 90 degrees there.
    for (const Case c : {Case{-1, 0, 1, 0}, Case{0, 0, 1, 0}, Case{0.5f, 0.5f, 1.5f, 45},
                         Case{1.5f, 2, 2.5f, 90}, Case{2, 3, 3, 90}, Case{5, 3, 3, 90}}) {
        SCOPED_TRACE(c.speed);
        animator.SetFloat("Speed", c.speed);
        animator.Evaluate(0);
        EXPECT_NEAR(X("Arm"), c.arm, 1e-5f);
        EXPECT_NEAR(animator.GetCurrentStateInfo().length, c.length, 1e-5f);
        EXPECT_NEAR(Angle(rig.FindBone("Hand")->localRotation(), kIdentity), c.handDegrees, 0.05f);
    }
}

TEST_F(AnimationTest, AStateOnAMotionTimeFollowsItsParameterNotTheClock) {
    auto g = std::make_shared<AnimationGraph>("climb");
    g->AddFloat("ClimbY");
    // The arm slides from 0 to 4 over a looping clip; two cycles a unit of the parameter.
    g->AddLayer("Base").AddState("Climb", Slide("climb", "Arm", 0, 4, 1)).MotionTime("ClimbY", 2);
    Use(g);
    struct Case {
        float climbY, arm;
    };
    // The clip's position is twice the parameter: 0.125 gives 0.25 of the clip, so the arm is at
    // 1. 0.625 gives 1.25, which wraps to 0.25 and the same 1.
    for (const Case c : {Case{0, 0}, Case{0.125f, 1}, Case{0.375f, 3}, Case{0.625f, 1}}) {
        SCOPED_TRACE(c.climbY);
        animator.SetFloat("ClimbY", c.climbY);
        animator.Evaluate(0.5f);  // time passing alone moves nothing
        EXPECT_NEAR(X("Arm"), c.arm, 1e-4f);
        animator.Evaluate(0.3f);
        EXPECT_NEAR(X("Arm"), c.arm, 1e-4f);
    }
}

TEST_F(AnimationTest, MaskedLayerOverridesOnlyTheBonesInItsMask) {
    // Keys three bones at the same x and with their bind heights, so each bone's x names the layer
    // it came from: 1 for Base, 5 for Top.
    auto everything = [](const char* name, float x) {
        auto c = std::make_shared<AnimationClip>(name, 1.0f, true);
        c->AddPositionKey("Arm", 0, Vec3{x, 1, 0});
        c->AddPositionKey("Hand", 0, Vec3{x, 1, 0});
        c->AddPositionKey("Leg", 0, Vec3{x, -1, 0});
        return c;
    };
    struct Case {
        const char* name;
        BoneMask mask;
        float weight;
        float arm, hand, leg;
    };
    // Half weight gives 1 + (5 - 1) * 0.5 = 3. Adding a bone takes those below it too unless false
    // is passed, which is why the hand stays at 1 in the third case. An empty mask covers every
    // bone.
    const Case cases[] = {
        {"arm and below", BoneMask{}.Add("Arm"), 1, 5, 5, 1},
        {"half weight", BoneMask{}.Add("Arm"), 0.5f, 3, 3, 1},
        {"arm alone", BoneMask{}.Add("Arm", false), 1, 5, 1, 1},
        {"no mask", BoneMask{}, 1, 5, 5, 5},
        {"weight zero", BoneMask{}.Add("Arm"), 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = std::make_shared<AnimationGraph>("layers");
        g->AddLayer("Base").AddState("Base", everything("base", 1));
        g->AddLayer("Top", c.weight, c.mask).AddState("Top", everything("top", 5));
        Use(g);
        animator.Evaluate(0.1f);
        EXPECT_NEAR(X("Arm"), c.arm, 1e-5f);
        EXPECT_NEAR(X("Hand"), c.hand, 1e-5f);
        EXPECT_NEAR(X("Leg"), c.leg, 1e-5f);
    }

    // A masked bone that the layer's clip doesn't key shows the layers below it.
    auto g = std::make_shared<AnimationGraph>("partial");
    g->AddLayer("Base").AddState("Base", everything("base", 1));
    // Starts at weight 0, so the layer shows only after SetLayerWeight raises it.
    g->AddLayer("Top", 0, BoneMask{}.Add("Arm")).AddState("Top", Hold("top", "Arm", 5));
    Use(g);
    const int top = animator.GetLayerIndex("Top");
    EXPECT_EQ(top, 1);
    animator.SetLayerWeight(top, 1);
    animator.Evaluate(0.1f);
    EXPECT_NEAR(X("Arm"), 5, 1e-5f);
    // The hand is within the mask, but the top clip has no key for it, so Base's 1 stays.
    EXPECT_NEAR(X("Hand"), 1, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(top), 1);
    animator.SetLayerWeight(0, 0);  // the first layer always counts in full
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1);
}

TEST_F(AnimationTest, PlayStartsAStateOnTheFirstLayerThatHasIt) {
    auto g = TwoStates();
    g->AddLayer("Top", 1, BoneMask{}.Add("Leg")).AddState("Kick", Hold("kick", "Leg", 2));
    g->layer("Top").AddState("Rest", Hold("rest", "Leg", 0));
    // Kick was added first, so Rest has to be named as the state to start in.
    g->layer("Top").SetDefaultState("Rest");
    Use(g);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Rest"));
    // Layer -1 means to look through the layers for the name. Base has no Kick, so the second
    // layer takes it, and Base stays in A.
    animator.Play("Kick", -1, 0.5f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Kick"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(1).normalizedTime, 0.5f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
    animator.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(X("Leg"), 2);
    // The start at 0.5 plus 0.25 s of a 1 s clip.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(1).normalizedTime, 0.75f);

    // Playing the state again starts it over and ends a fade.
    animator.CrossFade("B", 1);
    // The fade towards B has to be dropped along with the old time, or the figure would go on to
    // B.
    animator.Play("A");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);

    LogCapture log;
    animator.Play("Nowhere");
    EXPECT_TRUE(log.Contains("no state 'Nowhere'"));
}

// The bool stays true for the whole run, so the transition's condition holds on every later
// Evaluate. A target that could interrupt itself would keep going back to its start.
TEST_F(AnimationTest, AnyStateTransitionsInterruptButDoNotRestartTheirTarget) {
    auto g = TwoStates();
    g->AddBool("Dead");
    AnimationLayer& base = g->layer("Base");
    base.AddState("Dead", Hold("dead", "Arm", 7, 1, false));
    base.AddAnyStateTransition("Dead").If("Dead").Duration(0.5f);
    Use(g);
    animator.CrossFade("B", 1);
    animator.Evaluate(0.5f);
    animator.SetBool("Dead", true);
    // The A to B fade is only half done; the new transition breaks into it without waiting, and
    // Dead becomes the next state.
    animator.Evaluate(0);
    EXPECT_TRUE(animator.GetNextStateInfo().IsName("Dead"));
    for (int i = 0; i < 8; ++i) animator.Evaluate(0.25f);
    const AnimatorStateInfo dead = animator.GetCurrentStateInfo();
    EXPECT_TRUE(dead.IsName("Dead"));
    // Eight steps of 0.25 s make 2 s of a 1 s clip. The time counts from the start of the fade in
    // and goes on past 1 though the clip doesn't loop.
    EXPECT_NEAR(dead.normalizedTime, 2.0f, 1e-5f);  // entered once, never started again
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(X("Arm"), 7);
}

// A value is carried over only when name and kind both match. States are not carried: the new
// graph begins in its own first state at time 0.
TEST_F(AnimationTest, SwappingTheGraphKeepsTheParametersBothHave) {
    auto a = TwoStates();
    a->AddFloat("Speed");
    a->AddInt("Mode");
    a->AddBool("Jumping");
    auto b = std::make_shared<AnimationGraph>("other");
    b->AddFloat("Speed");
    b->AddBool("Mode");  // same name, another kind: starts at its default
    b->AddFloat("Extra", 7);
    b->AddLayer("Base").AddState("Other", Hold("other", "Arm", 9));
    Use(a);
    animator.SetFloat("Speed", 3);
    animator.SetInt("Mode", 2);
    animator.SetBool("Jumping", true);
    animator.Evaluate(0.5f);

    animator.SetGraph(b);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3);
    // The int 2 isn't turned into true; a change of kind drops the value.
    EXPECT_FALSE(animator.GetBool("Mode"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Extra"), 7);
    EXPECT_FALSE(animator.HasParameter("Jumping"));
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Other"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
    animator.Evaluate(0.1f);
    EXPECT_FLOAT_EQ(X("Arm"), 9);

    animator.SetGraph(a);  // and back: Speed still travels
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3);
    // The first graph's 2 was lost when the other graph, which has no int of that name, took over.
    // Values come from the graph being left and aren't stored with the old one.
    EXPECT_EQ(animator.GetInt("Mode"), 0);
}

TEST_F(AnimationTest, BonesAreChildTransformsAndCarryWhatTheyHold) {
    Transform* arm = rig.FindBone("Arm");
    Transform* hand = rig.FindBone("Hand");
    ASSERT_TRUE(arm && hand);
    EXPECT_EQ(arm->parent(), rig.FindBone("Root"));
    EXPECT_EQ(rig.FindBone("Root")->parent(), &figure.transform());
    Transform* grip = rig.attachmentPoint("Grip");
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->parent(), hand);
    Transform& sword = world().CreateObject("sword", grip).transform();
    // The heights add up along the chain: Arm 1, Hand 1 and Grip 0.5 make 2.5.
    EXPECT_NEAR(sword.position().y, 2.5f, 1e-5f);
    EXPECT_EQ(rig.FindBone("Tail"), nullptr);
    // A figure can have only one rig, and a second Build throws instead of replacing the first.
    EXPECT_THROW(Rig::Build(figure, MakeSkeleton()), std::logic_error);

    auto g = std::make_shared<AnimationGraph>("reach");
    g->AddLayer("Base").AddState("Reach", Hold("reach", "Arm", 1));
    Use(g);
    figure.transform().SetPosition({10, 0, 0});
    animator.Evaluate(0.1f);
    // The figure's 10 plus the arm's 1: the sword follows both the object and the pose, as the
    // attachment point is an ordinary child transform.
    EXPECT_NEAR(sword.position().x, 11, 1e-5f);
    EXPECT_NEAR(sword.position().y, 2.5f, 1e-5f);
    // The version shows whether a transform was written to, so an unchanged pose costs the hand's
    // children no update.
    const auto version = hand->version();
    animator.Evaluate(0.1f);  // the same pose again leaves the transforms alone
    EXPECT_EQ(hand->version(), version);
}

namespace {
// Sets the trigger on the frame after it starts. The pointer is copied into the coroutine and used
// after the wait, so the animator must still be alive then.
Task<> PullTriggerNextFrame(Animator* animator) {
    co_await NextFrame();
    animator->SetTrigger("Go");
}
}  // namespace

TEST_F(AnimationTest, TheFrameLoopAnimatesAfterCoroutinesAtTheAnimatorsSpeed) {
    AnimationTransition* t = nullptr;
    auto g = TwoStates(&t);
    g->AddTrigger("Go");
    t->If("Go");
    // Set through the field and not through Use, so the frame loop has to take the graph up by
    // itself.
    animator._graph = g;
    Frames(3);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("A"));
    // A routine's write this frame is seen by this frame's animation pass.
    StartRoutine(animator, PullTriggerNextFrame(&animator));
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("B"));
    EXPECT_FLOAT_EQ(X("Arm"), 1);

    const float before = animator.GetCurrentStateInfo().normalizedTime;
    const float start = Time::time();
    animator.SetSpeed(2);
    Frames(6);
    // The clip lasts 1 s, so normalized time equals seconds played, and at speed 2 it grows twice
    // as fast as the game's clock.
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime - before, 2 * (Time::time() - start),
                1e-4f);
    // A disabled animator's state stands still as well as its pose.
    animator.SetEnabled(false);
    const float held = animator.GetCurrentStateInfo().normalizedTime;
    Frames(3);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, held);
}

TEST_F(AnimationTest, AFigureFarFromTheViewpointIsPosedThirtyTimesASecond) {
    auto g = std::make_shared<AnimationGraph>("slide");
    // The arm's x equals the fraction of the loop played, so a pose that lags behind the state's
    // time shows up as a wrong x.
    g->AddLayer("Base").AddState("S", Slide("s", "Arm", 0, 1));
    Use(g);
    Frames(1);
    auto& system = AnimationSystem::Current();
    // Frames at 60 a second in which the arm moved, with the viewpoint at some distance.
    auto moves = [&](std::optional<float> distance) {
        int moved = 0;
        for (int i = 0; i < 12; ++i) {
            // Given again for every frame. The run without a viewpoint follows the far one
            // directly and expects the full rate, so an old viewpoint must not linger.
            if (distance) system.SetViewpoint(Vec3{*distance, 0, 0});
            const float x = X("Arm");
            const float before = animator.GetCurrentStateInfo().normalizedTime;
            Frames(1);
            const float now = animator.GetCurrentStateInfo().normalizedTime;
            EXPECT_GT(now, before) << "the graph moves on every frame";
            if (X("Arm") != x) {
                ++moved;
                // A skipped frame delays the pose but loses no time: the next one shows the
                // current moment, not the one that was skipped.
                EXPECT_NEAR(X("Arm"), now - std::floor(now), 1e-4f) << "posed as of now";
            }
        }
        return moved;
    };
    EXPECT_EQ(moves(10), 12);
    // Just past the limit 12 frames give 6 poses, every other one, which is 30 a second.
    EXPECT_EQ(moves(AnimationSystem::kFullRateDistance + 1), 6);
    EXPECT_EQ(moves(std::nullopt), 12) << "without a viewpoint every frame";
}

TEST_F(AnimationTest, BlendedRotationsStayUnitAndTakeTheShortWay) {
    const Quat a = glm::angleAxis(glm::radians(10.0f), Vec3{0, 1, 0});
    for (float degrees : {1.0f, 45.0f, 90.0f}) {
        const Quat b = glm::angleAxis(glm::radians(10.0f + degrees), Vec3{0, 1, 0});
        // A blend that mixed towards -b as it stands would go the long way round, so both signs
        // must give the same angle.
        for (const Quat& to : {b, -b}) {  // -b is the same rotation
            for (float w : {0.0f, 0.25f, 0.5f, 1.0f}) {
                const BonePose blended =
                    Blend(BonePose{Vec3{0}, a, Vec3{1}}, BonePose{Vec3{0}, to, Vec3{1}}, w);
                EXPECT_NEAR(glm::length(blended.rotation), 1, 1e-5f);
                const float angle = glm::degrees(glm::angle(blended.rotation * glm::inverse(a)));
                // The angle may be reported from the other side, as 315 for 45, so the smaller of
                // the two is taken. The 1 degree of room admits a normalised linear mix, which at
                // 90 degrees and weight 0.25 gives about 21.6 where an even turn gives 22.5.
                EXPECT_NEAR(std::min(angle, 360 - angle), w * degrees, 1.0f)
                    << degrees << " degrees apart, weight " << w;
            }
        }
    }
}

TEST_F(AnimationTest, KeysAreMixedBetweenTheTwoAroundTheTimeEvenOrUnevenlySpaced) {
    AnimationClip even("even", 2, true), uneven("uneven", 2, true);
    // The values are squares, 0, 1, 4, 9 and 16, so each gap has its own slope and reading from
    // the wrong pair of keys gives a wrong number.
    for (int k = 0; k <= 4; ++k) even.AddPositionKey("Arm", 0.5f * k, Vec3{float(k * k), 0, 0});
    const float times[] = {0, 0.1f, 0.15f, 1.2f, 2};
    for (int k = 0; k < 5; ++k) uneven.AddPositionKey("Arm", times[k], Vec3{float(k), 0, 0});
    struct Case {
        const AnimationClip& clip;
        float time, x;
    };
    // At 1.25 the even clip is halfway between 4 and 9, so 6.5. At 0.2 the uneven one is 0.05 into
    // the 1.05 s gap after its key of 2. Times right on a key, the last one included, give that
    // key's value.
    const Case cases[] = {
        {even, 0, 0},           {even, 0.25f, 0.5f},
        {even, 0.5f, 1},        {even, 1.25f, 6.5f},
        {even, 1.99f, 15.86f},  {even, 2, 16},
        {uneven, 0.05f, 0.5f},  {uneven, 0.1f, 1},
        {uneven, 0.125f, 1.5f}, {uneven, 0.2f, 2 + 0.05f / 1.05f},
        {uneven, 1.6f, 3.5f},
    };
    for (const Case& c : cases) {
        BonePose pose;
        AnimationClip::SampleTrack(c.clip.tracks()[0], c.time, pose);
        EXPECT_NEAR(pose.position.x, c.x, 1e-4f) << c.clip.name() << " at " << c.time;
    }
}
