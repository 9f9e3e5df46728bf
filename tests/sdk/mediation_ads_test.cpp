/*
 * Tests the ad mediation layer on top of the engine's local ad service, which can be told to fail
 * a given number of loads or displays. A test sets the ad units, starts the module, lets a load
 * finish and then shows, closes or fails cards. It checks that loads are retried with growing
 * delays, that a caller waiting on a card gets its answer, and that paid impressions reach
 * analytics.
 */
#include "sdk/ads/mediation_ads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/local_ads.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/ads/tavrin_app_open_manager.h"
#include "sdk/remote_config.h"
#include "sdk_fixture.h"

namespace Tavrin {
namespace {

using engine::AdFormat;
using engine::LocalAds;

// Keeps every event for inspection. Fetching succeeds at once but no remote value exists, so code
// that asks for one has to manage without.
class RecordingAnalytics final : public engine::Analytics {
public:
    void LogEvent(std::string_view name, const engine::EventParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void FetchRemoteValues(std::function<void(bool)> done) override { done(true); }
    std::optional<std::string> RemoteValue(std::string_view) const override { return std::nullopt; }
    std::vector<std::pair<std::string, engine::EventParameters>> events;
};

class MediationAdsTest : public testing::SdkTest {
protected:
    // Only the interstitial and rewarded units are set here. A test that needs another format adds
    // its unit before creating the module.
    MediationAdsTest() {
        config.mediationInterstitial = "inter";
        config.mediationRewarded = "reward";
        TavrinSdk::SetServices({&analytics, nullptr, &local});
    }
    // Kept apart from the constructor so that a test can change the configuration or plan failures
    // before the first load begins.
    void Start() {
        mediation = &engine.AddModule(std::make_unique<MediationAds>(engine, local, config));
        // One load time plus a margin of 0.2 s, after which the first cards are ready unless a
        // failure was planned.
        Seconds(LocalAds::kLoadSeconds + 0.2);
    }
    // Adding 0.5 before the cast rounds to the nearest frame; without it a product such as 71.9999
    // would lose one.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    TavrinConfig config;
    RecordingAnalytics analytics;
    LocalAds& local = engine.Module<LocalAds>();
    MediationAds* mediation = nullptr;
};

TEST_F(MediationAdsTest, FailedLoadsBackOffFromTwoToSixtyFourSecondsAndASuccessResets) {
    local.FailLoads(AdFormat::Interstitial, 8);
    std::vector<double> failedAt;  // unscaled seconds
    local.loadFailed.Connect([&](AdFormat, std::string, std::string) {
        failedAt.push_back(engine::Time::unscaledTime());
    });
    Start();
    // The delays after the eight failures add up to 254 s. The last 10 s cover the time the loads
    // themselves take.
    Seconds(2 + 4 + 8 + 16 + 32 + 64 * 3 + 10);
    // Eight failures give seven gaps, compared one by one below; the delay stops growing at 64 s.
    ASSERT_EQ(failedAt.size(), 8u);
    // Between two failures: the delay, then the load's own time.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i] - LocalAds::kLoadSeconds, expected[i], 0.05)
            << "after failure " << i + 2;
    EXPECT_TRUE(mediation->IsInterstitialReady()) << "the ninth load succeeds";

    bool closed = false;
    mediation->ShowInterstitial([&] { closed = true; });
    Frames(2);
    // Planned before the card closes, because closing starts the next load.
    local.FailLoads(AdFormat::Interstitial, 1);
    local.CloseCard();
    EXPECT_TRUE(closed);
    failedAt.clear();
    Seconds(LocalAds::kLoadSeconds + 0.1);
    ASSERT_EQ(failedAt.size(), 1u);
    // About 1.6 s after the failure, so still inside the first 2 s delay. The next step passes the
    // 2 s mark and leaves time for the load; a delay that had stayed at 64 s would not be over.
    Seconds(1.5);
    EXPECT_FALSE(mediation->IsInterstitialReady());
    Seconds(0.5 + LocalAds::kLoadSeconds + 0.1);
    EXPECT_TRUE(mediation->IsInterstitialReady()) << "the count started again at 2 s";
}

TEST_F(MediationAdsTest, ARewardedCardPaysAfterThreeSecondsAndAFailedDisplayEndsTheWaitOnce) {
    Start();
    std::vector<bool> outcomes;
    auto record = [&](bool earned) { outcomes.push_back(earned); };
    mediation->ShowRewarded(record);
    Seconds(1);
    // Closed after 1 s, before the reward time is reached, so the first outcome is false.
    local.CloseCard();
    mediation->ShowRewarded({});  // the next card is not loaded yet: its display fails
    Seconds(LocalAds::kLoadSeconds + 0.2);
    mediation->ShowRewarded(record);
    Seconds(LocalAds::kRewardSeconds + 0.2);
    local.CloseCard();
    Seconds(LocalAds::kLoadSeconds + 0.2);

    local.FailDisplays(AdFormat::Rewarded, 1);
    // The card is loaded by now, so the false outcome comes from the display failing, not from a
    // missing card.
    mediation->ShowRewarded(record);
    Seconds(1);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}))
        << "closed early, paid, failed to display";
    EXPECT_FALSE(local.card()) << "no card is left up";

