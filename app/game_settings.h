// The keys of the game's settings file, declared in one place; docs/settings.md is made from
// them and a test keeps the two the same.
#pragma once

#include <string>

#include "engine/device/settings_schema.h"

namespace app {

struct GameSettings {
    engine::SettingsSchema schema;

    // Outside services. With no server named, nothing leaves the machine.
    engine::Setting<std::string> logServer = schema.String(
        "services.logServer", "",
        "HTTPS address of the log server that analytics events are sent to; empty: none, "
        "events stay in the local event file");
    engine::Setting<std::string> sessionServer = schema.String(
        "services.sessionServer", "",
        "`ws://` or `wss://` address of the session server; empty: no session is opened");
    engine::Setting<std::string> remoteValues =
        schema.String("services.remoteValues", "",
                      "a JSON object, as text, whose members replace the built-in remote values");
    engine::Setting<bool> freeAds =
        schema.Bool("ads.freeAds", false,
                    "no full-screen ad or MREC is shown, and rewards are granted at once");
    engine::Setting<std::string> interstitialUnit = schema.String(
        "ads.interstitialUnit", "house-interstitial", "ad unit of the interstitial; empty: none");
    engine::Setting<std::string> rewardedUnit = schema.String(
        "ads.rewardedUnit", "house-rewarded", "ad unit of the rewarded ad; empty: none");
    engine::Setting<std::string> bannerUnit =
        schema.String("ads.bannerUnit", "", "ad unit of the banner; empty: none");
    engine::Setting<std::string> mrecUnit =
        schema.String("ads.mrecUnit", "", "ad unit of the medium rectangle; empty: none");
    engine::Setting<std::string> appOpenUnit =
        schema.String("ads.appOpenUnit", "", "ad unit of the app-open ad; empty: none");
    // The key strings of the two preference ciphers; changing one makes the values stored under
    // it unreadable (they then read as their defaults).
    engine::Setting<std::string> recordKey = schema.String(
        "services.recordKey", "Tq7vKx3RbN9mWz4LcJ8d", "key string of the services' stored records");
    engine::Setting<std::string> commonKey = schema.String(
        "services.commonKey", "marigoldfern", "key string of the scrambled preferences");
};

// The schema of every key the game reads.
GameSettings& TheGameSettings();

// docs/settings.md: how the file is found, then the keys.
std::string SettingsDocument();

}  // namespace app
