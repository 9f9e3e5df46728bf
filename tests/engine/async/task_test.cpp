/*
 * Coroutine tasks are started on the scheduler with a component as their owner, the engine is
 * stepped by frames or seconds, and the strings they left in one shared log are compared. Each
 * task writes to the log around its waits, so the order of the strings shows when it was resumed
 * and their absence shows that it was stopped. Tasks started with StartRoutine end when the
 * owner's object is deactivated, while those from StartDetached last until the owner is destroyed.
 * The fixture empties the log and makes a new owner before each test.
 */
#include <gtest/gtest.h>

#include "engine/async/scheduler.h"
#include "engine/async/when.h"
#include "engine/scene/builder.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

std::vector<std::string> g_log;

Task<int> Add(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

// The tag is taken by value, so the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the wait.
Task<> Tagged(float s, std::string tag) {
    co_await Seconds(s);
    g_log.push_back(tag);
}

// The wait comes first so that the throw happens when the task is resumed, not inside the call
// that starts it.
Task<> Fails() {
    co_await NextFrame();
    throw std::runtime_error("bad step");
}

struct Host : Component {
    // Writes six entries, one per half period, and ends a period after the last: with 0.1 the
    // final "off" comes at 0.5 s and the task ends at 0.6 s.
    Task<> Blink(float period) {
        for (int i = 0; i < 3; ++i) {
            g_log.push_back("on");
            co_await Seconds(period);
            g_log.push_back("off");
            co_await Seconds(period);
        }
    }
    // The first wait gives the caller time to store the handle that self points to. Stop doesn't
    // unwind the coroutine, so the statements up to the next co_await still run.
    Task<> StopsItself(Routine* self) {
        co_await NextFrame();
        self->Stop();
        g_log.push_back("runs on to its next wait");
        co_await NextFrame();
        g_log.push_back("never");
    }
    Task<> DestroysOwnObject() {
        co_await NextFrame();
        // This deletes the Host whose member function is running, so nothing after it may use
        // this; the lines below touch only the global log.
        world().DestroyImmediate(gameObject());
        co_await NextFrame();
        g_log.push_back("never");
    }
};

class Tasks : public EngineTest {
protected:
    Tasks() {
        g_log.clear();
        host = &world().CreateObject("host").AddComponent<Host>();
    }
    Scheduler& scheduler() { return Scheduler::Current(); }
    Host* host;
};

}  // namespace

TEST_F(Tasks, RunsAtOnceUpToTheFirstWaitThenOnGameTime) {
    scheduler().StartRoutine(*host, host->Blink(0.5f));
    EXPECT_EQ(g_log, (std::vector<std::string>{"on"}));
    // 0.45 s falls short of the 0.5 s period and the further 0.1 s passes it, with about three
    // frames to spare on either side.
    RunSeconds(0.45);
    EXPECT_EQ(g_log.size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"on", "off"}));
}

TEST_F(Tasks, ResultsAndExceptionsCrossAwaits) {
    int sum = 0;
    bool caught = false;
    // Parameters are copied into the coroutine's frame while captures stay in the lambda object,
    // so the outputs are passed as pointers.
    auto body = [](int* out, bool* c) -> Task<> {
        *out = co_await Add(2, 3);
        try {
            co_await Fails();
        } catch (const std::runtime_error&) {
            *c = true;
        }
    };
    scheduler().StartDetached(*host, body(&sum, &caught));
    Frames(3);
    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(caught);
    EXPECT_EQ(scheduler().runningCount(), 0u);
}

TEST_F(Tasks, AnEscapingExceptionIsLoggedWithTheOwner) {
    LogCapture capture;
    scheduler().StartRoutine(*host, Fails());
    Frames(2);
    EXPECT_TRUE(capture.Contains("Host on 'host': bad step"));
}

TEST_F(Tasks, RoutinesStopOnDeactivationButDetachedTasksGoOn) {
    scheduler().StartRoutine(*host, host->Blink(0.1f));
    scheduler().StartDetached(*host, host->Blink(0.1f));
    host->gameObject().SetActive(false);
    // Both tasks wrote their first "on" when they were started. Clearing it here leaves the five
    // entries still due from the detached one.
    g_log.clear();
    RunSeconds(1.0);
    EXPECT_EQ(g_log.size(), 5u);  // only the detached one: off on off on off
    EXPECT_EQ(scheduler().runningCount(), 0u);
}

TEST_F(Tasks, DetachedTasksEndWithTheirOwner) {
    scheduler().StartDetached(*host, host->Blink(0.1f));
    Destroy(host->gameObject());
    Frames(1);
    // Cleared once the owner is gone, so that any later entry could only come from a task that
    // outlived it.
    g_log.clear();
    RunSeconds(1.0);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(scheduler().runningCount(), 0u);
}

