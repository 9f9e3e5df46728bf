/*
 * Checks the values tweens produce, the order of their callbacks and the state their handles
 * report. Apart from the tests on time scales and update passes, tweens are set to manual update
 * and moved with Advance, so each expected value follows from exact times and not from frame
 * lengths. FloatTo writes into the fixture's value and Recorded appends to its events, which Take
 * empties between steps. A tween starts from what its getter returns, so tests set value again
 * before starting the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class Tweening : public EngineTest {
protected:
    // A linear float tween of `value`, stepped by hand.
    Tween FloatTo(float end, float seconds) {
        // Linear easing makes value proportional to time, so 0.25 s of a one-second tween from 0
        // to 10 gives 2.5. Manual update keeps it still while frames run.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual);
    }
    // Records each callback by name, in order.
    Tween& Recorded(Tween& t) {
        return t.OnStart([this] { events.push_back("start"); })
            .OnPlay([this] { events.push_back("play"); })
            .OnUpdate([this] { events.push_back("update"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); })
            .OnRewind([this] { events.push_back("rewind"); })
            .OnPause([this] { events.push_back("pause"); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    Transform& NewTransform(Vec3 at = Vec3{0}) {
        Transform& t = world().CreateObject("box").transform();
        t.SetPosition(at);
        return t;
    }

    // Shared by the tweens FloatTo makes: it is both where they start and where they write, so two
    // running at once would overwrite each other.
    float value = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(glm::length(actual - expected), 0, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace

TEST_F(Tweening, EveryValueTypeMovesFromWhereItIsToItsTarget) {
    int coins = 100;
    Vec2 anchor{0, 0};
    Vec3 offset{1, 1, 1};
    Color tint = Rgb(0x000000);
    Quat turn = kIdentity;
    std::vector<Tween> all{
        FloatTo(10, 1),
        Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 0, 1),
        Tweens::To([&] { return anchor; }, [&](Vec2 v) { anchor = v; }, {-220, 40}, 1),
        Tweens::To([&] { return offset; }, [&](Vec3 v) { offset = v; }, {3, 1, -1}, 1),
        Tweens::To([&] { return tint; }, [&](Color v) { tint = v; }, Color{1, 0.5f, 0, 0}, 1),
        Tweens::To([&] { return turn; }, [&](Quat v) { turn = v; }, Euler(0, 90, 0), 1),
    };
    // The settings go in before the first step. Half a linear second gives each type's midpoint:
    // 100 coins become 50, and the colour's alpha, going from 1 to 0, becomes 0.5.
    for (Tween& t : all) t.SetEase(Ease::Linear).SetUpdate(UpdateType::Manual).Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(anchor, Vec2(-110, 20));
    EXPECT_EQ(offset, Vec3(2, 1, 0));
    EXPECT_EQ(tint, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_NEAR(Angle(turn, Euler(0, 45, 0)), 0, 0.01f);

    // Integers round half to even: 0 to 4 passes 2.5, shown as 2, and 3.5, shown as 4.
    int count = 0;
    Tween counter = Tweens::To([&] { return count; }, [&](int v) { count = v; }, 4, 1)
                        .SetEase(Ease::Linear)
                        .SetUpdate(UpdateType::Manual);
    counter.Advance(0.625f);
    EXPECT_EQ(count, 2);
    counter.Advance(0.25f);
    EXPECT_EQ(count, 4);
}

TEST_F(Tweening, LoopsRestartComeBackOrAddUp) {
    // Time counts over all loops of one second each. At 1.25 s the second loop is a quarter done:
    // Restart gives 2.5, Yoyo is on its way back at 7.5, and Incremental adds a whole loop to
    // reach 12.5. Past the last loop the value stays at its end, which is 0 for Yoyo with two
    // loops.
    struct Case {
        LoopType type;
        int loops;
        float time, expected;
    } cases[] = {
        {LoopType::Restart, 3, 0.25f, 2.5f},
        {LoopType::Restart, 3, 1.25f, 2.5f},
        {LoopType::Restart, 3, 2.5f, 5},
        {LoopType::Restart, 3, 3.5f, 10},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},
        {LoopType::Yoyo, 3, 2.25f, 2.5f},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Incremental, 3, 1.25f, 12.5f},
        {LoopType::Incremental, 3, 2.5f, 25},
        {LoopType::Incremental, 3, 9, 30},
        {LoopType::Incremental, -1, 7.5f, 75},
    };
    for (const Case& c : cases) {
        // Once in one step, once in many: both land on the same value.
        for (float step : {c.time, 0.05f}) {
            value = 0;
            int steps = 0;
            Tween t = FloatTo(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
            // The last step is cut to the time left. The small margin keeps rounding in the sum of
            // 0.05 steps from adding one more, nearly empty step.
            for (float done = 0; done < c.time - 1e-4f; done += step)
                t.Advance(std::min(step, c.time - done));
            EXPECT_NEAR(value, c.expected, 1e-3f)
                << "loop type " << static_cast<int>(c.type) << " x" << c.loops << " at " << c.time
                << " in steps of " << step;
            // Counts whole seconds passed, up to the number of loops: 2.5 s gives 2, and 5 s with
            // three loops gives 3.
            const int due = c.loops < 0 ? static_cast<int>(c.time)
                                        : std::min(c.loops, static_cast<int>(c.time));
            EXPECT_EQ(steps, due) << "loop ends passed, type " << static_cast<int>(c.type);
            t.Kill();
        }
    }
}

TEST_F(Tweening, DelayFromRelativeSpeedAndSnapping) {
    Tween delayed = FloatTo(10, 1).SetDelay(0.5f);
    delayed.Advance(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(delayed.elapsed(), 0);
    // Now 0.75 s have passed in all, 0.5 of them delay, so the step is split and only 0.25 s reach
    // the value.
    delayed.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    delayed.Kill();

    value = 5;
    // Swaps the ends: the given 10 becomes the start and the current 5 the end, so halfway is 7.5.
    Tween from = FloatTo(10, 1).From();
    EXPECT_EQ(value, 10) << "a from tween puts its target at the start at once";
    from.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    from.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 5);

    value = 5;
    FloatTo(2, 1).From(true).Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 6);  // from 7 back to 5

    value = 5;
    FloatTo(2, 1).SetRelative().Advance(1);
    EXPECT_FLOAT_EQ(value, 7);

    value = 0;
    // The second argument is now read as a speed: 10 units at 5 a second make a duration of 2 s.
    Tween fast = FloatTo(10, 5).SetSpeedBased();  // 5 units a second
    fast.Advance(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(fast.duration(), 2);

    Vec3 p{0};
    Tweens::To([&] { return p; }, [&](Vec3 v) { p = v; }, {10, 5, 1}, 1)
        .SetEase(Ease::Linear)
        .SetSnapping()
        .SetUpdate(UpdateType::Manual)
        .Advance(0.3f);
    EXPECT_EQ(p, Vec3(3, 2, 0));  // 3, 1.5 and 0.3 rounded
}

TEST_F(Tweening, RotationsGoTheShortWayTheLongWayOrByAnOffset) {
    Transform& t = NewTransform();
    t.SetRotation(Euler(0, 350, 0));
    Tweens::Rotate(t, {0, 10, 0}, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Manual)
        .Advance(0.5f);
    EXPECT_NEAR(Angle(t.rotation(), kIdentity), 0, 0.05f) << "through 0, not through 180";

    // 720 degrees about y, the long way as asked: two whole turns, always the same way round.
    t.SetRotation(kIdentity);
    // Each of the 32 steps turns 22.5 degrees, well under 180, so the difference between two yaws
    // stays unambiguous even where the angle wraps, and the differences add up to the full 720.
    Tween turns = Tweens::Rotate(t, {0, 720, 0}, 1, RotateMode::Beyond360)
                      .SetEase(Ease::Linear)
                      .SetUpdate(UpdateType::Manual);
    float turned = 0, yaw = 0;
    for (int i = 0; i < 32; ++i) {
        turns.Advance(1 / 32.0f);
        const float now = t.eulerAngles().y;
        const float step = DeltaAngle(yaw, now);
        EXPECT_GT(step, 0) << "step " << i;
        turned += step;
        yaw = now;
    }
    EXPECT_NEAR(turned, 720, 0.1f);

    // Offsets about the object's own axes and about the world's end in different places.
    const Quat start = Euler(0, 90, 0);
    Transform& local = NewTransform();
    Transform& global = NewTransform();
    local.SetRotation(start);
    global.SetRotation(start);
    // A local offset multiplies the start rotation from the right and a world offset from the
    // left, as the expected products below show.
    Tweens::Rotate(local, {90, 0, 0}, 1, RotateMode::AddLocal)
        .SetUpdate(UpdateType::Manual)
        .Advance(1);
    Tweens::Rotate(global, {90, 0, 0}, 1, RotateMode::AddWorld)
        .SetUpdate(UpdateType::Manual)
        .Advance(1);
    EXPECT_NEAR(Angle(local.rotation(), start * Euler(90, 0, 0)), 0, 0.05f);
    EXPECT_NEAR(Angle(global.rotation(), Euler(90, 0, 0) * start), 0, 0.05f);
    EXPECT_GT(Angle(local.rotation(), global.rotation()), 30);

    // A quaternion target and its negation are the same rotation: halfway is 45 degrees either way.
    Quat q = kIdentity;
    // Blending straight towards the negated quaternion would go the long way round, with its
    // halfway point 135 degrees from the start; the sign has to be turned first to get 45.
    Tweens::To([&] { return q; }, [&](Quat v) { q = v; }, -Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Manual)
        .Advance(0.5f);
    EXPECT_NEAR(Angle(q, kIdentity), 45, 0.05f);

    Transform& looker = NewTransform({1, 0, 1});
    // The looker stands off the origin so that the direction must come from its own position: (11,
    // 0, 1) less (1, 0, 1) points along x.
    Tweens::LookAt(looker, {11, 0, 1}, 0.5f).SetUpdate(UpdateType::Manual).Advance(0.5f);
    EXPECT_NEAR(glm::length(looker.forward() - Vec3(1, 0, 0)), 0, 1e-3f);
}

TEST_F(Tweening, CallbacksComeInTheirOrder) {
    Tween t = FloatTo(10, 1).SetLoops(2).SetAutoKill(false);
    Recorded(t);
    t.Advance(0.5f);
    EXPECT_EQ(Take(), (Events{"start", "play", "update"}));
    t.Advance(0.75f);
    EXPECT_EQ(Take(), (Events{"update", "step"}));
    t.Pause();
    EXPECT_EQ(Take(), (Events{"pause"}));
    t.Advance(0.5f);
    EXPECT_TRUE(Take().empty()) << "a paused tween does not move";
    t.Play();
    // 1.25 s are already played, so this goes past the end at 2 s. With auto-kill off the finished
    // tween stays and merely stops, which is reported as a pause after the completion.
    t.Advance(1);
    EXPECT_EQ(Take(), (Events{"play", "update", "step", "complete", "pause"}));
    EXPECT_TRUE(t.isActive()) << "kept for replays";
    t.Restart();
    t.Advance(0.1f);
    EXPECT_EQ(Take(), (Events{"play", "update"})) << "started once only";
    t.Kill();
    EXPECT_EQ(Take(), (Events{"kill"}));
}

TEST_F(Tweening, PlaysBackwardsRewindsCompletesAndJumps) {
    Tween t = FloatTo(10, 1).SetAutoKill(false);
    Recorded(t);
    t.Advance(1);
    EXPECT_TRUE(t.isComplete());
    EXPECT_FALSE(t.isPlaying());
    // Starts from the end just reached, so 0.25 s back leaves 0.75 s elapsed and a value of 7.5.
    t.PlayBackwards();
    t.Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(t.elapsed(), 0.75f);
    EXPECT_TRUE(t.isBackwards());
    t.Advance(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.isPlaying());
    Take();
    t.PlayForward();
    t.Advance(0.4f);
    EXPECT_FLOAT_EQ(value, 4);
    t.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(Take(), (Events{"play", "update", "rewind", "pause"}));

    t.Goto(0.8f);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_TRUE(Take().empty()) << "a jump runs no callbacks";
    // Jumps the last 0.2 s and reports the loop end and the completion. No pause follows, because
    // the tween has been paused since the rewind.
    t.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(Take(), (Events{"update", "step", "complete"}));

    // Complete on a looping, auto-killed tween: to the very end, then gone.
    value = 0;
    // An odd number of Yoyo loops ends at the far value, 10. Complete also reports the loop ends
    // it skips, hence three steps.
    Tween loops = FloatTo(10, 1).SetLoops(3, LoopType::Yoyo);
    int steps = 0;
    loops.OnStepComplete([&] { ++steps; });
    loops.Advance(0.5f);
    loops.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(loops.isActive());

    value = 0;
    Tween endless = FloatTo(10, 1).SetLoops(-1);
    endless.Advance(0.5f);
    // Changes nothing on an endless tween. With no total length there is no share of it to report,
    // so the percentage is 0 even halfway through a loop.
    endless.Complete();
    EXPECT_TRUE(endless.isActive()) << "endless loops have no end to jump to";
    EXPECT_FLOAT_EQ(endless.elapsedPercentage(), 0);
    EXPECT_EQ(endless.completedLoops(), 0);
    endless.Goto(3.25f);
    EXPECT_EQ(endless.completedLoops(), 3);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(Tweening, KillingOptionallyCompletesAndLeavesASafeHandle) {
    Tween t = FloatTo(10, 1);
    Recorded(t);
    t.Advance(0.5f);
    Take();
    t.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(Take(), (Events{"update", "step", "complete", "kill"}));
    EXPECT_FALSE(t.isActive());

    // A dead handle does nothing, also once its slot holds another tween.
    Frames(1);
    float other = 0;
    Tween next = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1)
                     .SetUpdate(UpdateType::Manual);
    // The old handle now shares its slot number with a live tween, so the slot alone can't
    // identify a tween. If it did, the Advance below would move next and other would no longer be
    // 0.
    EXPECT_EQ(next.id().slot, t.id().slot) << "the slot is reused";
    t.Advance(1);
    t.Complete();
    t.Kill();
    t.Restart();
    t.OnComplete([] { FAIL() << "a dead handle took a callback"; });
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(t.elapsed(), 0);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(next.isActive());
    EXPECT_TRUE(Take().empty());

    Tween none;
    none.Play();
    EXPECT_FALSE(none.isActive());
}

TEST_F(Tweening, OwnTimeScaleAndRealTimeWhileTheGameStandsStill) {
    float slow = 0, fast = 0, real = 0;
    auto make = [](float& v) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10, 10)
            .SetEase(Ease::Linear);
    };
    Tween a = make(slow);
    Tween b = make(fast).SetTimeScale(2);
    Frames(31);  // the first frame has no length; then 30 frames of 1/60 s
    EXPECT_NEAR(a.elapsed(), 0.5f, 1e-3f);
    EXPECT_NEAR(b.elapsed(), 1.0f, 1e-3f);

    Time::SetTimeScale(0);
    Tween c = make(real).SetUnscaled();
    bool called = false;
    // The last argument makes the delay count real time, so this call comes while the game's time
    // scale is 0.
    Tweens::DelayedCall(
        0.25f, [&] { called = true; }, true);
    bool scaledCalled = false;
    Tweens::DelayedCall(0.25f, [&] { scaledCalled = true; });
    Frames(30);
    EXPECT_NEAR(a.elapsed(), 0.5f, 1e-3f) << "game time stands still";
    EXPECT_NEAR(c.elapsed(), 0.5f, 1e-3f) << "real time goes on";
    EXPECT_TRUE(called);
    EXPECT_FALSE(scaledCalled);
}

namespace {
// Reads the value in its update and in its late update.
struct Reader : Component {
    float* source = nullptr;
    float inUpdate = -1, inLate = -1;
    void Update() override { inUpdate = *source; }
    void LateUpdate() override { inLate = *source; }
};
}  // namespace

TEST_F(Tweening, EachUpdateTypeStepsInItsOwnPass) {
    float normal = 0, late = 0, fixed = 0, manual = 0;
    // 100 units in 100 linear seconds is one unit a second, so each value equals the seconds its
    // tween has played.
    auto make = [](float& v) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 100, 100)
            .SetEase(Ease::Linear);
    };
    make(normal);
    make(late).SetUpdate(UpdateType::Late);
    Tween f = make(fixed).SetUpdate(UpdateType::Fixed);
    Tween m = make(manual).SetUpdate(UpdateType::Manual);
    Reader& rn = world().CreateObject("n").AddComponent<Reader>();
    Reader& rl = world().CreateObject("l").AddComponent<Reader>();
    rn.source = &normal;
    rl.source = &late;
    Frames(10);
    // A normal tween moves between the updates and the late updates; a late one after both.
    EXPECT_LT(rn.inUpdate, normal);
    EXPECT_EQ(rn.inLate, normal);
    EXPECT_LT(rl.inLate, late);
    EXPECT_NEAR(late, normal, 1e-4f);
    EXPECT_NEAR(f.elapsed(), static_cast<float>(Time::State().fixedTime), 1e-4f);
    EXPECT_GT(fixed, 0);
    EXPECT_EQ(manual, 0);
    TweenManager::Current().AdvanceManual(0.5f);
    EXPECT_FLOAT_EQ(manual, 0.5f);
    m.Advance(0.5f);
    EXPECT_FLOAT_EQ(manual, 1);
}

TEST_F(Tweening, TransformShortcutsWriteTheirProperty) {
    Transform& parent = NewTransform({10, 0, 0});
    Transform& t = NewTransform();
    // False keeps the local position, so the child lands at (10, 0, 0) and local and world moves
    // end in different places.
    t.SetParent(&parent, false);
    auto manual = [](Tween tw) {
        tw.SetUpdate(UpdateType::Manual).SetEase(Ease::Linear).Advance(1);
    };
    manual(Tweens::LocalMove(t, {0, 2, 0}, 1));
    ExpectNear(t.position(), {10, 2, 0}, "local move");
    manual(Tweens::Move(t, {0, 0, 5}, 1));
    ExpectNear(t.position(), {0, 0, 5}, "move");
    manual(Tweens::MoveX(t, 3, 1));
    manual(Tweens::MoveY(t, 4, 1));
    ExpectNear(t.position(), {3, 4, 5}, "move x and y");
    manual(Tweens::MoveZ(t, -1, 1));
    ExpectNear(t.position(), {3, 4, -1}, "move z");
    manual(Tweens::Scale(t, 2, 1));
    manual(Tweens::ScaleX(t, -1, 1));
    ExpectNear(t.localScale(), {-1, 2, 2}, "scale");
    manual(Tweens::LocalRotate(t, {0, 0, 30}, 1));
    EXPECT_NEAR(Angle(t.localRotation(), Euler(0, 0, 30)), 0, 0.05f);
    parent.SetRotation(Euler(0, 90, 0));
    // The parent is turned by now, so this passes only if the tween writes the world rotation;
    // written as a local one it would be 90 degrees off.
    manual(Tweens::Rotate(t, Euler(45, 0, 0), 1));
    EXPECT_NEAR(Angle(t.rotation(), Euler(45, 0, 0)), 0, 0.05f);
}
