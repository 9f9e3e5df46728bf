/*
 * Exercises the shared helpers that game code builds on: event dispatch, object pooling, popups,
 * singletons, scene switching, sound switches and count-downs. Objects are made in the fixture's
 * world, and the tests move time on themselves by running frames. Several helpers are reached
 * through static calls, so the tests also pin down how long the object behind such a call lives.
 * Where a component's fields are filled in after it is added, a frame is run before its results
 * are checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "sdk/common/base_popup.h"
#include "sdk/common/event_manager.h"
#include "sdk/common/pool_manager.h"
#include "sdk/common/scene_manager.h"
#include "sdk/common/singleton.h"
#include "sdk/common/sound_manager.h"
#include "sdk/common/text_count_down.h"
#include "sdk_fixture.h"

namespace TavrinCommon {
namespace {

class CommonLayerTest : public Tavrin::testing::SdkTest {};

struct Ping : BaseEvent {
    Ping() : BaseEvent("ping") {}
};

class PingListener final : public EventMonoBehaviour {
public:
    // Owned by the test and shared by its listeners. It must be set before the first push, because
    // the handler uses it unchecked.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    // Both act after the name is recorded, so a listener that leaves or throws still shows up in
    // calls.
    bool removeSelf = false, fail = false;

protected:
    Handlers Events() override {
        return {{"ping", [this](const BaseEvent&) {
                     calls->push_back(name);
                     // Unregisters while the push that called this handler is still going through
                     // its listeners.
                     if (removeSelf) ClearEvents();
                     if (fail) throw std::runtime_error("listener failed");
                 }}};
    }
};

TEST_F(CommonLayerTest, APushCallsTheListenersItStartedWithInOrderAndAFailureEndsIt) {
    EventManager::PushEvent(Ping{});  // no listener: nothing
    std::vector<std::string> calls;
    auto add = [&](const char* name) -> PingListener& {
        auto& l = world().CreateObject(name).AddComponent<PingListener>();
        l.calls = &calls;
        l.name = name;
        return l;
    };
    // Listeners register when they wake, so their fields are set by then through a flag.
    PingListener& a = add("a");
    PingListener& b = add("b");
    PingListener& c = add("c");
    b.removeSelf = true;
    EventManager::PushEvent(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"})) << "b is still called";
    calls.clear();
    // The removal made during the previous push counts from this one on.
    EventManager::PushEvent(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    a.fail = true;
    EXPECT_THROW(EventManager::PushEvent(Ping{}), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"}) << "the later listeners are skipped";
    // b has removed itself and c is destroyed here, which leaves a as the one listener counted
    // below.
    world().DestroyImmediate(c.gameObject());
    EXPECT_EQ(EventManager::listenerCount("ping"), 1u) << "a destroyed listener is removed";
}

TEST_F(CommonLayerTest, ThePoolHandsOutIdleCopiesFirstAndMakesMoreOnlyForWhatItKnows) {
    engine::Template coin{"Coin", [](engine::GameObject&) {}};
    auto& pool = world().CreateObject("Pool").AddComponent<PoolManager>();
    // In group 1, object 7 starts with one copy and object 8 with none. Both use the same
    // template, so the different results below come from the copy counts alone.
    pool.listPoolGroup = {{"coins", 1, {{7, &coin, 1}, {8, &coin, 0}}}};
    // The groups are assigned after the component was added, so a frame passes before the pool is
    // asked for anything.
    Frames(1);
    EXPECT_EQ(pool.Activate(1, 8), nullptr) << "an object with no copies made has no list";
    EXPECT_EQ(pool.Activate(2, 7), nullptr) << "an unknown group";
    engine::GameObject* first = pool.Activate(1, 7);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    engine::GameObject* second = pool.Activate(1, 7);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "with none idle, a new copy";
    // Only the first copy goes back while the second stays out, so the next Activate has exactly
    // one idle copy to choose.
    pool.Deactivate(1, 7, *first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.Activate(1, 7), first) << "the idle copy goes out again";
}

// Counts the two show hooks, which lets a test tell a popup that has begun to show from one that
// has finished.
class Notice final : public BasePopup<Notice> {
public:
    int began = 0, completed = 0;

protected:
    void PopupShowBegin() override { ++began; }
    void PopupShowComplete() override { ++completed; }
};

TEST_F(CommonLayerTest, APopupWithoutABodyShowsAtOnceAndClosesAtOnce) {
    // No Notice exists yet, so this call makes one, on an object named after the class.
    Notice& notice = Notice::INSTANCE();
    EXPECT_EQ(notice.gameObject().name(), "Notice");
    // No frame runs between Show and the checks: without a body there is nothing to scale, and
    // both hooks run inside the call.
    notice.Show({{"coins", 5}});
    EXPECT_EQ(notice.began, 1);
    EXPECT_EQ(notice.completed, 1);
    EXPECT_EQ(notice.GetData("coins", 0), 5);
    EXPECT_EQ(notice.GetData<std::string>("coins", "none"), "none") << "another type: the default";
    // A key given twice is refused with an exception instead of one value silently winning.
    EXPECT_THROW(notice.Show({{"a", 1}, {"a", 2}}), std::invalid_argument);
    notice.Close();
    Frames(1);
    EXPECT_FALSE(Notice::IsAwake()) << "closed is gone; the next one is fresh";
}

TEST_F(CommonLayerTest, APopupWithABodyScalesInAndOutInGameTime) {
    Notice& notice = Notice::INSTANCE();
    // The body is a child of the popup's own object; the scaling is applied to it.
    auto& body = world().CreateObject("Body", &notice.transform());
    notice.body = &body;
    notice.Show();
    EXPECT_EQ(notice.completed, 0);
    // Scaling in must be over within 0.35 s. Scaling out is still going 0.1 s after Close and over
    // by 0.3 s, when the popup is gone.
    RunSeconds(0.35);
    EXPECT_EQ(notice.completed, 1);
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 1);
    notice.Close();
    RunSeconds(0.1);
    EXPECT_TRUE(Notice::IsAwake()) << "still scaling out";
    RunSeconds(0.2);
    EXPECT_FALSE(Notice::IsAwake());
}

class Solo final : public Singleton<Solo> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

TEST_F(CommonLayerTest, ASingletonIsFoundOrMadeOnceAndStaysGoneOnceDestroyed) {
    // Two candidates exist before the first Instance call, which has to settle on the one made
    // first.
    world().CreateObject("one").AddComponent<Solo>();
    world().CreateObject("two").AddComponent<Solo>();
    Solo* found = Solo::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "one");
    EXPECT_EQ(world().FindObjectsOfType<Solo>().size(), 2u) << "nothing is made";
    // The object named "two" still carries a Solo, yet Instance gives null: the destruction is
    // remembered and no other candidate is taken up.
    world().DestroyImmediate(found->gameObject());
    EXPECT_EQ(Solo::Instance(), nullptr) << "a destroyed singleton is not made again";
}

TEST_F(CommonLayerTest, TheSceneSwitcherGoesBackToSplashWhenThereIsNoSceneBefore) {
    std::vector<std::string> built;
    // Each builder keeps its own copy of name, since the loop variable is gone by the time a scene
    // is built.
    for (const char* name : {"Splash", "Home"})
        engine.scenes().Register(name, [&built, name](engine::Scene&) { built.push_back(name); });
    SceneManager& switcher = SceneManager::INSTANCE();
    EXPECT_EQ(&SceneManager::INSTANCE(), &switcher);
    // The flag is set inside the call and cleared once the load is through, which five frames are
    // enough for.
    switcher.BackScene();
    EXPECT_TRUE(switcher.isChangeScene);
    Frames(5);
    EXPECT_FALSE(switcher.isChangeScene);
    EXPECT_EQ(built, std::vector<std::string>{"Splash"});
    // A switch moves the current name into oldScene, so the Splash reached by going back becomes
    // the scene before Home.
    switcher.ChangeScene("Home");
    Frames(5);
    EXPECT_EQ(switcher.oldScene, "Splash");
    EXPECT_EQ(SceneManager::INSTANCE().currentScene, "Home") << "it survives the load";
}

TEST_F(CommonLayerTest, MusicOffSilencesTheMusicAndTheSwitchesAreStored) {
    engine::LogCapture capture;  // the second "Click" is refused, and so is all after it
    auto& root = world().CreateObject("Sounds");
    engine::AudioSource* music = nullptr;
    {
        // The children and their fields are complete before the manager is added to the root as
        // the last step.
        engine::World::BuildScope build(world());
        for (const char* name : {"Theme", "Click", "Click"}) {
            auto& o = world().CreateObject(name, &root.transform());
            auto& source = o.AddComponent<engine::AudioSource>();
            // Half volume, so that switching music back on shows the source's own volume is
            // restored, not simply full volume.
            source._volume = 0.5f;
            auto& sound = o.AddComponent<Sound>();
            sound.isMusic = std::string(name) == "Theme";
            if (sound.isMusic) music = &source;
        }
        root.AddComponent<SoundManager>();
    }
    Frames(1);
    EXPECT_TRUE(SoundManager::INSTANCE->Has("Theme"));
    EXPECT_TRUE(capture.Contains("Sound exist: Click"));
    SoundManager::OnMusic(false);
    EXPECT_EQ(music->_volume, 0);
    // The default passed here is 1, so a 0 can only come from a value that was really stored.
    EXPECT_EQ(device->preferences().GetInt("onMusic", 1), 0);
    SoundManager::Play("Theme");
    EXPECT_EQ(music->_volume, 0) << "music plays on, silent";
    SoundManager::OnMusic(true);
    EXPECT_EQ(music->_volume, 0.5f);

    auto& toggle = world().CreateObject("Toggle");
    auto& on = world().CreateObject("On", &toggle.transform());
    auto& off = world().CreateObject("Off", &toggle.transform());
    auto& button = toggle.AddComponent<BtnOnOffSound>();
    button.music = button.vibration = true;
    button.bodyOn = &on;
    button.bodyOff = &off;
    // Music is on again at this point and vibration is off, so the body shown tells which of the
    // two switches the button follows.
    SoundManager::OnVibration(false);
    Frames(1);
    EXPECT_FALSE(on.activeSelf()) << "the vibration switch, selected last, is shown";
    EXPECT_TRUE(off.activeSelf());
}

TEST_F(CommonLayerTest, ACountDownShowsWholeSecondsAndFinishesOnce) {
    auto& o = world().CreateObject("Count");
    auto& text = o.AddComponent<engine::Text>();
    auto& count = o.AddComponent<TextCountDown>();
    count.textTarget = &text;
    Frames(1);
    int finished = 0;
    // After the first frame slightly less than 3 s remain, which shows as "2"; "3" is therefore
    // never seen.
    count.StartCountDown(3, 0, [&] { ++finished; });
    std::vector<std::string> shown;
    // 240 frames are 4 s, one more than the count lasts, so a second finish would be noticed.
    for (int i = 0; i < 4 * 60; ++i) {
        Frames(1);
        // Keeps a text only when it changes, turning 240 frames into the sequence of distinct
        // texts.
        if (shown.empty() || shown.back() != text._text) shown.push_back(text._text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(finished, 1);

    // Restarted from its own finish, it is stopped again at once.
    count.StartCountDown(1, 0, [&] {
        ++finished;
        // An empty callback keeps finished at 2 whatever becomes of this restart.
        count.StartCountDown(1, 0, {});
    });
    // The finish comes at 1 s. A restart that held would run until about 2 s and still be running
    // at 1.5 s.
    RunSeconds(1.5);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(count.running());
}

}  // namespace
}  // namespace TavrinCommon
