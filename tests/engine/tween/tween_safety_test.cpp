/*
 * Disturbs tweens while frames go by: targets and owners are destroyed, tweens are killed,
 * callbacks throw, and scenes are unloaded from inside an update. Tests start tweens through
 * Tweens, let the fixture step frames, then look at what the handles report and at counters and
 * values that the callbacks capture by reference. The last test watches the same kinds of ending
 * from a coroutine that waits on one tween after another.
 */
#include <gtest/gtest.h>

#include "engine/async/scheduler.h"
#include "engine/scene/builder.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class TweenSafety : public EngineTest {
protected:
    Transform& NewTransform(const char* name = "box") {
        return world().CreateObject(name).transform();
    }
    TweenManager& tweens() { return TweenManager::Current(); }
    // Runs frames until no tween is left, at most two seconds of them.
    void RunOut() {
        for (int i = 0; i < 120 && tweens().activeCount() > 0; ++i) Frames(1);
        // Fails when the loop stopped at its limit, so an endless or forgotten tween shows up here
        // instead of hanging the test.
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
};

}  // namespace

TEST_F(TweenSafety, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    Tween moveA = Tweens::Move(a, {0, 5, 0}, 1);
    Tween scaleA = Tweens::Scale(a, 3, 1);
    Tween moveB = Tweens::Move(b, {0, 5, 0}, 1);
    float free = 0;
    Tween other = Tweens::To([&] { return free; }, [&](float v) { free = v; }, 1, 1)
                      .SetTarget(a.gameObject());
    // Found by the object it was given, still scaling b.
    Tween retargeted = Tweens::ScaleY(b, 2, 1).SetTarget(a.gameObject());
    Frames(10);
    // Matches by the target each tween holds: moveA and scaleA hold a's transform, while other and
    // retargeted hold its game object, so the count is 2 and not 4.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(moveA.isActive());
    EXPECT_FALSE(scaleA.isActive());
    EXPECT_TRUE(moveB.isActive());
    EXPECT_TRUE(other.isActive()) << "its target is the object, not its transform";
    const Vec3 stopped = a.position();
    Frames(10);
    EXPECT_EQ(a.position(), stopped);
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(b.position(), Vec3(0, 5, 0)) << "completed as it was killed";
    EXPECT_GT(b.localScale().y, 1);
    EXPECT_EQ(Tweens::Kill(a.gameObject()), 2);
    EXPECT_FALSE(retargeted.isActive());
}

TEST_F(TweenSafety, ATweenEndsQuietlyWithItsTargetOrOwner) {
    Transform& t = NewTransform();
    int updates = 0, endings = 0;
    Tween move = Tweens::Move(t, {0, 5, 0}, 1)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++endings; })
                     .OnKill([&] { ++endings; });
    Frames(5);
    Destroy(t.gameObject());
    Frames(1);  // it goes at the end of this frame
    EXPECT_FALSE(move.isActive());
    updates = 0;
    Frames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(endings, 0);

    Transform& host = NewTransform("host");
    bool fired = false;
    // The call is given no target, so its owner is what ties it to host; the 0.3 s run below goes
    // well past its 0.1 s.
    Tween call = Tweens::DelayedCall(0.1f, [&] { fired = true; }).SetOwner(host);
    world().DestroyImmediate(host.gameObject());
    RunSeconds(0.3);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(call.isActive());
}

TEST_F(TweenSafety, CallbacksThatDestroyTheirTargetAreSafe) {
    // Immediately, from an update; deferred, from a loop's end; inside a sequence.
    Transform& now = NewTransform("now");
    int after = 0;
    Tweens::Move(now, {0, 5, 0}, 0.5f)
        .OnUpdate([&] {
            if (Time::frameCount() == 5) world().DestroyImmediate(now.gameObject());
        })
        .OnComplete([&] { ++after; })
        .OnKill([&] { ++after; });

    Transform& later = NewTransform("later");
    // The first loop ends after 0.1 s with four still to go. Destroy is deferred, so the object is
    // still there when the callback returns.
    Tweens::Scale(later, 2, 0.1f).SetLoops(5).OnStepComplete([&] { Destroy(later.gameObject()); });

    Transform& held = NewTransform("held");
    Transform& next = NewTransform("next");
    Sequence s = Tweens::NewSequence();
    // Both targets go while the sequence is in its first step. The second tween then never starts,
    // but the callback appended after it still runs and is counted.
    s.Append(Tweens::Move(held, {1, 0, 0}, 0.2f).OnComplete([&] {
         world().DestroyImmediate(held.gameObject());
         world().DestroyImmediate(next.gameObject());
     }))
        .Append(Tweens::Move(next, {2, 0, 0}, 0.2f).OnStart([&] { ++after; }))
        .AppendCallback([&] { ++after; });
    // A sequence whose owner goes in one of its callbacks runs nothing more.
    Transform& host = NewTransform("host");
    Sequence owned = Tweens::NewSequence().SetOwner(host);
    float flash = 0;
    // With a length of 0 the tween has its update and its end together, and the owner goes between
    // the two: the completion, the callback and the delayed call must all stay silent.
    owned
        .Append(Tweens::To([&] { return flash; }, [&](float f) { flash = f; }, 1, 0)
                    .OnUpdate([&] { world().DestroyImmediate(host.gameObject()); })
                    .OnComplete([&] { ++after; }))
        .AppendCallback([&] { ++after; })
        .Append(Tweens::DelayedCall(0.1f, [&] { ++after; }));
    RunOut();
    EXPECT_EQ(after, 1) << "only the first sequence's own callback, its tweens' targets being gone";
    EXPECT_EQ(world().Find("now"), nullptr);
    EXPECT_EQ(world().Find("later"), nullptr);
}

