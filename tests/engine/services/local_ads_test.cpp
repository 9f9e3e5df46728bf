/*
 * Drives the LocalAds module through loading, showing, closing and failing, and compares the
 * signals it sends with the expected order. The fixture turns each signal into a line of text in
 * one list, and time passes only as the tests run frames on the virtual clock. An ad must be
 * initialised, loaded and ready before it can show. Full-screen cards also stop game time and take
 * input until they are closed, which banners do not.
 */
#include "engine/services/local_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Frames are 1/60 s of real time on the virtual clock.
constexpr int kFps = 60;

class LocalAdsTest : public testing::EngineTest {
protected:
    // Each handler appends one string such as "loaded interstitial inter", so a whole exchange can
    // be compared, order included. The failure handlers leave out the third argument, which keeps
    // message wording out of the comparisons.
    LocalAdsTest() {
        ads.initialized.Connect([this] { events.push_back("initialized"); });
        ads.loaded.Connect([this](AdFormat f, std::string u) { Note("loaded", f, u); });
        ads.loadFailed.Connect(
            [this](AdFormat f, std::string u, std::string) { Note("loadFailed", f, u); });
        ads.displayed.Connect([this](AdFormat f, std::string u) { Note("displayed", f, u); });
        ads.displayFailed.Connect(
            [this](AdFormat f, std::string u, std::string) { Note("displayFailed", f, u); });
        ads.hidden.Connect([this](AdFormat f, std::string u) { Note("hidden", f, u); });
        ads.rewardReceived.Connect([this](std::string u) { events.push_back("reward " + u); });
        ads.revenuePaid.Connect([this](AdRevenue r) { Note("revenue", r.format, r.unit); });
    }
    void Note(const char* what, AdFormat f, const std::string& unit) {
        events.push_back(std::string(what) + " " + AdFormatName(f) + " " + unit);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number doesn't lose one: 0.5 s gives 30.5, cut to 30 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * kFps + 0.5)); }
    // Initialized and loaded.
    void Ready(AdFormat f, const std::string& unit) {
        // Initialising is done once per test, so Ready can be called again in a loop. The frame
        // after it is needed because the initialized signal comes on a later frame, not inside the
        // call.
        if (!ads.initializedYet()) {
            ads.Initialize();
            Frames(1);
        }
        ads.Load(f, unit);
        Seconds(LocalAds::kLoadSeconds + 0.1);
        // A failed ASSERT returns from this helper only: the calling test goes on, with its events
        // not cleared.
        ASSERT_TRUE(ads.IsReady(f, unit));
        events.clear();
    }

    // Member initialisers run before the constructor's body, so ads is already bound when the
    // handlers are connected.
    LocalAds& ads = engine.Module<LocalAds>();
    std::vector<std::string> events;
};

TEST_F(LocalAdsTest, NothingLoadsBeforeInitialisationAndLoadsTakeTime) {
    ads.Load(AdFormat::Interstitial, "inter");
    Seconds(1);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
    ads.Initialize();
    EXPECT_TRUE(events.empty());  // never inside the call
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    ads.Load(AdFormat::Interstitial, "inter");
    // The two waits straddle the load time: 0.1 s short of it nothing is ready, and 0.2 s more
    // ends 0.1 s past it.
    Seconds(LocalAds::kLoadSeconds - 0.1);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
    Seconds(0.2);
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "inter"));
    EXPECT_EQ(events.back(), "loaded interstitial inter");
}

TEST_F(LocalAdsTest, AnInterstitialHoldsTheGameAndClosesAtOnce) {
    Ready(AdFormat::Interstitial, "inter");
    // A scale other than the usual 1 shows that closing brings back the game's own value and not a
    // default.
    Time::SetTimeScale(0.5f);
    ads.Show(AdFormat::Interstitial, "inter");
    EXPECT_TRUE(ads.takesInput());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    double gameTime = Time::timeAsDouble();
    Frames(2);
    EXPECT_EQ(Time::timeAsDouble(), gameTime);                   // the game stands still
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));  // a shown ad is used up
    ads.CloseCard();
    EXPECT_FALSE(ads.takesInput());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // Revenue is reported with the display, ahead of the close.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed interstitial inter",
                                                "revenue interstitial inter",
                                                "hidden interstitial inter"}));
}