TEST_F(Tasks, StoppingTheRunningRoutineOrDestroyingItsObjectIsSafe) {
    // Declared before the call because its address goes into the coroutine and the result is
    // assigned to it afterwards.
    Routine r;
    r = scheduler().StartRoutine(*host, host->StopsItself(&r));
    Frames(1);
    EXPECT_FALSE(r.running());
    scheduler().StartRoutine(*host, host->DestroysOwnObject());
    Frames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"runs on to its next wait"}));
    EXPECT_EQ(scheduler().runningCount(), 0u);
}

TEST_F(Tasks, RealSecondsIgnoreTheTimeScale) {
    auto body = []() -> Task<> {
        co_await RealSeconds(0.5f);
        g_log.push_back("real");
    };
    Time::SetTimeScale(0);
    scheduler().StartRoutine(*host, body());
    engine.RunFrames(40);  // 40 frames at 60 a second
    EXPECT_EQ(g_log, (std::vector<std::string>{"real"}));
    EXPECT_EQ(Time::time(), 0.0f);
}

TEST_F(Tasks, WaitsOnSeveral) {
    // Starts at an index that the two-task list can't give, so a result that was never written
    // would show.
    size_t first = 99;
    auto body = [](size_t* out) -> Task<> {
        std::vector<Task<>> all;
        all.push_back(Tagged(0.2f, "a"));
        all.push_back(Tagged(0.1f, "b"));
        co_await WhenAll(std::move(all));
        g_log.push_back("all");
        std::vector<Task<>> any;
        // This would log at 0.5 s in all, well within the second that is run. Its absence from the
        // log shows that WhenAny stops the tasks that lose.
        any.push_back(Tagged(0.3f, "slow"));
        any.push_back(Tagged(0.1f, "fast"));
        *out = co_await WhenAny(std::move(any));
        g_log.push_back("any");
    };
    scheduler().StartRoutine(*host, body(&first));
    RunSeconds(1.0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b", "a", "all", "fast", "any"}));
    EXPECT_EQ(first, 1u);
}

TEST_F(Tasks, UntilAndFixedStepsAndEndOfFrame) {
    bool flag = false;
    auto body = [](bool* f) -> Task<> {
        co_await Until([f] { return *f; });
        g_log.push_back("until");
        co_await NextFixedStep();
        g_log.push_back("fixed");
        co_await EndOfFrame();
        g_log.push_back("eof");
    };
    scheduler().StartRoutine(*host, body(&flag));
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    flag = true;
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"until", "fixed", "eof"}));
}

TEST_F(Tasks, AWaitBegunInAnUpdateEndsOnALaterFrame) {
    struct Starter : Component {
        std::vector<uint64_t> frames;
        bool started = false;
        static Task<> Note(Starter* s) {
            s->frames.push_back(Time::frameCount());
            co_await NextFrame();
            s->frames.push_back(Time::frameCount());
            // A wait of zero seconds still gives up the rest of this frame, as the last check
            // requires.
            co_await Seconds(0);
            s->frames.push_back(Time::frameCount());
        }
        void Update() override {
            if (!started) StartRoutine(*this, Note(this));
            started = true;
        }
    };
    auto& s = world().CreateObject("s").AddComponent<Starter>();
    Frames(4);
    ASSERT_EQ(s.frames.size(), 3u);
    EXPECT_EQ(s.frames[1], s.frames[0] + 1);
    EXPECT_EQ(s.frames[2], s.frames[1] + 1);
}

TEST_F(Tasks, UnloadingTheSceneFromItsOwnRoutineIsSafe) {
    engine.scenes().Register("arena", [](Scene&) { Build("host2").With<Host>(); });
    engine.scenes().Register("next", [](Scene&) {});
    // Scene 0 is "arena", the first registered, and loading it creates the "host2" looked up
    // below.
    engine.scenes().LoadSceneNow(0);
    auto body = []() -> Task<> {
        co_await NextFrame();
        SceneManager::Current().LoadScene("next");
        co_await Seconds(0.1f);  // the scene and this routine's owner go meanwhile
        g_log.push_back("never");
    };
    Host* h = world().Find("host2")->GetComponent<Host>();
    scheduler().StartRoutine(*h, body());
    // The 0.1 s wait is six frames, so ten go past the point where "never" would be logged.
    Frames(10);
    EXPECT_EQ(world().activeScene().name(), "next");
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(scheduler().runningCount(), 0u);
}

TEST_F(Tasks, AConditionThatHoldsAResourceKeepsItAliveOnceOnly) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    auto body = [](std::shared_ptr<int> held, std::vector<std::string>* out) -> Task<> {
        // The condition gets a raw pointer, leaving the parameter as the coroutine's one
        // reference. The value must outlive the wait through that alone.
        int* value = held.get();
        co_await Until([value] { return *value == 8; });
        out->push_back("met");
    };
    scheduler().StartRoutine(*host, body(token, &g_log));
    *token = 8;
    // From here only the coroutine owns the value, so watch expires just when the finished
    // coroutine's frame has been released.
    token.reset();
    Frames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"met"}));
    EXPECT_TRUE(watch.expired());
}
