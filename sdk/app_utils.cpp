/*
 * Derives the current Unix time from one anchor, a Unix reading paired with the engine time taken
 * with it, and works out the version code from dotted version text. SetNow places the anchor; if
 * it has not been called, the first time request does so from the system clock.
 */
#include "sdk/app_utils.h"

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

struct Anchor {
    int64_t unixMs;
    double engineSeconds;
};
std::optional<Anchor> s_anchor;

// Outer spaces are dropped, then the rest must be one number: " 7 " gives 7, while "7b" and blank
// text give none.
std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void AppUtils::SetNow(int64_t unixMilliseconds) {
    s_anchor = Anchor{unixMilliseconds, engine::Time::realtimeSinceStartup()};
}

int64_t AppUtils::CurrentTimeMiliseconds() {
    if (!s_anchor) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        SetNow(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    // With an anchor of 1000000 ms at engine second 5.0, a call at 7.5 gives 1002500 ms; later
    // changes to the system clock have no effect.
    double moved = engine::Time::realtimeSinceStartup() - s_anchor->engineSeconds;
    return s_anchor->unixMs + static_cast<int64_t>(moved * 1000);
}

std::optional<int> AppUtils::ParseVersionCode(std::string_view versionText, int abTestId) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t dot = versionText.find('.', start);
        parts.push_back(versionText.substr(start, dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) {
        engine::log::Error("Version Code format invalid: '{}' has no second part", versionText);
        return std::nullopt;
    }
    // So "1.4.2" gives 4 and "2.5" gives 5, but "2.5.1" is refused.
    if (parts.size() != 2 && ParseInt(parts[0]) != 1) {
        engine::log::Error("Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
        return std::nullopt;
    }
    auto code = ParseInt(parts[1]);
    if (!code) {
        engine::log::Error("Version Code format invalid: '{}' is not a number", parts[1]);
        return std::nullopt;
    }
    // Version 1.4 with test id 7 gives 4007; a negative id leaves the plain 4.
    if (abTestId >= 0) return abTestId + 1000 * *code;
    return *code;
}

int AppUtils::GetAppVersion() {
    if (appVersion >= 0) return appVersion;
    const TavrinConfig* config = TavrinConfig::CONFIG();
    auto code = ParseVersionCode(config ? config->appVersionName : TavrinConfig{}.appVersionName,
                                 TavrinSdk::abTestId);
    if (!code) return 1;
    // Kept from here on, so a later change of TavrinSdk::abTestId does not reach the result while
    // this is 0 or more.
    appVersion = *code;
    return appVersion;
}

}  // namespace Tavrin
