// The start of the analytics service and the fetch of the remote values, which become the
// current RemoteConfig on the main thread; and the two small analytics calls of the SDK.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace Tavrin {

class AnalyticsServiceManager {
public:
    static constexpr int kFetchTimeoutMs = 10000;
    static constexpr int kMinimumFetchIntervalMs = 1000;

    static inline engine::Signal<> eventRemoteConfigLoaded;
    static inline bool analyticsInitialized = false;

    // Starts the service and the fetch; returns at once.
    static void Init();
    // The event with one parameter "success" = 1, when the service has started.
    static void Log(std::string_view key);
    static void EventLogin();
    // Makes the service's present values the current RemoteConfig.
    static void LoadRemoteConfig();

    // One remote value read directly, def when the service has none or it does not convert.
    static std::string GetStringValueConfig(std::string_view key, std::string def);
    static int GetIntValueConfig(std::string_view key, int def);
    static bool GetBoolValueConfig(std::string_view key, bool def);
    static float GetFloatValueConfig(std::string_view key, float def);
};

}  // namespace Tavrin