    local.FailDisplays(AdFormat::Interstitial, 1);
    int closed = 0;
    // The callback must run even though nothing was shown, or a caller waiting for the close would
    // never go on.
    mediation->ShowInterstitial([&] { ++closed; });
    Seconds(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MediationAdsTest, EveryPaidImpressionIsReportedToAnalytics) {
    Start();
    mediation->ShowInterstitial({});
    Frames(2);
    local.CloseCard();
    ASSERT_FALSE(analytics.events.empty());
    const auto& [name, params] = analytics.events.back();
    EXPECT_EQ(name, "ad_impression");
    std::vector<std::string> keys;
    for (const auto& [k, v] : params) keys.push_back(k);
    // The order of the parameters is part of the check, and the two lookups by index after it rely
    // on it.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                              "ad_format", "value", "currency"}));
    EXPECT_EQ(params[2].second, "inter");
    EXPECT_EQ(params[5].second, "USD");
}

TEST_F(MediationAdsTest, AppOpenShowsOnceAtTheFirstLoadAndNotWithoutAUnit) {
    int closedAtOnce = 0;
    Start();
    mediation->ShowAppOpen([&] { ++closedAtOnce; });
    // No frame runs in between: without a unit the callback is called inside ShowAppOpen.
    EXPECT_EQ(closedAtOnce, 1) << "no app-open unit";

    config.mediationAppOpen = "open";
    TavrinConfig::Set(config);
    SetElapsedSinceFirstOpen(1000);
    // Created before the second mediation object has loaded anything, so that it is there for the
    // first load.
    TavrinAppOpenManager::Create();
    auto& second = engine.AddModule(std::make_unique<MediationAds>(engine, local, config));
    TavrinAdsSdk::SetAdsManager(&second);
    Seconds(LocalAds::kLoadSeconds + 0.2);
    ASSERT_TRUE(local.card()) << "the first load shows one";
    EXPECT_EQ(local.card()->format, AdFormat::AppOpen);
    local.CloseCard();
    // Closing leads to another load. That card becomes ready, but it must not show itself.
    Seconds(LocalAds::kLoadSeconds + 0.2);
    EXPECT_TRUE(local.IsReady(AdFormat::AppOpen, "open"));
    EXPECT_FALSE(local.card()) << "later loads show nothing";
    // The module belongs to this test's engine, so the static pointer to it is cleared before the
    // engine goes away.
    TavrinAdsSdk::SetAdsManager(nullptr);
}

TEST_F(MediationAdsTest, AnMrecShowsWhereItIsAskedFor) {
    config.mediationMREC = "mrec";
    Start();
    mediation->ShowMREC(AdsViewPosition::BottomLeft);
    EXPECT_TRUE(local.IsVisible(AdFormat::Mrec, "mrec"));
    EXPECT_EQ(local.ViewPosition(AdFormat::Mrec), engine::AdViewPosition::BottomLeft);
    mediation->HideMREC();
    EXPECT_FALSE(local.IsVisible(AdFormat::Mrec, "mrec"));
    // Shown again after being hidden, the view has to take the new place and not keep the earlier
    // one.
    mediation->ShowMREC(AdsViewPosition::Centered);
    EXPECT_EQ(local.ViewPosition(AdFormat::Mrec), engine::AdViewPosition::Centered);
}

}  // namespace
}  // namespace Tavrin
