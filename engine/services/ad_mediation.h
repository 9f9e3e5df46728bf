// The ad mediation service as the game sees it: ad units of five formats that load, show and
// report back through signals, as a mediation service does. Every signal is raised from the frame
// loop, never inside the call that caused it.
#pragma once

#include <string>

#include "engine/core/signal.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen };

const char* AdFormatName(AdFormat format);

// Where a banner or MREC stands on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// One paid impression.
struct AdRevenue {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::string network;  // who served the ad
    std::string placement;
    double revenue = 0;  // US dollars
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Starts the service; `initialized` follows. Nothing loads before it.
    virtual void Initialize() = 0;
    virtual bool initializedYet() const = 0;

    // Starts a load of the unit; `loaded` or `loadFailed` follows.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    // A full-screen format shows its loaded ad: `displayed` then `hidden`, or `displayFailed`.
    // A banner or MREC becomes visible (once loaded) until Hide.
    virtual void Show(AdFormat format, const std::string& unit) = 0;
    virtual void Hide(AdFormat format, const std::string& unit) = 0;
    // Moves a banner or MREC; it stays there for its later shows.
    virtual void SetViewPosition(AdFormat format, const std::string& unit,
                                 AdViewPosition position) = 0;

    Signal<> initialized;
    Signal<AdFormat, std::string> loaded;
    Signal<AdFormat, std::string, std::string> loadFailed;  // format, unit, why
    Signal<AdFormat, std::string> displayed;
    Signal<AdFormat, std::string, std::string> displayFailed;
    Signal<AdFormat, std::string> hidden;
    Signal<std::string> rewardReceived;     // unit
    Signal<AdFormat, std::string> clicked;  // the player tapped the ad
    Signal<AdRevenue> revenuePaid;
};

}  // namespace engine
