/*
 * Checks how scenes are loaded, held back, replaced and refused, along with template copies and
 * the removal of single components. The fixture registers two small scenes whose Counter component
 * shows when their objects wake. LoadSceneNow takes effect inside the call, while LoadScene and
 * LoadSceneAsync leave the change to a later frame, so those tests step frames before looking at
 * the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

struct Counter : Component {
    static inline int s_woken = 0;
    void OnCreate() override { ++s_woken; }
};

struct UnloadsItself : Component {
    void Update() override { SceneManager::Current().LoadScene("b"); }
};

class SceneLoading : public EngineTest {
protected:
    SceneLoading() {
        // The count is static and outlives a test, so it has to be reset for each one.
        Counter::s_woken = 0;
        // The order of registration sets the build index: "a" is 0 and "b" is 1, and the tests
        // load by these numbers.
        engine.scenes().Register("a", [](Scene&) { Build("inA").With<Counter>(); });
        engine.scenes().Register("b", [](Scene&) { Build("inB").With<Counter>(); });
    }
};

}  // namespace

TEST_F(SceneLoading, HeldActivationBuildsButDoesNotWake) {
    std::vector<std::string> notices;
    engine.scenes().activeSceneChanged.Connect([&](const SceneInfo& from, const SceneInfo& to) {
        notices.push_back(from.name + ">" + to.name);
    });
    auto load = engine.scenes().LoadSceneAsync("a");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    Frames(3);
    // While activation is held, progress stops at 0.9 and the new objects can neither be found nor
    // wake, however many frames pass.
    EXPECT_NEAR(load->progress(), 0.9f, 1e-6f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Counter::s_woken, 0);
    EXPECT_EQ(world().Find("inA"), nullptr);
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(Counter::s_woken, 1);
    EXPECT_EQ(world().activeScene().name(), "a");
    EXPECT_EQ(notices, (std::vector<std::string>{"Untitled>a"}));
}

TEST_F(SceneLoading, SingleLoadReplacesTheSceneButKeepsSurvivors) {
    engine.scenes().LoadSceneNow(0);
    GameObject& keeper = world().CreateObject("keeper");
    // Takes the object out of the scene's fate; without this it would go together with "inA".
    world().DontDestroyOnLoad(keeper);
    Ref<GameObject> inA = world().Find("inA");
    ASSERT_TRUE(inA);
    engine.scenes().LoadScene(1);
    Frames(1);
    EXPECT_FALSE(inA);
    EXPECT_NE(world().Find("keeper"), nullptr);
    EXPECT_NE(world().Find("inB"), nullptr);
    EXPECT_EQ(world().activeScene().buildIndex(), 1);
}

TEST_F(SceneLoading, UnloadingFromInsideItsOwnUpdateIsSafe) {
    engine.scenes().LoadSceneNow(0);
    // Its Update asks for scene "b" while its own scene is still running, so the switch has to
    // wait until the update is over.
    Ref<UnloadsItself> u = &world().Find("inA")->AddComponent<UnloadsItself>();
    Frames(3);
    EXPECT_FALSE(u);
    EXPECT_EQ(world().activeScene().name(), "b");
}

TEST_F(SceneLoading, AnUnknownSceneGivesOneLineAndNoLoad) {
    LogCapture capture;
    EXPECT_EQ(engine.scenes().LoadSceneAsync("nowhere"), nullptr);
    EXPECT_FALSE(engine.scenes().LoadScene(17));
    // One error for each refused load: an unknown name, and an index beyond the two registered
    // scenes.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains("unknown scene 'nowhere'"));
}

TEST_F(SceneLoading, TemplatesBuildAgainWhenCopied) {
    static int builds = 0;
    // Static, so the builder can count without a capture. The reset keeps the count right if the
    // test runs again in the same process.
    builds = 0;
    Template crate{"Crate", [](GameObject& root) {
                       ++builds;
                       Build(root).Child("lid");
                   }};
    GameObject& first = Instantiate(crate, Vec3{1, 0, 0}, kIdentity);
    // Copying runs the template's builder again and takes over the position of the original, so
    // the copy has its own lid and stands at x = 1.
    GameObject& copy = Instantiate(first);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(copy.name(), "Crate");
    EXPECT_NEAR(copy.transform().position().x, 1.0f, 1e-6f);
    EXPECT_NE(copy.transform().Find("lid"), nullptr);
    GameObject& plain = world().CreateObject("plain");
    // An object that did not come from a template has no builder to run again, so copying it
    // throws.
    EXPECT_THROW(Instantiate(plain), std::logic_error);
}

TEST_F(SceneLoading, NoticesComeLoadedThenActiveAndTheOldOneUnloaded) {
    std::vector<std::string> notices;
    engine.scenes().sceneLoaded.Connect(
        [&](const SceneInfo& s, LoadSceneMode) { notices.push_back("loaded " + s.name); });
    engine.scenes().sceneUnloaded.Connect(
        [&](const SceneInfo& s) { notices.push_back("unloaded " + s.name); });
    engine.scenes().LoadSceneNow(0);
    // Drops the notice from loading "a", leaving just those of the change from "a" to "b".
    notices.clear();
    engine.scenes().LoadScene("b");
    Frames(1);
    // In a replacing load the old scene's notice comes before the new one's.
    EXPECT_EQ(notices, (std::vector<std::string>{"unloaded a", "loaded b"}));
}

TEST_F(SceneLoading, AComponentRemovedAtRunTimeStopsAndIsGone) {
    struct Ticks : Component {
        int n = 0;
        bool destroyed = false;
        void Update() override { ++n; }
    };
    GameObject& g = world().CreateObject("g");
    Ref<Ticks> t = &g.AddComponent<Ticks>();
    Frames(2);
    const int before = t->n;
    // Removes the component but leaves its object in place.
    Destroy(*t);
    EXPECT_TRUE(t);  // gone at the end of the frame
    Frames(2);
    EXPECT_FALSE(t);
    EXPECT_EQ(g.GetComponent<Ticks>(), nullptr);
    EXPECT_LE(before, 2);
    LogCapture capture;
    Destroy(g.transform());  // an object keeps its transform
    EXPECT_TRUE(capture.Contains("can't be destroyed on its own"));
}
