/*
 * Checks when components wake, start, update, get disabled and are destroyed, and that the world
 * stays consistent when code changes it from inside its own callbacks. Recorder and Quiet append
 * to one global call list, which the fixture clears before each test, and tests compare that list
 * after stepping frames. Creating and enabling happen inside the call that causes them, while
 * starting and updating wait for a frame. Objects that may die during a test are mostly watched
 * through Ref, which turns false once its target is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/builder.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

std::vector<std::string> g_calls;

// Logs each callback as label.event. The label is read at the moment of the call, so events from
// before it is set appear under "r".
struct Recorder : Component {
    std::string _label = "r";
    void OnCreate() override { g_calls.push_back(_label + ".create"); }
    void OnEnable() override { g_calls.push_back(_label + ".enable"); }
    void Start() override { g_calls.push_back(_label + ".start"); }
    void Update() override { g_calls.push_back(_label + ".update"); }
    void LateUpdate() override { g_calls.push_back(_label + ".late"); }
    void OnDisable() override { g_calls.push_back(_label + ".disable"); }
    void OnDestroy() override { g_calls.push_back(_label + ".destroy"); }
};

// Overrides Start alone, so it should add one entry and take no part in the update phases.
struct Quiet : Component {
    void Start() override { g_calls.push_back("quiet.start"); }
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { g_calls.clear(); }
};

}  // namespace

TEST_F(Lifecycle, AddingWakesAtOnceAndStartComesAfterTheSpawningCode) {
    GameObject& g = world().CreateObject("a");
    auto& r = g.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
    g_calls.push_back("spawner goes on");
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable", "spawner goes on",
                                                 "r.start", "r.update", "r.late"}));
    g_calls.clear();
    r.SetEnabled(false);
    Frames(1);
    r.SetEnabled(true);
    // Both calls act at once, and coming back does not repeat create. The frame in between adds
    // nothing, since a disabled component gets no update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.disable", "r.enable"}));
}

TEST_F(Lifecycle, ATreeIsWholeBeforeAnyPartWakes) {
    struct FindsChild : Component {
        bool sawChild = false;
        void OnCreate() override {
            sawChild = gameObject().GetComponentInChildren<Recorder>() != nullptr;
        }
    };
    FindsChild* probe = nullptr;
    {
        // Holds back waking until the scope closes. Without it the root could wake before its
        // child exists and the lookup in OnCreate would find nothing.
        World::BuildScope build(world());
        Build("root")
            .With<FindsChild>([&](FindsChild& f) { probe = &f; })
            .Child("kid", [](ObjectBuilder& k) {
                // Runs before the component wakes, so even its create event carries the label
                // "kid".
                k.With<Recorder>([](Recorder& r) { r._label = "kid"; });
            });
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_TRUE(probe->sawChild);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"kid.create", "kid.enable"}));
}

TEST_F(Lifecycle, StartsRunInCreationOrderAndOnlyOverridersAreUpdated) {
    for (const char* name : {"x", "y"}) {
        GameObject& g = world().CreateObject(name);
        g.AddComponent<Recorder>()._label = name;
    }
    world().CreateObject("q").AddComponent<Quiet>();
    // Adding the recorders already logged create and enable, under the default label; those
    // entries don't matter here.
    g_calls.clear();
    Frames(1);
    // Each phase runs through all components before the next one begins, so every start comes
    // before the first update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.start", "y.start", "quiet.start", "x.update",
                                                 "y.update", "x.late", "y.late"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheTreeAndInactiveObjectsWakeLater) {
    GameObject& parent = world().CreateObject("p");
    GameObject& child = world().CreateObject("c", &parent.transform());
    child.SetActive(false);
    child.AddComponent<Recorder>()._label = "c";
    EXPECT_TRUE(g_calls.empty());  // not woken while inactive
    child.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.create", "c.enable"}));
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // A child keeps its own active flag when its parent is switched off; only its state in the
    // hierarchy changes.
    EXPECT_TRUE(child.activeSelf());
    Frames(1);
    // Still the last entry after a whole frame, so the pending Start did not run either.
    EXPECT_EQ(g_calls.back(), "c.disable");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.update"), 0);
}

TEST_F(Lifecycle, DestroyingFromInsideItsOwnUpdateIsSafe) {
    // Asks for its own destruction twice in one update and then goes on using its object. The
    // engine therefore has to keep both alive in memory until the update returns, even after
    // DestroyImmediate.
    struct SelfDestruct : Component {
        bool immediate = false;
        void Update() override {
            if (immediate)
                world().DestroyImmediate(gameObject());
            else
                Destroy(gameObject());
            Destroy(gameObject());                              // again: harmless
            g_calls.push_back("after " + gameObject().name());  // still readable this frame
        }
        void OnDestroy() override { g_calls.push_back("destroyed"); }
    };
    Ref<GameObject> later = &world().CreateObject("later");
    Ref<GameObject> now = &world().CreateObject("now");
    later->AddComponent<SelfDestruct>();
    now->AddComponent<SelfDestruct>().immediate = true;
    Frames(1);
    EXPECT_FALSE(later);
    EXPECT_FALSE(now);
    // One OnDestroy for each object, although each was asked to go twice.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "destroyed"), 2);
    Frames(2);
}

TEST_F(Lifecycle, DelayedDestructionWaitsForGameTime) {
    Ref<GameObject> g = &world().CreateObject("g");
    Destroy(*g, 0.5f);
    // The checks at 0.4 s and 0.6 s leave a margin on both sides of the 0.5 s delay, so frame
    // rounding can't decide the result.
    RunSeconds(0.4);
    EXPECT_TRUE(g);
    RunSeconds(0.2);
    EXPECT_FALSE(g);
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithTheComponentAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("kaboom"); }
    };
    // Created first, so its update throws before the recorder's turn comes. Two recorder updates
    // in two frames show that neither throw cut the rest of the frame short.
    world().CreateObject("bad").AddComponent<Thrower>();
    world().CreateObject("good").AddComponent<Recorder>();
    LogCapture capture;
    Frames(2);
    EXPECT_TRUE(capture.Contains("Thrower on 'bad': kaboom"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.update"), 2);
}

TEST_F(Lifecycle, FindsByTypeAndInterfaceInHierarchyOrder) {
    // Not a component type, so finding it shows that lookup also works through a plain interface.
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Tagged : Component, Marker {
        int id = 0;
    };
    GameObject& a = world().CreateObject("a");
    GameObject& b = world().CreateObject("b");
    GameObject& a1 = world().CreateObject("a1", &a.transform());
    // Components are added in the reverse of the expected order. Getting 1, 2, 3 shows that the
    // search goes by hierarchy: a, then its child a1, then b.
    b.AddComponent<Tagged>().id = 3;
    a1.AddComponent<Tagged>().id = 2;
    a.AddComponent<Tagged>().id = 1;
    std::vector<int> ids;
    for (Tagged* t : world().FindObjectsOfType<Tagged>()) ids.push_back(t->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(a.GetComponentInChildren<Marker>(), nullptr);
    // The search upwards begins at the object itself, so a1 finds its own component before its
    // parent's.
    EXPECT_EQ(a1.GetComponentInParent<Tagged>()->id, 2);
    a1.SetActive(false);
    // Inactive objects are left out unless the caller passes true.
    EXPECT_EQ(a.GetComponentsInChildren<Tagged>().size(), 1u);
    EXPECT_EQ(a.GetComponentsInChildren<Tagged>(true).size(), 2u);
}

TEST_F(Lifecycle, PauseFocusAndQuitReachEveryComponentOnce) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnQuit() override { seen.push_back("quit"); }
    };
    auto& l = world().CreateObject("l").AddComponent<Listener>();
    engine.SetPaused(true);
    // Repeating the current state sends no second notice; the same goes for the second Quit below.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.SetFocused(false);
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(l.seen, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
}

TEST_F(Lifecycle, DestroyingOrUnloadingFromASignalHandlerIsSafe) {
    engine.scenes().Register("arena", [](Scene&) { Build("crate").With<Recorder>(); });
    engine.scenes().Register("next", [](Scene&) {});
    engine.scenes().LoadSceneNow(0);
    Signal<> bell;
    auto* crate = world().Find("crate");
    auto& r = *crate->GetComponent<Recorder>();
    // The handler's owner destroys itself at once, then the scene goes.
    bell.Connect(&r, [&] {
        world().DestroyImmediate(*crate);
        engine.scenes().LoadScene("next");
    });
    // Connected second, so its turn comes after the first handler has destroyed their common owner
    // within the same Raise. The signal has to check the owner before each call, not just once at
    // the start.
    bell.Connect(&r, [&] { g_calls.push_back("bound to a dead owner"); });
    bell.Raise();
    bell.Raise();
    Frames(2);
    EXPECT_EQ(world().activeScene().name(), "next");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "bound to a dead owner"), 0);
    // The scene change that follows must not destroy the crate a second time.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.destroy"), 1);
}

TEST_F(Lifecycle, DestroyCallbacksMayDestroyAndCreateOthers) {
    // Destroys another object and creates a new one while destruction is under way, so the
    // engine's list of pending objects changes as it is being worked through.
    struct Chain : Component {
        Ref<GameObject> next;
        void OnDestroy() override {
            if (next) Destroy(*next);
            world().CreateObject("spawned in OnDestroy");
        }
    };
    GameObject& a = world().CreateObject("a");
    GameObject& b = world().CreateObject("b");
    a.AddComponent<Chain>().next = &b;
    b.AddComponent<Chain>();
    Ref<GameObject> rb = &b;
    Destroy(a);
    // One frame is enough for both: b, queued from a's OnDestroy, goes in the same pass.
    Frames(1);
    EXPECT_FALSE(rb);
    EXPECT_NE(world().Find("spawned in OnDestroy"), nullptr);
}
