// AdsHelper: the game's front to the ads facade. Every banner, interstitial and rewarded ad is
// asked for here by its placement; interstitials carry the title of the mini-game in play, and a
// rewarded ad that is not ready answers with the toast and no reward.
#pragma once

#include <functional>
#include <string_view>

#include "game/shell/ads/ads_placement.h"

namespace Game::AdsHelper {

inline constexpr std::string_view kNoAdsMessage =
    "No ads available at the moment, try again later!";

// Unless the build is past the remote app version.
void ShowBanner();
void HideBanner();

// Asks and goes on at once: whether an ad shows is the facade's choice, and it covers what the
// caller does next.
void ShowInterstitial(AdsPlacement placement);
void ShowInterstitial(std::string_view placement);
bool IsInterstitialOKToShow();
// The ad-break popup for 2 s of game time, then the interstitial; runs on by itself.
void ShowInterstitialBreak(AdsPlacement placement);

// onReward(true) once the reward is earned, onReward(false) otherwise; with no ad ready, the
// toast and false at once. While one rewarded ad is on its way in the same scene, another
// request is answered false at once, so that fast taps pay once.
void ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement);
bool isRewardedPending();

}  // namespace Game::AdsHelper
