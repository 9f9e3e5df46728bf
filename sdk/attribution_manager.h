// The start of the attribution service, with the app token of the configuration.
#pragma once

namespace Tavrin {

class AttributionManager {
public:
    // Does nothing without a configuration; throws std::runtime_error when the configuration
    // has no attribution token.
    static void Init();
    static bool started() { return s_started; }
    static void ShowInterstitial() {}
    static void ShowRewarded() {}
    static void CompleteRewarded() {}

private:
    static inline bool s_started = false;
};

}  // namespace Tavrin
