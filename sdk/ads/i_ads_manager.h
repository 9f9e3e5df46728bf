// What the ads facade asks of whoever shows the ads: show a format, say whether one is ready.
// Every show of a full-screen format ends in its callback exactly once.
#pragma once

#include <functional>

namespace Tavrin {

// The same names and order as the mediation service's positions.
enum class AdsViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    virtual bool IsInterstitialReady() = 0;
    // onRewarded(true) when the reward was earned.
    virtual void ShowRewarded(std::function<void(bool)> onRewarded) = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ReloadBanner() = 0;
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Tavrin