TEST_F(TweenSafety, CallbacksThatKillTweensAreSafe) {
    float v[4] = {};
    auto make = [&v](int i) {
        return Tweens::To([&v, i] { return v[i]; }, [&v, i](float x) { v[i] = x; }, 1, 1);
    };
    int killedSelf = 0, updatesAfter = 0;
    Tween before = make(0);
    // Declared before it is assigned because the callback captures the handle by reference and
    // needs it only once frames run.
    Tween self;
    self = make(1).OnUpdate([&] {
        if (killedSelf++ == 0) {
            self.Kill();
            return;
        }
        ++updatesAfter;
    });
    Tween killer;
    int killerUpdates = 0;
    killer = make(2).OnUpdate([&] {
        before.Kill();
        Tweens::NewSequence().Kill();
        killer.OnUpdate([] {});  // replaces the running callback, which goes on
        ++killerUpdates;
    });
    Tween afterwards = make(3);
    killer.OnStart([&] { afterwards.Kill(true); });
    RunOut();
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_EQ(v[3], 1) << "completed as it was killed";
    EXPECT_LT(v[0], 0.1f);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(killerUpdates, 1);
}

TEST_F(TweenSafety, AThrowingCallbackIsLoggedAndTheRestGoOn) {
    LogCapture capture;
    float a = 0, b = 0;
    int completes = 0;
    // The update throws in each frame, yet the tween reaches 1 and completes; by contrast, the
    // throwing setter of the third tween ends its tween.
    Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1, 0.2f)
        .OnUpdate([] { throw std::runtime_error("bad update"); })
        .OnComplete([&] { ++completes; });
    Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1, 0.2f).OnComplete([&] {
        ++completes;
    });
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
    RunOut();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(capture.Contains("OnUpdate callback of a tween: bad update"));
    int setterErrors = 0;
    // Had the one-second tween gone on, it would have logged about 60 such lines, so a single one
    // shows it stopped at once.
    for (const auto& [level, line] : capture.lines())
        if (line.find("bad setter") != std::string::npos) ++setterErrors;
    EXPECT_EQ(setterErrors, 1) << "a tween whose setter throws ends there";
}

TEST_F(TweenSafety, UnloadingTheSceneFromACallbackIsSafe) {
    engine.scenes().Register("stage", [](Scene&) { Build("prop"); });
    engine.scenes().Register("next", [](Scene&) { Build("other"); });
    // Each pass loads scene 0 afresh, which puts prop back, then leaves it from within an update:
    // at once in the first pass, by a deferred load in the second.
    for (bool immediate : {true, false}) {
        engine.scenes().LoadSceneNow(0);
        Transform& prop = world().Find("prop")->transform();
        int after = 0;
        Tweens::Move(prop, {0, 3, 0}, 1)
            .OnUpdate([&, immediate] {
                if (immediate)
                    engine.scenes().LoadSceneNow(1);
                else
                    engine.scenes().LoadScene("next");
            })
            .OnComplete([&] { ++after; });
        // This tween did not ask for the unload, and it too must end without its kill callback
        // when its object goes.
        Tweens::Scale(prop, 2, 1).OnKill([&] { ++after; });
        RunOut();
        EXPECT_EQ(after, 0) << (immediate ? "immediate" : "at the next frame");
        EXPECT_NE(world().Find("other"), nullptr);
    }
}

namespace {
struct Waiter : Component {
    std::vector<float> resumed;  // game seconds
    std::string last;
    Task<> Run(Transform* t) {
        co_await Tweens::Move(*t, {0, 1, 0}, 0.5f);
        resumed.push_back(Time::time());
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Scale(*t, 2, 0.25f)).AppendInterval(0.25f);
        co_await s;
        resumed.push_back(Time::time());
        Tween endless = Tweens::Scale(*t, 1, 1).SetLoops(-1);
        // The copied handle names the same tween, so killing through it ends the wait below after
        // half a second; an endless tween has no end of its own.
        Tweens::DelayedCall(0.5f, [endless]() mutable { endless.Kill(); });
        co_await endless;
        resumed.push_back(Time::time());
        // Tests false once the object is destroyed, unlike the raw pointer t, which must not be
        // used after the last wait.
        Ref<Transform> target = t;
        co_await Tweens::Move(*t, {0, 2, 0}, 1);
        last = target ? "moved" : "ended with its target";
    }
};
}  // namespace

TEST_F(TweenSafety, ACoroutineWaitsForATweenToCompleteOrBeKilled) {
    Waiter& w = world().CreateObject("waiter").AddComponent<Waiter>();
    Transform& t = NewTransform();
    Scheduler::Current().StartRoutine(w, w.Run(&t));
    // Three waits of 0.5 s are over by 1.5 s, so the routine is now 0.1 s into its one-second last
    // move.
    RunSeconds(1.6);
    EXPECT_TRUE(w.last.empty());
    Destroy(t.gameObject());
    Frames(2);
    // Each wait ends in the frame its tween finished.
    const float frame = 1 / 60.0f;
    ASSERT_EQ(w.resumed.size(), 3u);
    EXPECT_NEAR(w.resumed[0], 0.5f, frame);
    EXPECT_NEAR(w.resumed[1], 1.0f, frame);
    EXPECT_NEAR(w.resumed[2], 1.5f, frame);
    EXPECT_EQ(w.last, "ended with its target");
    EXPECT_EQ(Scheduler::Current().runningCount(), 0u);
}