TEST_F(LocalAdsTest, ACardHoldsTheGameOverWhateverScaleIsSetUnderIt) {
    // A pause screen stopped the game, and lets it go while the card it opened is up.
    Ready(AdFormat::Rewarded, "reward");
    Time::SetTimeScale(0);
    ads.Show(AdFormat::Rewarded, "reward");
    // The scale set under the card is remembered but not applied. Closing must give 1, the value
    // set last, and not the 0 that was in force when the card opened.
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the card still holds the game";
    ads.CloseCard();
    EXPECT_EQ(Time::timeScale(), 1.0f) << "and the game runs on at the scale set last";
}

TEST_F(LocalAdsTest, ARewardedCardPaysAfterThreeSecondsAndAnEarlyCloseForfeits) {
    // The 2.9 and 3.1 cases sit on either side of the three seconds. The extra frame run after
    // Show adds only about 0.017 s, so 2.9 still falls short.
    struct Case {
        double up;  // real seconds before the player closes it
        bool paid;
    } cases[] = {{0.5, false}, {2.9, false}, {3.1, true}, {10, true}};
    for (const auto& c : cases) {
        // A shown ad is used up, so each case loads a fresh one, which also empties the event
        // list. The log capture is new per case too, so an earlier forfeit can't count for a later
        // one.
        Ready(AdFormat::Rewarded, "rew");
        LogCapture capture;
        ads.Show(AdFormat::Rewarded, "rew");
        Frames(1);
        Seconds(c.up);
        ads.CloseCard();
        bool paid = std::find(events.begin(), events.end(), "reward rew") != events.end();
        EXPECT_EQ(paid, c.paid) << c.up;
        EXPECT_EQ(events.back(), "hidden rewarded rew") << c.up;
        EXPECT_EQ(capture.Contains("before its reward"), !c.paid) << c.up;
    }
}

TEST_F(LocalAdsTest, TestsCanMakeLoadsAndDisplaysFail) {
    ads.Initialize();
    Frames(1);
    // The count is used up by one per load: two attempts fail and the third succeeds with no
    // reset.
    ads.FailLoads(AdFormat::Rewarded, 2);
    for (int i = 0; i < 3; ++i) {
        ads.Load(AdFormat::Rewarded, "rew");
        Seconds(LocalAds::kLoadSeconds + 0.1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loadFailed rewarded rew",
                                                "loadFailed rewarded rew", "loaded rewarded rew"}));
    events.clear();
    ads.FailDisplays(AdFormat::Rewarded, 1);
    // The forced failure must leave input and time scale alone, and its signal arrives on the next
    // frame.
    ads.Show(AdFormat::Rewarded, "rew");
    EXPECT_FALSE(ads.takesInput());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"displayFailed rewarded rew"});
    // Showing with nothing loaded fails too, and a second card can't cover the first.
    events.clear();
    ads.Show(AdFormat::Interstitial, "inter");
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"displayFailed interstitial inter"});
}

TEST_F(LocalAdsTest, BannersAndMrecsShowOnceLoadedWithoutHoldingTheGame) {
    Ready(AdFormat::Banner, "banner");
    ads.Show(AdFormat::Mrec, "mrec");  // not loaded: nothing
    EXPECT_FALSE(ads.IsVisible(AdFormat::Mrec, "mrec"));
    ads.Show(AdFormat::Banner, "banner");
    EXPECT_TRUE(ads.IsVisible(AdFormat::Banner, "banner"));
    EXPECT_FALSE(ads.takesInput());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ads.Hide(AdFormat::Banner, "banner");
    EXPECT_FALSE(ads.IsVisible(AdFormat::Banner, "banner"));
    // Hiding a banner keeps it loaded, unlike an interstitial, which is spent once shown.
    EXPECT_TRUE(ads.IsReady(AdFormat::Banner, "banner"));
}

}  // namespace
}  // namespace engine
