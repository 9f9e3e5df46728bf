/*
 * Runs the framework's component layer inside a test engine: per-frame callbacks, singletons, the
 * MonoCallback hub's events, configuration assets and coloured log headers. The fixture registers
 * two scenes and loads the first, and the tests then step the engine with Frames and look at the
 * world afterwards. Scene loads and object removal are checked only after a frame has run. The log
 * header test needs no engine and stands apart from the fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "framework/core/ldebug.h"
#include "framework/core/mono_callback.h"
#include "framework/core/singleton.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using engine::testing::EngineTest;

namespace fixtures {

struct Ticker : MonoBase {
    int ticks = 0, lates = 0;
    void Tick() override { ++ticks; }
    void LateTick() override { ++lates; }
};

struct Keeper : MonoSingleton<Keeper> {
    int created = 0;
    void OnCreate() override {
        // An override replaces the base method, so the base's own creation step runs only because
        // it is called here.
        MonoSingleton::OnCreate();
        ++created;
    }
};

struct SceneBound : MonoSingleton<SceneBound> {
    // Opts out of surviving scene loads, so this singleton goes when its scene is unloaded.
    bool _dontDestroyOnLoad() const override { return false; }
};

struct FactoryAudio : ScriptableObjectSingleton<FactoryAudio> {
    float volume = 0.8f;
};

class Framework : public EngineTest {
protected:
    Framework() {
        // Scenes are numbered in the order they are registered, so LoadScene(1) in the tests means
        // "two".
        engine.scenes().Register("one", [](engine::Scene&) {});
        engine.scenes().Register("two", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
    }
};

}  // namespace fixtures

using namespace fixtures;

TEST_F(Framework, AMonoBaseTicksOncePerFrameWhileEnabled) {
    auto& t = world().CreateObject("t").AddComponent<Ticker>();
    // Switching off and on again must not leave the component subscribed twice: three frames would
    // then give six ticks instead of three.
    t.SetEnabled(false);
    t.SetEnabled(true);
    Frames(3);
    EXPECT_EQ(t.ticks, 3);
    EXPECT_EQ(t.lates, 3);
    t.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(t.ticks, 3);
    // This test never asks for the hub itself, yet its object exists under its full type name once
    // a component has been ticked.
    EXPECT_NE(world().Find("DIderazodu.MonoCallback"), nullptr);
}

TEST_F(Framework, InstanceMakesOneObjectThatSurvivesLoads) {
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(Keeper::Instance(), k);
    EXPECT_EQ(k->gameObject().name(), "fixtures.Keeper");
    // The load is carried out during the next frame. The same pointer and a creation count still
    // at 1 show that the object was kept and not made anew.
    engine.scenes().LoadScene(1);
    Frames(1);
    EXPECT_EQ(Keeper::Instance(), k);
    EXPECT_EQ(k->created, 1);
}

TEST_F(Framework, ASecondInstanceRemovesItsObject) {
    Keeper& first = world().CreateObject("a").AddComponent<Keeper>();
    // A Ref turns false once its object is destroyed, so it can be tested after the removal, where
    // a plain reference would dangle.
    engine::Ref<engine::GameObject> second = &world().CreateObject("b");
    second->AddComponent<Keeper>();
    Frames(1);
    // The whole object goes, not just the extra component, and the first instance stays the one in
    // charge.
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), &first);
}

TEST_F(Framework, ASceneBoundSingletonIsGoneAfterItsSceneUnloads) {
    world().CreateObject("s").AddComponent<SceneBound>();
    ASSERT_NE(SceneBound::Instance(), nullptr);
    engine.scenes().LoadScene(1);
    Frames(1);
    // Unlike Keeper, which is made on the first request, a destroyed singleton is not made again
    // by asking for it: Instance gives null and IsDestroyed tells why.
    EXPECT_EQ(SceneBound::Instance(), nullptr);
    EXPECT_TRUE(SceneBound::IsDestroyed());
}

TEST_F(Framework, AfterQuitNoSingletonIsFoundOrMadeYetQuitHandlersRun) {
    MonoCallback* hub = MonoCallback::Instance();
    int quits = 0;
    // Starts as true so that the check below passes only if the handler ran and found no hub. The
    // hub's quit event still fires although Instance already gives null.
    bool sawHub = true;
    hub->EventApplicationQuit.Add(Delegate<>::Lambda(&quits, 0, [&] {
        ++quits;
        sawHub = MonoCallback::Instance() != nullptr;
    }));
    std::vector<bool> pauses;
    hub->EventApplicationPause.Add(
        Delegate<bool>::Lambda(&pauses, 0, [&](bool p) { pauses.push_back(p); }));
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    engine.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(sawHub);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // A null from Instance could hide an object that was made anyway, so the world is searched as
    // well.
    EXPECT_EQ(world().Find("fixtures.Keeper"), nullptr);
}

TEST_F(Framework, TheHubPassesOnActiveSceneChanges) {
    std::vector<std::string> seen;
    MonoCallback::Instance()->EventActiveSceneChanged.Add(
        Delegate<const engine::SceneInfo&, const engine::SceneInfo&>::Lambda(
            &seen, 0, [&](const engine::SceneInfo& a, const engine::SceneInfo& b) {
                // The scene being left comes first and the new one second, hence "one>two".
                seen.push_back(a.name + ">" + b.name);
            }));
    engine.scenes().LoadScene("two");
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"one>two"}));
}

TEST_F(Framework, ConfigurationAssetsLoadOnceByTheirFullName) {
    int loads = 0;
    // The asset path is a fixed folder followed by the type's qualified name, so renaming the type
    // or its namespace moves the path too.
    engine.assets().RegisterAsset<FactoryAudio>("ScriptableObjectSingletons/fixtures.FactoryAudio",
                                                [&] {
                                                    ++loads;
                                                    return std::make_unique<FactoryAudio>();
                                                });
    ASSERT_NE(FactoryAudio::instance(), nullptr);
    EXPECT_EQ(FactoryAudio::instance(), FactoryAudio::instance());
    // Three calls to instance() ran the loader once, so the asset is kept after the first.
    EXPECT_EQ(loads, 1);
}

TEST(LDebugTest, HeadersKeepTheirHuesAndCallerColoursUseNone) {
    // A colour given by the caller goes straight into the tag as six hex digits, without its
    // alpha.
    EXPECT_EQ(LDebug::Headed("Shop", "open", engine::Color{1, 0, 0, 1}),
              "[<color=#FF0000>Shop</color>] open");
    const std::string first = LDebug::HeaderColor("Audio");   // hue 0.5: cyan
    const std::string second = LDebug::HeaderColor("Lobby");  // hue 0.575
    EXPECT_EQ(first, "00FFFF");
    EXPECT_EQ(LDebug::HeaderColor("Audio"), first);
    EXPECT_NE(second, first);
    // Only the two new headers took a hue: the second "Audio" reused its own, and the caller's red
    // for "Shop" isn't counted.
    EXPECT_EQ(LDebug::s_headerColorCount, 2);
    EXPECT_EQ(LDebug::Plain("hi", std::nullopt), "hi");
}
