/*
 * Checks when animation events fire, how often and who hears them. Each test builds clips with
 * named events, puts them in a graph, adds listener components to the figure and moves time on,
 * mostly by hand in chosen steps and once through the real frame loop. What was heard is then
 * compared as a count or as a string of initials, which shows the order too. Events are added
 * while a clip is still being built, because a graph takes its clips as const.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/animation/animation_fixture.h"

using namespace engine;
using engine::testing::AnimationTest;
using engine::testing::ClipRef;

namespace {

// Writes down every event it hears.
class Recorder : public Component, public AnimationEventListener {
public:
    void OnAnimationEvent(const AnimationEvent& e) override { heard.push_back(e); }
    int Count(std::string_view name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const AnimationEvent& e : heard) n += e.name == name;
        return n;
    }
    // Joins the first letters of the events in the order heard, so "SME" stands for Start, Mid,
    // End. Events in one test need different initials to be told apart.
    std::string Sequence() const {
        std::string s;
        for (const AnimationEvent& e : heard) s += e.name.substr(0, 1);
        return s;
    }
    std::vector<AnimationEvent> heard;
};

// The hit frame of an attack, as combat code would take it.
class Attack : public Component, public AnimationEventListener {
public:
    // Picks its event by name and takes the amount from the event's int, so other events on the
    // same clip leave dealt alone.
    void OnAnimationEvent(const AnimationEvent& e) override {
        if (e.name == "DealDamage") DealDamage(e.intParameter);
    }
    void DealDamage(int amount) { dealt += amount; }
    int dealt = 0;
};

ClipRef WithEvents(const char* name, float length, bool loop,
                   std::initializer_list<std::pair<float, const char*>> events) {
    auto c = std::make_shared<AnimationClip>(name, length, loop);
    // The key equals the arm's bind position, so the clip has a track but leaves the figure's
    // shape as it was.
    c->AddPositionKey("Arm", 0, Vec3{0, 1, 0});
    for (auto [time, event] : events) c->AddEvent({.time = time, .name = event});
    return c;
}

// The layer's only state is the one it starts in, so the clip runs as soon as the graph is in use.
std::shared_ptr<AnimationGraph> OneState(ClipRef clip) {
    auto g = std::make_shared<AnimationGraph>("events");
    g->AddLayer("Base").AddState("S", std::move(clip));
    return g;
}

// Plays the animator through total seconds in steps of dt (the last one shorter).
void Play(Animator& a, double total, double dt) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
    // without it an eleventh, vanishingly short step would follow.
    for (double done = 0; done < total - 1e-9;) {
        const double step = std::min(dt, total - done);
        a.Evaluate(static_cast<float>(step));
        done += step;
    }
}

}  // namespace

TEST_F(AnimationTest, LoopingEventsFireOncePerLoopAtAnyDelta) {
    // The steps run from a thousandth of a loop to two and a half loops in one call, so events
    // must be found by the span of time crossed and not by the moment landed on.
    for (const double dt : {0.001, 1.0 / 60, 0.1, 0.37, 1.0, 2.5}) {
        SCOPED_TRACE(dt);
        Recorder& rec = figure.AddComponent<Recorder>();
        Use(OneState(WithEvents("loop", 1, true, {{0, "Start"}, {0.5f, "Mid"}, {1, "End"}})));
        Play(animator, 10.25, dt);
        // Ten whole loops and a quarter: the start of the eleventh has been passed too.
        EXPECT_EQ(rec.Count("Start"), 11);
        EXPECT_EQ(rec.Count("Mid"), 10);
        EXPECT_EQ(rec.Count("End"), 10);
        // At the join the End at 1 comes before the Start at 0 of the next loop. The string has 2
        // + 9 * 3 + 2 = 31 letters, which matches 11 + 10 + 10.
        std::string expected = "SM";
        for (int i = 0; i < 9; ++i) expected += "ESM";
        expected += "ES";
        EXPECT_EQ(rec.Sequence(), expected);
        // Each step size begins with a new listener and a graph set afresh. rec must not be used
        // after this.
        world().DestroyImmediate(rec);
        animator.SetGraph(nullptr);
    }
}

// The clip lasts 0.5 s but is played for 3, and its End is still heard once. The restart then runs
// only 0.3 s, which adds a Start and no End.
TEST_F(AnimationTest, OneShotEventsFireOnceUntilTheStateStartsAgain) {
    Recorder& rec = figure.AddComponent<Recorder>();
    Use(OneState(WithEvents("once", 0.5f, false, {{0, "Start"}, {0.5f, "End"}})));
    Play(animator, 3, 0.1);
    EXPECT_EQ(rec.Sequence(), "SE");
    animator.Play("S");
    Play(animator, 0.3, 0.1);
    EXPECT_EQ(rec.Sequence(), "SES");
    // Normalized time 1 is 0.5 s, right on the End event. It fires though no time passes, and the
    // Start that was jumped over stays silent.
    animator.Play("S", -1, 1.0f);  // starting exactly on an event hears it
    animator.Evaluate(0);
    EXPECT_EQ(rec.Sequence(), "SESE");
}

// Four listeners share the figure and its rig: two enabled on the animator's object, one disabled
// there and one on a child bone. Only the first two hear anything.
TEST_F(AnimationTest, EventsReachTheListenersOnTheAnimatedObjectOnly) {
    Attack& attack = figure.AddComponent<Attack>();
    Recorder& rec = figure.AddComponent<Recorder>();
    Recorder& off = figure.AddComponent<Recorder>();
    off.SetEnabled(false);
    Recorder& onBone = rig.FindBone("Hand")->gameObject().AddComponent<Recorder>();
    auto clip = std::make_shared<AnimationClip>("swing", 0.8f, false);
    clip->AddEvent({.time = 0.4f, .name = "DealDamage", .intParameter = 2});
    clip->AddEvent(
        {.time = 0.6f, .name = "Whoosh", .stringParameter = "air", .floatParameter = 0.5f});
    Use(OneState(clip));
    Play(animator, 1, 0.05);
    EXPECT_EQ(attack.dealt, 2);
    ASSERT_EQ(rec.heard.size(), 2u);
    // The second event heard is the one at 0.6 s, and its parameters arrive with it.
    EXPECT_EQ(rec.heard[1].stringParameter, "air");
    EXPECT_FLOAT_EQ(rec.heard[1].floatParameter, 0.5f);
    EXPECT_TRUE(off.heard.empty());
    EXPECT_TRUE(onBone.heard.empty());
}

TEST_F(AnimationTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    struct Thrower : Component, AnimationEventListener {
        void OnAnimationEvent(const AnimationEvent&) override { throw std::runtime_error("boom"); }
    };
    figure.AddComponent<Thrower>();
    Recorder& rec = figure.AddComponent<Recorder>();
    Use(OneState(WithEvents("once", 1, false, {{0.5f, "Hit"}})));
    // Captures from after the graph is set, so the message found comes from playing.
    LogCapture log;
    Play(animator, 1, 0.25);
    EXPECT_EQ(rec.Count("Hit"), 1);
    EXPECT_TRUE(log.Contains("boom"));
}

// At 0.3 walk weighs 0.7 and run 0.3; at 0.7 it is the other way round. Each second crosses the
// 0.5 mark of both clips, yet only the heavier one is heard.
TEST_F(AnimationTest, ABlendIsHeardThroughItsHeaviestClipAlone) {
    Recorder& rec = figure.AddComponent<Recorder>();
    auto g = std::make_shared<AnimationGraph>("steps");
    g->AddFloat("Speed");
    g->AddLayer("Base").AddBlendState("Move", "Speed",
                                      {{WithEvents("walk", 1, true, {{0.5f, "Walk"}}), 0},
                                       {WithEvents("run", 1, true, {{0.5f, "Run"}}), 1}});
    Use(g);
    animator.SetFloat("Speed", 0.3f);
    Play(animator, 1, 0.1);
    animator.SetFloat("Speed", 0.7f);
    Play(animator, 1, 0.1);
    EXPECT_EQ(rec.Sequence(), "WR");
}

TEST_F(AnimationTest, EventsFireInAHeadlessRunOfTheFrameLoop) {
    Recorder& rec = figure.AddComponent<Recorder>();
    animator._graph = OneState(WithEvents("beat", 0.5f, true, {{0.25f, "Beat"}}));
    Frames(1);  // the first frame has no time in it
    const double start = Time::timeAsDouble();
    RunSeconds(2);
    const double elapsed = Time::timeAsDouble() - start;
    // Beats fall at 0.25, 0.75, 1.25 and so on. Adding 0.25 before dividing counts them: 2.0 s
    // gives 4.5, so 4, and 2.3 s gives 5.1, so 5. The measured time is used because the run need
    // not last exactly 2 s.
    EXPECT_EQ(rec.Count("Beat"), static_cast<int>((elapsed + 0.25) / 0.5));
    EXPECT_GE(rec.Count("Beat"), 4);
}

// The fade starts at 0.5 s and the hit is due 0.4 s into its 0.6 s, when Swing is already down to
// a third of the weight. It is heard all the same, unlike the lighter clip inside a blend state.
TEST_F(AnimationTest, EventsOfAStateBeingLeftStillFireDuringTheFade) {
    Recorder& rec = figure.AddComponent<Recorder>();
    auto g = std::make_shared<AnimationGraph>("fade");
    AnimationLayer& base = g->AddLayer("Base");
    base.AddState("Swing", WithEvents("swing", 1, false, {{0.9f, "Hit"}}));
    base.AddState("Rest", WithEvents("rest", 1, true, {}));
    Use(g);
    Play(animator, 0.5, 0.1);
    animator.CrossFade("Rest", 0.6f);
    Play(animator, 1, 0.1);
    EXPECT_EQ(rec.Count("Hit"), 1);
}
