/*
 * Checks how a Sequence places tweens, intervals, callbacks and other sequences on one timeline
 * and plays them forwards, backwards and in loops. The tweens drive five float slots from their
 * current value to 1, so the slots show where the playhead is. Most sequences are stepped by hand
 * with Advance; the ownership test uses the normal frame update, to show that a held tween isn't
 * also stepped on its own. Contents must be added before the sequence starts.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class Sequences : public EngineTest {
protected:
    // A linear tween of one of the slots from 0 to 1.
    Tween Lin(int slot, float seconds) {
        // The lambdas refer to the fixture's array element and not to a local, so they stay valid
        // after this helper returns.
        float& v = values[static_cast<size_t>(slot)];
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, seconds)
            .SetEase(Ease::Linear);
    }
    Sequence Manual() { return Tweens::NewSequence().SetUpdate(UpdateType::Manual); }
    // Moves the sequence to the given time and checks each slot.
    void ExpectAt(Sequence& s, float& clock, float time, std::array<float, 5> expected) {
        // Advance takes a step and not a time, so the clock keeps the last position. Times must
        // therefore rise from call to call.
        s.Advance(time - clock);
        clock = time;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-4f) << "slot " << i << " at " << time;
    }

    std::array<float, 5> values{};
};

}  // namespace

TEST_F(Sequences, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    // a [0, 1]; b joins a [0, 0.5]; c inserted [0.25, 0.75]; d joins c [0.25, 0.5];
    // an interval to 1.5; e [1.5, 2.5].
    Sequence s = Manual();
    // Join lines up with the start of the tween placed last, whether by Append or Insert, so d
    // starts at 0.25 with c. Append and AppendInterval work from the end of the whole timeline,
    // which is still 1 because c ends at 0.75.
    s.Append(Lin(0, 1)).Join(Lin(1, 0.5f)).Insert(0.25f, Lin(2, 0.5f)).Join(Lin(3, 0.25f));
    s.AppendInterval(0.5f).Append(Lin(4, 1));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    float clock = 0;
    ExpectAt(s, clock, 0.125f, {0.125f, 0.25f, 0, 0, 0});
    // At 0.5, c is (0.5 - 0.25) / 0.5 = half way, while b and d have just ended.
    ExpectAt(s, clock, 0.5f, {0.5f, 1, 0.5f, 1, 0});
    ExpectAt(s, clock, 1.25f, {1, 1, 1, 1, 0});
    ExpectAt(s, clock, 2, {1, 1, 1, 1, 0.5f});
    ExpectAt(s, clock, 3, {1, 1, 1, 1, 1});
    EXPECT_FALSE(s.isActive()) << "a finished sequence goes like any tween";
}

TEST_F(Sequences, PrependMovesWhatIsThereAndADelayBecomesAPlace) {
    // After the prepends: an interval [0, 0.25], b [0.25, 0.75], a [0.75, 1.75]; c waits 0.25
    // after a: [2, 2.5].
    Sequence s = Manual();
    // Each prepend shifts everything already there: a moves from 0 to 0.5 and then to 0.75. The
    // delay on c becomes a gap after a's end at 1.75, so c starts at 2.
    s.Append(Lin(0, 1))
        .Prepend(Lin(1, 0.5f))
        .PrependInterval(0.25f)
        .Append(Lin(2, 0.5f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    float clock = 0;
    ExpectAt(s, clock, 0.5f, {0, 0.5f, 0, 0, 0});
    ExpectAt(s, clock, 1.25f, {0.5f, 1, 0, 0, 0});
    ExpectAt(s, clock, 2.25f, {1, 1, 0.5f, 0, 0});
}

TEST_F(Sequences, ATweenTakesItsStartWhenTheSequenceReachesIt) {
    float x = 0;
    auto to = [&x](float end) {
        return Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, end, 1)
            .SetEase(Ease::Linear);
    };
    Sequence s = Manual();
    s.Append(to(1)).Append(to(3));
    // One step crosses both legs, so the first must be brought to its end before the second reads
    // its start. From 1, half way to 3 is 2; a start read when the sequence was built would give
    // 1.5.
    s.Advance(1.5f);
    EXPECT_FLOAT_EQ(x, 2) << "the second leg starts where the first one ended";
}

TEST_F(Sequences, CallbacksFireWhenPassedEitherWayAndOnComplete) {
    int middle = 0, end = 0;
    // Without this the sequence would be gone on completion, and could not be played backwards
    // below.
    Sequence s = Manual().SetAutoKill(false);
    s.Append(Lin(0, 1)).InsertCallback(0.5f, [&] { ++middle; }).AppendCallback([&] { ++end; });
    s.Advance(0.4f);
    EXPECT_EQ(middle, 0);
    s.Advance(0.2f);
    EXPECT_EQ(middle, 1);
    s.Advance(1);
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(s.isComplete());
    s.PlayBackwards();
    // The playhead goes from 1 back to 0.25, crossing 0.5 once more and leaving slot 0 at 0.25.
    s.Advance(0.75f);
    EXPECT_EQ(middle, 2) << "passed again on the way back";
    EXPECT_EQ(end, 1) << "the playhead rested on it: it counted when it arrived";
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);

    // Points at the turns of a yoyo or restart loop count once each time the playhead gets there.
    for (LoopType type : {LoopType::Yoyo, LoopType::Restart}) {
        int first = 0, last = 0;
        Sequence loops = Manual().SetLoops(3, type);
        loops.AppendCallback([&] { ++first; }).Append(Lin(2, 1)).AppendCallback([&] { ++last; });
        // Forty steps make 4 s, past the three loops of 1 s. Yoyo runs 0, 1, 0, 1 and so meets
        // each end twice, while Restart meets both ends in every loop.
        for (int i = 0; i < 40; ++i) loops.Advance(0.1f);
        EXPECT_EQ(first, type == LoopType::Yoyo ? 2 : 3) << "loop type " << static_cast<int>(type);
        EXPECT_EQ(last, type == LoopType::Yoyo ? 2 : 3) << "loop type " << static_cast<int>(type);
    }

    // Completing runs the callbacks not yet passed, once.
    int a = 0, b = 0;
    Sequence t = Manual();
    t.Append(Lin(1, 1)).InsertCallback(0.5f, [&] { ++a; }).AppendCallback([&] { ++b; });
    t.Advance(0.1f);
    // Both callbacks still lie ahead at 0.1, so each must run exactly once.
    t.Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(values[1], 1);
}

TEST_F(Sequences, NestedSequencesAndLoopsPlayByTheOuterClock) {
    // Inner: b then c, twice there and back: [1, 5] in the outer.
    Sequence inner = Tweens::NewSequence();
    inner.Append(Lin(1, 1)).Append(Lin(2, 1)).SetLoops(2, LoopType::Yoyo);
    Sequence outer = Manual();
    outer.Append(Lin(0, 1)).Append(inner).Append(Lin(3, 1));
    EXPECT_FLOAT_EQ(outer.duration(), 6);
    float clock = 0;
    ExpectAt(outer, clock, 2.5f, {1, 1, 0.5f, 0, 0});
    ExpectAt(outer, clock, 3.5f, {1, 1, 0.5f, 0, 0});  // coming back: 0.5 s before c's end
    // The inner sequence is at 3.5 of its 4 seconds, 0.5 from its start on the way back: c is
    // undone and b is half way.
    ExpectAt(outer, clock, 4.5f, {1, 0.5f, 0, 0, 0});
    ExpectAt(outer, clock, 5.5f, {1, 0, 0, 0.5f, 0});

    // One loop is 2 s. At 2.5, Restart is 0.5 into its second loop with b back at 0, while Yoyo
    // has turned back to 1.5. At 4.5 the yoyo has finished where it began.
    struct Case {
        LoopType type;
        float time;
        float a, b;
    } cases[] = {
        {LoopType::Restart, 2.5f, 0.5f, 0},
        {LoopType::Yoyo, 2.5f, 1, 0.5f},
        {LoopType::Yoyo, 4.5f, 0, 0},
        {LoopType::Incremental, 3.5f, 1, 0.5f},  // loops of a sequence restart
    };
    for (const Case& c : cases) {
        // Tweens take their start from the slots, so values left by the last case would spoil the
        // next.
        values = {};
        Sequence s = Manual();
        s.Append(Lin(0, 1)).Append(Lin(1, 1)).SetLoops(2, c.type);
        s.Advance(c.time);
        EXPECT_NEAR(values[0], c.a, 1e-4f)
            << "loop type " << static_cast<int>(c.type) << " at " << c.time;
        EXPECT_NEAR(values[1], c.b, 1e-4f)
            << "loop type " << static_cast<int>(c.type) << " at " << c.time;
        // Some cases stop before the sequence ends, so it is killed before its slots are used
        // again.
        s.Kill();
    }
}

TEST_F(Sequences, BackwardsRewindRestartAndDelay) {
    Sequence s = Manual().SetAutoKill(false).SetDelay(0.5f);
    s.Append(Lin(0, 1)).Append(Lin(1, 1));
    // The first 0.5 s goes to the delay, which leaves 0.25 for the first tween.
    s.Advance(0.75f);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f) << "after the delay";
    s.Complete();
    EXPECT_EQ(values[1], 1);
    s.PlayBackwards();
    s.Advance(0.5f);
    EXPECT_NEAR(values[1], 0.5f, 1e-4f);
    EXPECT_EQ(values[0], 1);
    // Back from 1.5 to 0.5: the second tween is fully undone and the first half undone.
    s.Advance(1);
    EXPECT_EQ(values[1], 0);
    EXPECT_NEAR(values[0], 0.5f, 1e-4f);
    s.Rewind();
    EXPECT_EQ(values[0], 0);
    EXPECT_FALSE(s.isPlaying());
    s.Restart();
    s.Advance(0.25f);
    EXPECT_EQ(values[0], 0) << "a restart waits out the delay again";
    s.Advance(0.5f);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    // Goto counts from the end of the delay: 1.5 is half way through the second tween.
    s.Goto(1.5f);
    EXPECT_EQ(values[0], 1);
    EXPECT_NEAR(values[1], 0.5f, 1e-4f);
}

TEST_F(Sequences, OwnTheirTweensAndRefuseChangesOnceStarted) {
    Tween child = Lin(0, 1);
    Sequence s = Tweens::NewSequence();
    s.Append(child);
    s.Pause();
    // A paused sequence must hold its child still, although frames are running and the child was
    // made with the normal update.
    Frames(10);
    EXPECT_EQ(values[0], 0) << "a held tween is not stepped on its own";
    EXPECT_TRUE(child.isActive());
    {
        LogCapture capture;
        // A held tween refuses direct control: the call changes nothing and is only logged.
        child.Complete();
        EXPECT_EQ(values[0], 0);
        EXPECT_TRUE(capture.Contains("inside a sequence"));
    }
    s.Play();
    Frames(10);
    EXPECT_GT(values[0], 0);
    {
        LogCapture capture;
        // One capture covers three refusals, each with its own message: adding after the start,
        // adding a tween that already has an owner, and adding a sequence to itself. The second
        // and third use a new sequence, so its having started can't be the reason.
        s.Append(Lin(1, 1));
        EXPECT_TRUE(capture.Contains("has started"));
        Sequence other = Tweens::NewSequence();
        other.Append(child);
        EXPECT_TRUE(capture.Contains("in a sequence already"));
        other.Append(other);
        EXPECT_TRUE(capture.Contains("cannot hold itself"));
    }
    s.Kill();
    EXPECT_FALSE(child.isActive()) << "killed with its sequence";
}

TEST_F(Sequences, ARestartPassesACallbackAtTheStartAgain) {
    int atStart = 0, atEnd = 0;
    Sequence s = Manual().SetAutoKill(false);
    s.InsertCallback(0, [&] { ++atStart; }).Append(Lin(0, 1)).AppendCallback([&] { ++atEnd; });
    s.Advance(1.5f);
    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(atEnd, 1);
    // Two rounds, so that a mark cleared by the first restart but not by the second would show up.
    // Each must pass the callback at time 0 again, as well as the one at the end.
    for (int round = 2; round <= 3; ++round) {
        s.Restart();
        s.Advance(1.5f);
        EXPECT_EQ(atStart, round) << "restart " << round - 1;
        EXPECT_EQ(atEnd, round) << "restart " << round - 1;
    }
}
