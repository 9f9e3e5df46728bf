// The SDK's clock and the app's version code. The clock is Unix time as the engine's clock moves
// it: read from the system once, then advanced by the engine's real time, so that a run on a
// virtual clock sees the same seconds every time it is played.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavrin {

class AppUtils {
public:
    static inline int appVersion = -1;  // the kept version code

    static int64_t CurrentTimeMiliseconds();
    static int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }
    // Fixes the Unix time (milliseconds) that the engine's clock reads now.
    static void SetNow(int64_t unixMilliseconds);

    // The version code, computed once: the second part of the version text when it has two
    // parts or its first part is 1, with the A/B test id folded in. A text that does not fit is
    // logged as an error and gives 1, and is parsed again next time.
    static int GetAppVersion();
    // The parse alone, uncached: none (with the reason logged) when the text does not fit.
    static std::optional<int> ParseVersionCode(std::string_view versionText, int abTestId);
};

}  // namespace Tavrin
