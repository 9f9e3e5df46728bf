/*
 * Runs booster buttons, the booster offer, the rewarded-ad gate, the banner, debug toggles and
 * result events in a fixture world with scripted ads. FakeAds keeps the reward callback until a
 * test calls Finish, so the state between showing an ad and its answer can be checked. What
 * boosters announce comes over the static bus and is recorded in s_events, which the fixture
 * clears before each test body. BoosterOfferTest adds the offer's view template and the factory
 * asset that names it. The tests move time forward by stepping frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/builder.h"
#include "engine/ui/button.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view_container.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/ads/ads_widgets.h"
#include "game/shell/analytics/log_helper.h"
#include "game/shell/boosters/booster_button.h"
#include "game/shell/boosters/booster_pop_up.h"
#include "game/shell/boosters/booster_view.h"
#include "game/shell/data/data_ads.h"
#include "game/shell/data/data_main_game.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using namespace Game;
using Bus = DIderazodu::StaticBus<Event_Booster>;

// Ads that show when asked and finish when the test says.
struct FakeAds final : Tavrin::IAdsManager {
    // ShowRewarded does not look at this flag, so the caller has to ask IsRewardedReady first.
    bool rewardedReady = true;
    int rewardedShown = 0;
    int bannersShown = 0;
    std::function<void(bool)> pending;

    // The callback is moved to a local before it runs, so one that asks for another ad can fill
    // pending again and keep it. A second Finish finds pending empty and does nothing.
    void Finish(bool earned) {
        auto done = std::move(pending);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        pending = {};
        if (done) done(earned);
    }
    void ShowInterstitial(std::function<void()> onClosed) override { onClosed(); }
    bool IsInterstitialReady() override { return true; }
    // Refuses nothing: a second call before Finish replaces the first callback, which then never
    // runs. rewardedShown therefore counts the requests that callers let through.
    void ShowRewarded(std::function<void(bool)> onRewarded) override {
        ++rewardedShown;
        pending = std::move(onRewarded);
    }
    bool IsRewardedReady() override { return rewardedReady; }
    void ShowAppOpen(std::function<void()> onClosed) override { onClosed(); }
    void ShowBanner() override { ++bannersShown; }
    void HideBanner() override {}
    void ReloadBanner() override {}
    void ShowMREC(Tavrin::AdsViewPosition) override {}
    void HideMREC() override {}
};

// Kept at file scope because the listener is a plain function bound at compile time and has no
// fixture to write to. Entries stay in order of arrival.
std::vector<std::pair<const BoosterConfig*, bool>> s_events;
// Copies the two fields, so nothing depends on the event object after the call.
void Heard(Event_Booster* e) { s_events.emplace_back(e->config, e->isActive); }

class BoostersTest : public Game::testing::ShellTest {
protected:
    BoostersTest() {
        engine.scenes().Register("one", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        RegisterToast();
        Tavrin::TavrinAdsSdk::SetAdsManager(&ads);
        // The list outlives each test; leftovers would shift the indexes that the tests read.
        s_events.clear();
        Bus::Subscribe(Bus::Listener::Static<&Heard>());
        speed._type = BoosterType::Speed;
        speed._duration = 5;
        speed._startPlacement = AdsPlacement::Start_Booster_SpeedUp;
        shield._type = BoosterType::Shield;
        shield._duration = 5;
        assets().RegisterTemplate(
            "UI/BoosterPopUp",
            engine::Template{"PopUp", [](engine::GameObject& root) {
                                 auto& popup = root.AddComponent<BoosterPopUp>();
                                 engine::GameObject& panel =
                                     root.world().CreateObject("Panel", &root.transform());
                                 popup._rewardButton =
                                     &Child(panel, "Reward").AddComponent<engine::Button>();
                                 popup._nothanksButton =
                                     &Child(panel, "NoThanks").AddComponent<engine::Button>();
                                 popup._name = &Child(panel, "Name").AddComponent<engine::Text>();
                             }});
    }
    // This body runs while ads is still alive, since members are destroyed after it. The SDK thus
    // drops its pointer to the fake before the fake goes, and the bus lets go of Heard before the
    // next test subscribes it again.
    ~BoostersTest() override {
        Bus::Unsubscribe(Bus::Listener::Static<&Heard>());
        Tavrin::TavrinAdsSdk::SetAdsManager(nullptr);
    }
    // Creates a new child on each call, even when the parent already has one of that name.
    static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        return parent.world().CreateObject(name, &parent.transform());
    }

    // Each call builds its own Screen > Bar > Slot > Booster chain, so two buttons in a test share
    // no parent. The fields are filled inside the build scope, before the caller steps the first
    // frame. The config is held by address and must outlive the button.
    BoosterButton& MakeButton(BoosterConfig& config) {
        engine::World::BuildScope build(world());
        engine::GameObject& screen = world().CreateObject("Screen");
        engine::GameObject& holder = Child(Child(screen, "Bar"), "Slot");
        engine::GameObject& o = Child(holder, "Booster");
        o.AddComponent<engine::Button>();
        auto& button = o.AddComponent<BoosterButton>();
        button._config = &config;
        button._adsPlacement = AdsPlacement::Booster_SpeedUp;
        button._popUp = assets().LoadTemplate("UI/BoosterPopUp");
        button._objAds = &Child(o, "Ads");
        button._imgFill = &Child(o, "Fill").AddComponent<engine::UiImage>();
        // As the screens bind it: the countdown starts when the reward is earned.
        button.eventRewarded.Connect(&button, [&button] { button.StartCountdown(); });
        return button;
    }
    // Frames of 1/60 s: real time goes on while the game stands still.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    FakeAds ads;
    // Events carry the addresses of these configs, so the tests compare pointers, not contents.
    BoosterConfig speed, shield;
};

// Follows one booster from tap to expiry: popup and pause, ad, reward, countdown. The other button
// is hidden between the active and the inactive event.
TEST_F(BoostersTest, AButtonsRewardHidesTheOtherButtonsUntilItsCountdownEnds) {
    BoosterButton& first = MakeButton(speed);
    BoosterButton& second = MakeButton(shield);
    Frames(1);
    EXPECT_FALSE(first._imgFill->gameObject().activeSelf());

    first.Button_OnClick();
    first.Button_OnClick();  // a second tap opens no second popup
    Frames(1);
    EXPECT_EQ(world().FindObjectsOfType<BoosterPopUp>().size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    BoosterPopUp& popup = *first.openPopUp();
    popup._rewardButton->onClick.Raise();
    // The first press has already asked for the ad, so the second must not ask again.
    popup._rewardButton->onClick.Raise();
    EXPECT_EQ(ads.rewardedShown, 1);
    Seconds(0.6);  // the popup shrinks away in real time
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(world().FindObjectsOfType<BoosterPopUp>().empty());

    // The popup that led to the ad is gone by now, so the reward has to reach the button without
    // that object.
    ads.Finish(true);
    ASSERT_EQ(s_events.size(), 1u);
    EXPECT_EQ(s_events[0], std::make_pair<const BoosterConfig*>(&speed, true));
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FALSE(first._objAds->activeSelf());
    // Half of the 5 s duration, so the fill stands at 2.5 / 5 = 0.5. The tolerance of 0.02 allows
    // 0.1 s, or six frames.
    Seconds(2.5);
    EXPECT_NEAR(first._imgFill->_fillAmount, 0.5f, 0.02f);
    // Brings the total to 5.1 s, just past the end of the countdown.
    Seconds(2.6);
    ASSERT_EQ(s_events.size(), 2u);
    EXPECT_EQ(s_events[1], std::make_pair<const BoosterConfig*>(&speed, false));
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_FALSE(first._imgFill->gameObject().activeSelf());
}

// Calls Rewarded directly, without the popup, for two ways of getting nothing: an ad that ends
// unearned, and no ad ready. Only one toast may exist afterwards, so the unearned ad adds none.
TEST_F(BoostersTest, NoRewardNoBoosterAndMissingAdsSayWhy) {
    BoosterButton& button = MakeButton(speed);
    Frames(1);
    button.Rewarded();
    ads.Finish(false);
    ads.rewardedReady = false;
    button.Rewarded();
    EXPECT_TRUE(s_events.empty());
    auto toasts = world().FindObjectsOfType<UINotificationText>(true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front()->_txtMain->_text, "No ads available at the moment, try again later!");

    // The ad is still not ready here. Calling an empty std::function throws, so the helper has to
    // pass over a missing callback, and the failed request must not leave the gate shut.
    AdsHelper::ShowRewarded({}, AdsPlacement::Unset);  // no callback: only the toast
    EXPECT_FALSE(AdsHelper::isRewardedPending());
}

// One request may be open at a time. The second is answered false at once, while the first still
// waits, which is why false comes before true in answers.
TEST_F(BoostersTest, ARewardedRequestWhileOneIsOnItsWayPaysNothing) {
    std::vector<bool> answers;
    auto record = [&answers](bool earned) { answers.push_back(earned); };
    AdsHelper::ShowRewarded(record, AdsPlacement::Button_Buy_Hair);
    AdsHelper::ShowRewarded(record, AdsPlacement::Button_Buy_Hair);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    ads.Finish(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(ads.rewardedShown, 1);
    // This ad gets no Finish, so its request is still open when the scene changes below.
    AdsHelper::ShowRewarded(record, AdsPlacement::Button_Buy_Hair);  // the next one goes through
    EXPECT_EQ(ads.rewardedShown, 2);

    // An ad swept away with its scene, never answering, does not refuse the next scene's.
    engine.scenes().LoadSceneNow(engine.scenes().Register("two", [](engine::Scene&) {}));
    AdsHelper::ShowRewarded(record, AdsPlacement::Button_Buy_Hair);
    EXPECT_EQ(ads.rewardedShown, 3);
}

// The frame and 9.9 s make about 9.92 s, still short of ten. Another 0.2 s passes 10 and gives the
// first banner; 10 s more reach about 20.12 and give the second.
TEST_F(BoostersTest, TheBannerIsAskedForEveryTenSecondsOfGameTimeNotAtOnce) {
    world().CreateObject("Banner").AddComponent<AdsBanner>();
    Frames(1);
    EXPECT_EQ(ads.bannersShown, 0);
    RunSeconds(9.9);
    EXPECT_EQ(ads.bannersShown, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ads.bannersShown, 1);
    RunSeconds(10);
    EXPECT_EQ(ads.bannersShown, 2);
}

TEST_F(BoostersTest, DebugTogglesShowTheSavedSwitchesInGreenOrRed) {
    // Saved before the toggles are built, because they show the stored value. The reward switch is
    // left at its default, which shows as red.
    DataAds::interSkip().SetValue(true);
    // The unnamed pointer only lets the compiler deduce T; it is null and never read.
    auto make = [this]<class T>(T*) -> engine::UiImage& {
        engine::World::BuildScope build(world());
        engine::GameObject& o = world().CreateObject("Toggle");
        auto& image = o.AddComponent<engine::UiImage>();
        o.AddComponent<engine::Button>()._targetGraphic = &image;
        // Added last, when the image and the button that points to it are already in place.
        o.AddComponent<T>();
        return image;
    };
    engine::UiImage& inter = make(static_cast<DebugToggleAdsInterSkip*>(nullptr));
    engine::UiImage& reward = make(static_cast<DebugToggleAdsRewardSkip*>(nullptr));
    // No frame is stepped first, so the colour must be set by the time make returns.
    EXPECT_EQ(inter._color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(reward._color, engine::Color(1, 0, 0, 1));
}

class BoosterOfferTest : public BoostersTest {
protected:
    BoosterOfferTest() {
        assets().RegisterTemplate(
            "Views/Booster",
            engine::Template{"Booster", [this](engine::GameObject& root) {
                                 root.AddComponent<engine::CanvasGroup>();
                                 auto& view = root.AddComponent<DIderazodu::View>();
                                 auto& offer = root.AddComponent<BoosterView>();
                                 offer.nothanks =
                                     &Child(root, "NoThanks").AddComponent<engine::Button>();
                                 // The order fixes the indexes used in the tests: _item[0] is
                                 // speed, _item[1] is shield. The builder reaches both through the
                                 // captured fixture.
                                 for (BoosterConfig* config : {&speed, &shield}) {
                                     engine::GameObject& o = Child(root, "Item");
                                     auto& item = o.AddComponent<BoosterItem>();
                                     item._config = config;
                                     item.root = &view;
                                     item._button = &o.AddComponent<engine::Button>();
                                     offer._item.push_back(&item);
                                 }
                             }});
        Register<FactoryPrefab>(FactoryPrefab::ResourcePath(), [this](FactoryPrefab& f) {
            f._uiNotificationText = assets().LoadTemplate("UI/Toast");
            // Must equal the path the template was registered under above, or the offer has
            // nothing to open.
            f._booster = "Views/Booster";
        });
    }
    // Searches afresh on each call and gives null when no offer is found. Tests that use the
    // result unchecked need an open offer.
    BoosterView* Offer() {
        auto offers = world().FindObjectsOfType<BoosterView>();
        return offers.empty() ? nullptr : offers.front();
    }
};

// The pause has come by 0.6 s, and the refusal button appears within the next 2.1 s although game
// time stands still, so that wait runs on real time.
TEST_F(BoosterOfferTest, TheOfferPausesTheGameAndNoThanksResumesItWithNoBooster) {
    BoosterHelper::BoosterStart(BoosterType::Speed);
    Frames(2);
    BoosterView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->_item[0]->gameObject().activeSelf());
    EXPECT_FALSE(offer->_item[1]->gameObject().activeSelf());  // another booster's item
    EXPECT_FALSE(offer->nothanks->gameObject().activeSelf());
    Seconds(0.6);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Seconds(2.1);
    EXPECT_TRUE(offer->nothanks->gameObject().activeSelf());
    offer->nothanks->onClick.Raise();
    offer->_item[0]->_button->onClick.Raise();  // too late: the offer was answered
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ads.rewardedShown, 0);
    Seconds(1);
    EXPECT_TRUE(s_events.empty());
    EXPECT_EQ(Offer(), nullptr);
}

// The item is taken at about 0.3 s, before the pause that has set in by 0.6 s. The booster event
// waits for the ad's answer, not for the tap.
TEST_F(BoosterOfferTest, TakingTheItemBeforeThePauseKeepsTheGameRunningAndPaysOnTheAd) {
    BoosterHelper::BoosterStart(BoosterType::Speed);
    Frames(2);
    Seconds(0.3);
    Offer()->_item[0]->_button->onClick.Raise();
    EXPECT_EQ(ads.rewardedShown, 1);
    Seconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);  // the pause step never came
    EXPECT_TRUE(s_events.empty());
    ads.Finish(true);
    ASSERT_EQ(s_events.size(), 1u);
    EXPECT_EQ(s_events[0], std::make_pair<const BoosterConfig*>(&speed, true));
}

// A full-screen ad holds the game's time while it is up, as the house ads do.
TEST_F(BoosterOfferTest, TakingTheItemDuringThePauseLeavesTheGameRunningOnceTheAdCloses) {
    // Wraps the fixture's fake, so the counters and the waiting callback stay in ads, and adds a
    // hold on game time from show to close.
    struct HoldingAds final : Tavrin::IAdsManager {
        FakeAds& inner;
        explicit HoldingAds(FakeAds& ads) : inner(ads) {}
        void ShowRewarded(std::function<void(bool)> onRewarded) override {
            engine::Time::HoldTime();
            inner.ShowRewarded(std::move(onRewarded));
        }
        void Close(bool earned) {
            // The hold is lifted before the callback runs, so reward code does not start under the
            // ad's own pause.
            engine::Time::ReleaseTime();
            inner.Finish(earned);
        }
        void ShowInterstitial(std::function<void()> onClosed) override { onClosed(); }
        bool IsInterstitialReady() override { return true; }
        bool IsRewardedReady() override { return true; }
        void ShowAppOpen(std::function<void()> onClosed) override { onClosed(); }
        void ShowBanner() override {}
        void HideBanner() override {}
        void ReloadBanner() override {}
        void ShowMREC(Tavrin::AdsViewPosition) override {}
        void HideMREC() override {}
    } holding(ads);
    Tavrin::TavrinAdsSdk::SetAdsManager(&holding);
    BoosterHelper::BoosterStart(BoosterType::Speed);
    Frames(2);
    Seconds(0.6);
    ASSERT_EQ(engine::Time::timeScale(), 0);  // the offer's pause
    Offer()->_item[0]->_button->onClick.Raise();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the ad holds the game while it is up";
    // Two things stopped the game, the offer and the ad. The scale can return to 1 here only if
    // taking the item also ended the offer's pause.
    holding.Close(true);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the game runs on after the ad";
    EXPECT_EQ(s_events.size(), 1u);
    // holding is a local object, so the SDK is pointed back at the fixture's fake before it goes
    // out of scope.
    Tavrin::TavrinAdsSdk::SetAdsManager(&ads);
}

TEST_F(BoosterOfferTest, NoBoosterOpensNoOffer) {
    BoosterHelper::BoosterStart(BoosterType::Null);
    // The other tests find the offer open after two frames, so five are enough to show that none
    // is coming.
    Frames(5);
    EXPECT_EQ(Offer(), nullptr);
}

// The challenge flag picks the form. In a run the name ends in the season id, as in win_season2,
// and the minigame is a parameter; in free play the name ends in the minigame and the level is the
// parameter.
TEST_F(BoostersTest, ResultEventsNameTheSeasonInARunAndTheLevelInFreePlay) {
    Register<SeasonConfig>("Seasons/Two", [](SeasonConfig& s) { s._id = 2; });
    DataMainGame::SetSeason(Load<SeasonConfig>("Seasons/Two"));
    DataMainGame::SetIsChallenge(true);
    GameEvent win = LogHelper::WinChallengeEvent(5, "RedLightGreenLight");
    EXPECT_EQ(win.name, "win_season2");
    ASSERT_EQ(win.params.size(), 1u);
    EXPECT_EQ(win.params[0].first, "minigame_titile");
    // std::get throws if the variant holds another type, so this checks the type as well as the
    // text.
    EXPECT_EQ(std::get<std::string>(win.params[0].second.value()), "RedLightGreenLight");
    EXPECT_EQ(LogHelper::StartChallengeEvent("Dalgona")->name, "play_season2");

    DataMainGame::SetIsChallenge(false);
    GameEvent lose = LogHelper::LoseChallengeEvent(5, "RedLightGreenLight");
    EXPECT_EQ(lose.name, "lose_RedLightGreenLight");
    ASSERT_EQ(lose.params.size(), 1u);
    EXPECT_EQ(lose.params[0].first, "level");
    EXPECT_EQ(std::get<int>(lose.params[0].second.value()), 5);  // an integer, not a text
    // Free play has no start event, so callers must test the result before using it.
    EXPECT_FALSE(LogHelper::StartChallengeEvent("Dalgona"));
}

}  // namespace
