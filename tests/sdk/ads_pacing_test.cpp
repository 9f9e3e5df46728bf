/*
 * Checks when full-screen ads may appear by driving the static ads facade against a fake ads
 * manager. Two clocks matter: the time since the first open, set directly, and game time, which
 * the tests advance by running frames. Table-driven tests install a fresh remote config for each
 * case, place the last ad in the past, ask for an ad and then compare what was shown and which
 * callbacks ran. Because the facade, the configs and the time of the last ad are static, each case
 * sets the state it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/time.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_config.h"
#include "sdk_fixture.h"

namespace Tavrin {
namespace {

using testing::FakeAds;

class AdsPacingTest : public testing::SdkTest {
protected:
    // At game time 400, a gap of 60 puts the last ad at 340. A gap of 1000 puts it at -600, which
    // simply counts as long ago.
    void SetUp() override {
        RunSeconds(400);  // game time to place earlier ads in
        TavrinAdsSdk::SetAdsManager(&ads);
        TavrinConfig::Set(TavrinConfig{});
    }
    // The facade holds a plain pointer to a member of this fixture, so it is cleared here, before
    // that member is destroyed.
    ~AdsPacingTest() override { TavrinAdsSdk::SetAdsManager(nullptr); }

    // The last full-screen ad began or ended this many seconds of game time ago.
    void SetGap(float seconds) {
        // The gap is measured from the present moment, so call this after running any frames that
        // should not count towards it.
        TavrinAdsSdk::s_lastTimeShowInter = engine::Time::time() - seconds;
    }

    FakeAds ads;
};

struct InterstitialCase {
    const char* name;
    int64_t elapsed;  // seconds since the first open
    float gap;        // seconds of game time since the last full-screen ad
    const char* adsConfigStr;
    bool expected;
};

// Both limits are inclusive: 60 s since the first open with a gap of 60 passes, while 59 on either
// side fails. The "null" rows use 61 s, where the staged gap would be 30, so refusing a gap of 59
// shows that the flat 60 applies instead. In the single-gap row, 500 s is past all three starts
// and the one listed gap of 10 still serves.
TEST_F(AdsPacingTest, InterstitialFollowsTheFirstOpenDelayAndTheStagedGaps) {
    const InterstitialCase cases[] = {
        {"before the first start", 59, 1000, "", false},
        {"at the first start, a full first-stage gap", 60, 60, "", true},
        {"at the first start, the gap one short", 60, 59, "", false},
        {"second stage from 61 s", 61, 30, "", true},
        {"second stage, the gap one short", 61, 29, "", false},
        {"second stage up to 300 s", 300, 29, "", false},
        {"third stage from 301 s", 301, 22, "", true},
        {"third stage, the gap one short", 301, 21, "", false},
        {"one gap for every stage", 500, 10,
         R"({"listTimeBetweenShowInterstitial":[10],"listTimeStartToShowInterstitial":[5,50,100]})",
         true},
        {"no pacing record: 60 and 60", 61, 59, "null", false},
        {"no pacing record: 60 and 60 passed", 61, 60, "null", true},
        {"a later first start", 100, 1000, R"({"listTimeStartToShowInterstitial":[120]})", false},
    };
    for (const auto& c : cases) {
        RemoteConfig config;
        config.adsConfigStr = c.adsConfigStr;
        RemoteConfig::Replace(config);
        SetElapsedSinceFirstOpen(c.elapsed);
        SetGap(c.gap);
        EXPECT_EQ(TavrinAdsSdk::IsInterstitialOKToShow(), c.expected) << c.name;
    }
}

TEST_F(AdsPacingTest, ShowingAnInterstitialNeedsReadinessAnUnblockedPlacementAndNoSwitch) {
    struct Case {
        const char* name;
        bool ready, freeAds, upAppVersion;
        const char* placement;
        bool returned, shown;
    };
    // The return value and the ad being shown are separate: the ad-free row returns true with
    // nothing shown.
    const Case cases[] = {
        {"allowed", true, false, false, "win", true, true},
        {"not ready", false, false, false, "win", false, false},
        {"blocked placement", true, false, false, "test1", false, false},
        {"ad-free build", true, true, false, "win", true, false},
        {"up-app-version switch", true, false, true, "win", false, false},
    };
    for (const auto& c : cases) {
        RemoteConfig config;
        config.upAppVersion = c.upAppVersion ? 1 : -1;  // the version code is at least 1
        RemoteConfig::Replace(config);
        TavrinConfig tc;
        tc.freeAds = c.freeAds;
        TavrinConfig::Set(tc);
        SetElapsedSinceFirstOpen(1000);
        SetGap(1000);
        ads.ready = c.ready;
        ads.shown = 0;
        int closed = 0;
        EXPECT_EQ(TavrinAdsSdk::ShowInterstitial([&] { ++closed; }, c.placement), c.returned)
            << c.name;
        EXPECT_EQ(ads.shown, c.shown ? 1 : 0) << c.name;
        // Closing comes before the count is checked, so one expectation covers both shown and
        // refused ads. It must also happen within the iteration, since the callback refers to this
        // iteration's counter.
        ads.Close();
        EXPECT_EQ(closed, 1) << c.name << ": the close callback runs once";
    }
}

TEST_F(AdsPacingTest, RewardedHasNoPacingAndGrantsWithoutAnAdWhenAdFreeOrBlocked) {
    struct Case {
        const char* name;
        bool ready, freeAds;
        const char* placement;
        int64_t elapsed;
        bool earned;
        std::optional<bool> expected;  // none: the ad is up, the outcome is the player's
    };
    // One second after the first open with a gap of 0 would stop an interstitial, so the first row
    // proves that neither limit applies here. In the "not ready" row the close reports a reward,
    // yet the expected outcome is false: the answer comes from the refusal, not from the close.
    const Case cases[] = {
        {"ready, just after the first open", true, false, "revive", 1, true, true},
        {"ready, closed early", true, false, "revive", 1, false, false},
        {"not ready", false, false, "revive", 1000, true, false},
        {"ad-free", false, true, "revive", 1000, true, true},
        {"blocked", false, false, "test2", 1000, true, true},
    };
    for (const auto& c : cases) {
        RemoteConfig config;
        config.upAppVersion = 1;  // the switch holds no rewarded ad back
        RemoteConfig::Replace(config);
        TavrinConfig tc;
        tc.freeAds = c.freeAds;
        TavrinConfig::Set(tc);
        SetElapsedSinceFirstOpen(c.elapsed);
        SetGap(0);
        ads.ready = c.ready;
        std::vector<bool> outcomes;
        TavrinAdsSdk::ShowRewarded([&](bool earned) { outcomes.push_back(earned); }, c.placement);
        ads.Close(c.earned);
        // Asserted rather than expected, because the next line indexes the first outcome.
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_EQ(outcomes[0], *c.expected) << c.name;
    }
}

// App-open pacing reads the game time of the last ad itself, so its table runs from game time 0.
class AppOpenPacingTest : public testing::SdkTest {
protected:
    AppOpenPacingTest() { TavrinAdsSdk::SetAdsManager(&ads); }
    ~AppOpenPacingTest() override { TavrinAdsSdk::SetAdsManager(nullptr); }
    // Game time only moves forward, so the target must not lie behind the current time.
    void RunUntil(float gameTime) { RunSeconds(gameTime - engine::Time::time()); }
    FakeAds ads;
};

TEST_F(AppOpenPacingTest, AppOpenKeepsThirtySecondsFromTheLastAdUnlessThatOneWasInTheFirstFifteen) {
    struct Case {
        const char* name;
        float lastAdAt;  // game time the last full-screen ad closed
        float now;       // game time of the resume
        bool upAppVersion;
        const char* adsConfigStr;
        bool tried, completedAtOnce;
    };
    // All rows share one running clock, so their resume times must ascend: 20, 50, 70, 200, 300.
    // The first row passes after only 8 s because its ad closed at 12, within the first 15 s; an
    // ad at 40 has to wait until 70.
    const Case cases[] = {
        {"8 s after an ad in the first 15 s", 12, 20, false, "", true, false},
        {"10 s after an ad at 40 s", 40, 50, false, "", false, true},
        {"30 s after an ad at 40 s", 40, 70, false, "", true, false},
        {"the switch stops it without a word", 0, 200, true, "", false, false},
        {"before its first-open delay", 0, 300, false, R"({"timeStartToShowAppOpen":5000})", false,
         true},
    };
    for (const auto& c : cases) {
        RemoteConfig config;
        config.upAppVersion = c.upAppVersion ? 1 : -1;
        config.adsConfigStr = c.adsConfigStr;
        RemoteConfig::Replace(config);
        SetElapsedSinceFirstOpen(1000);
        // Set again for every row, as an earlier attempt may have moved it. It can lie ahead of
        // the clock for a moment: the second row writes 40 at game time 20, then runs to 50.
        TavrinAdsSdk::s_lastTimeShowInter = c.lastAdAt;
        RunUntil(c.now);
        ads.shown = 0;
        int completed = 0;
        TavrinAdsSdk::ShowAppOpen([&] { ++completed; });
        EXPECT_EQ(ads.shown, c.tried ? 1 : 0) << c.name;
        EXPECT_EQ(completed, c.completedAtOnce ? 1 : 0) << c.name;
        ads.Close();
        // A tried ad completes on its close and a paced-out one has already completed, so both end
        // at 1. The switched-off row stays at 0 even after the close.
        EXPECT_EQ(completed, c.tried || c.completedAtOnce ? 1 : 0) << c.name;
    }
}

TEST_F(AdsPacingTest, EveryFullScreenAdRestartsTheGapFromItsClose) {
    RemoteConfig::Replace(RemoteConfig{});
    SetElapsedSinceFirstOpen(200);  // second stage: 30 s
    SetGap(1000);
    ASSERT_TRUE(TavrinAdsSdk::ShowInterstitial("win"));
    RunSeconds(5);
    ads.Close();
    // By now 34 s have passed since the ad opened but 29 since it closed, so a gap counted from
    // the opening would wrongly pass the check below.
    RunSeconds(29);
    SetElapsedSinceFirstOpen(200);
    EXPECT_FALSE(TavrinAdsSdk::IsInterstitialOKToShow()) << "29 s after the close";
    // The extra tenth keeps the total clear of the 30 s limit despite frame steps.
    RunSeconds(1.1);
    EXPECT_TRUE(TavrinAdsSdk::IsInterstitialOKToShow()) << "30 s after the close";

    TavrinAdsSdk::ShowRewarded({}, "revive");
    RunSeconds(10);
    ads.Close(true);
    RunSeconds(29);
    EXPECT_FALSE(TavrinAdsSdk::IsInterstitialOKToShow()) << "29 s after a rewarded ad closed";
    RunSeconds(1.1);
    EXPECT_TRUE(TavrinAdsSdk::IsInterstitialOKToShow());

    // A resume with no app-open ad ready still restarts the gap.
    ads.ready = false;
    // The gap had just been met, so the refusal that follows can only come from this attempt.
    TavrinAdsSdk::ShowAppOpen();
    EXPECT_FALSE(TavrinAdsSdk::IsInterstitialOKToShow()) << "right after an app-open attempt";
}

TEST_F(AdsPacingTest, TimeStandsStillForTheGapWhileTheGameIsHeld) {
    RemoteConfig::Replace(RemoteConfig{});
    SetElapsedSinceFirstOpen(200);
    SetGap(0);
    engine::Time::SetTimeScale(0);
    // If real time counted, these 60 s would exceed the 30 s gap of this stage and the ad would be
    // allowed.
    Frames(60 * 60);  // a minute of real time
    EXPECT_FALSE(TavrinAdsSdk::IsInterstitialOKToShow()) << "no game time passed";
    // The scale is static, so it is put back for later tests; the expectation above does not end
    // the test on failure, so this line still runs.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Tavrin
