// The ads front: the game asks for banners, interstitials and rewarded ads by placement; this
// decides whether one may show now (the pacing rules), reports each full-screen ad to analytics,
// and hands the showing to the ads manager. Pacing reads two clocks: seconds since the first
// open of the app (wall clock, AppUtils) and the game's scaled time since the last full-screen
// ad began or ended.
#pragma once

#include <functional>
#include <string_view>

#include "sdk/ads/i_ads_manager.h"
#include "sdk/log/log_value.h"

namespace Tavrin {

class TavrinAdsSdk {
public:
    static constexpr float kAppOpenEarlyGameTime = 15;  // seconds of game time
    static constexpr float kAppOpenGap = 30;            // seconds of game time

    static inline IAdsManager* s_adsManager = nullptr;  // not owned
    static inline float s_lastTimeShowInter = 0;        // game time of the last show or close
    static inline float s_lastTimeShowBannerCollapsible = 0;

    // Creates the mediation ads (when the game has an ad service) and the app-open object.
    static void InitAds();
    static void SetAdsManager(IAdsManager* manager) { s_adsManager = manager; }

    // True when an ad was shown (or the build is ad-free); onClosed runs once either way.
    static bool ShowInterstitial(std::string_view placement, const LogParams& parameters = {});
    static bool ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                                 const LogParams& parameters = {});
    static bool IsInterstitialOKToShow();
    static bool CheckNeedShowInterstitial();
    static bool IsInterstitialReady();
    static bool IsRewardedReady();
    // onReward runs once: true when the reward is earned (or granted without an ad).
    static void ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                             const LogParams& parameters = {});
    static bool IsBlockAds(std::string_view placement);
    static void ShowBanner();
    static bool IsBannerOKToShow();
    static void HideBanner();
    static void ReloadBanner();
    static bool ShowMREC(std::string_view placement, AdsViewPosition position);
    static bool IsMRECOKToShow();
    static void HideMREC();
    static void ShowAppOpen(std::function<void()> actionComplete = {});

    // Seconds since the first open, and seconds of game time since the last full-screen ad.
    static double ElapsedSinceFirstOpen();
    static float GapSinceLastFullScreen();
};

}  // namespace Tavrin
