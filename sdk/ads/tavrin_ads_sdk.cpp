/*
 * Each show request passes some of these gates before it reaches s_adsManager: start times
 * measured from the first open, blocked placements, the ad-free flag and the gap since the last
 * full-screen ad, with a different selection per format. Interstitial, rewarded and app-open ads
 * share s_lastTimeShowInter, stamped when a show starts and again in its closing callback, so one
 * of them pushes back the next interstitial. InitAds or SetAdsManager has to come first, since
 * without a manager no ad is ready and banner calls do nothing.
 */
#include "sdk/ads/tavrin_ads_sdk.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "sdk/ads/mediation_ads.h"
#include "sdk/ads/tavrin_app_open_manager.h"
#include "sdk/app_utils.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

bool FreeAds() {
    const TavrinConfig* config = TavrinConfig::CONFIG();
    return config && config->freeAds;
}

float GameTime() { return engine::Time::time(); }

}  // namespace

double TavrinAdsSdk::ElapsedSinceFirstOpen() {
    return static_cast<double>(AppUtils::CurrentTimeSeconds() - TavrinSdk::timeFirstOpen);
}

float TavrinAdsSdk::GapSinceLastFullScreen() { return GameTime() - s_lastTimeShowInter; }

void TavrinAdsSdk::InitAds() {
    // Zero puts the last show at game time 0, so the first interstitial waits out the interval
    // too: with 30 s between shows, none passes before game time 30.
    s_lastTimeShowInter = 0;
    engine::Engine& engine = engine::Engine::Current();
    if (engine::AdMediation* mediation = TavrinSdk::services().ads) {
        const TavrinConfig* config = TavrinConfig::CONFIG();
        // The engine owns the module and s_adsManager only borrows it; with no configuration, a
        // default-constructed one is passed.
        s_adsManager = &engine.AddModule(
            std::make_unique<MediationAds>(engine, *mediation, config ? *config : TavrinConfig{}));
    }
    TavrinAppOpenManager::Create();
}

bool TavrinAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    if (config.IsUpAppVersion()) return false;
    if (config.GetTimeStartToShowInterstitial() > ElapsedSinceFirstOpen()) return false;
    const float gap = GapSinceLastFullScreen();
    // A gap equal to the interval passes: for 30 s, 29.5 is refused and 30 is allowed. The gap is
    // in scaled time, so it stands still while the time scale is 0.
    if (config.GetTimeBetweenShowInterstitial() > gap) {
        engine::log::Debug(
            "Interstitial not show: Time diff to last interstitial show time is "
            "not enough {}s",
            gap);
        return false;
    }
    return true;
}

bool TavrinAdsSdk::CheckNeedShowInterstitial() {
    // Takes no placement, so a true here can still be followed by a refusal in ShowInterstitial
    // when the placement is blocked.
    return !FreeAds() && IsInterstitialOKToShow() && IsInterstitialReady();
}

bool TavrinAdsSdk::IsInterstitialReady() {
    return s_adsManager && s_adsManager->IsInterstitialReady();
}

bool TavrinAdsSdk::IsRewardedReady() { return s_adsManager && s_adsManager->IsRewardedReady(); }

bool TavrinAdsSdk::ShowInterstitial(std::string_view placement, const LogParams& parameters) {
    return ShowInterstitial({}, placement, parameters);
}

bool TavrinAdsSdk::ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                                    const LogParams& parameters) {
    if (FreeAds()) {
        // Ad-free builds run the callback before returning and report success, so callers carry on
        // as after a real ad, with no log entry and no new stamp.
        if (onClosed) onClosed();
        return true;
    }
    if (IsInterstitialOKToShow() && IsInterstitialReady() && !IsBlockAds(placement)) {
        TavrinSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement,
                          parameters);
        s_lastTimeShowInter = GameTime();
        engine::log::Debug("Show Interstitial");
        // The placement is copied into a string because the view may no longer be valid when the
        // ad closes. The closing stamp comes after onClosed, so code run from onClosed still sees
        // the gap measured from the start of the show.
        s_adsManager->ShowInterstitial(
            [onClosed = std::move(onClosed), placement = std::string(placement), parameters] {
                if (onClosed) onClosed();
                TavrinSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::COMPLETE,
                                  placement, parameters);
                s_lastTimeShowInter = GameTime();
            });
        return true;
    }
    if (onClosed) onClosed();
    return false;
}

void TavrinAdsSdk::ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                                const LogParams& parameters) {
    // Blocking a placement here grants the reward without an ad, whereas a blocked interstitial
    // returns false. Neither a start time nor the gap is checked for rewarded ads.
    if (FreeAds() || IsBlockAds(placement)) {
        if (onReward) onReward(true);
        return;
    }
    if (IsRewardedReady()) {
        TavrinSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement,
                          parameters);
        s_lastTimeShowInter = GameTime();
        engine::log::Debug("Show Rewarded");
        s_adsManager->ShowRewarded([onReward = std::move(onReward),
                                    placement = std::string(placement), parameters](bool earned) {
            TavrinSdk::LogAds(GameLoggerAdsType::REWARDED,
                              earned ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                              placement, parameters);
            if (onReward) onReward(earned);
            s_lastTimeShowInter = GameTime();
        });
        return;
    }
    if (onReward) onReward(false);
}

bool TavrinAdsSdk::IsBlockAds(std::string_view placement) {
    return RemoteConfig::CONFIG().IsBlockAds(placement);
}

void TavrinAdsSdk::ShowBanner() {
    if (!IsBannerOKToShow()) return;
    engine::log::Debug("Show Banner");
    if (s_adsManager) s_adsManager->ShowBanner();
}

bool TavrinAdsSdk::IsBannerOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    return !config.IsUpAppVersion() && ElapsedSinceFirstOpen() >= config.GetTimeStartToShowBanner();
}

void TavrinAdsSdk::HideBanner() {
    if (s_adsManager) s_adsManager->HideBanner();
}

void TavrinAdsSdk::ReloadBanner() {
    if (s_adsManager) s_adsManager->ReloadBanner();
}

bool TavrinAdsSdk::ShowMREC(std::string_view placement, AdsViewPosition position) {
    if (FreeAds() || IsBlockAds(placement) || !IsMRECOKToShow()) return false;
    if (s_adsManager) s_adsManager->ShowMREC(position);
    return true;
}

bool TavrinAdsSdk::IsMRECOKToShow() {
    return ElapsedSinceFirstOpen() >= RemoteConfig::CONFIG().GetTimeStartToShowMREC();
}

void TavrinAdsSdk::HideMREC() {
    if (s_adsManager) s_adsManager->HideMREC();
}

void TavrinAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    if (config.IsUpAppVersion()) return;
    if (config.GetTimeStartToShowAppOpen() > ElapsedSinceFirstOpen()) {
        if (actionComplete) actionComplete();
        return;
    }
    const float gap = GapSinceLastFullScreen();
    // The gap rule is waived while the last stamp is at or below 15 s of game time: last 10, now
    // 20 gives a gap of 10 and passes, while last 40, now 60 gives 20 and is refused.
    if (s_lastTimeShowInter > kAppOpenEarlyGameTime && gap < kAppOpenGap) {
        engine::log::Debug(
            "AppOpen not show: Time diff to last interstitial show time is not "
            "enough {}s",
            gap);
        if (actionComplete) actionComplete();
        return;
    }
    s_lastTimeShowInter = GameTime();
    if (!s_adsManager) {
        if (actionComplete) actionComplete();
        return;
    }
    s_adsManager->ShowAppOpen([actionComplete = std::move(actionComplete)] {
        if (actionComplete) actionComplete();
        s_lastTimeShowInter = GameTime();
    });
}

}  // namespace Tavrin
