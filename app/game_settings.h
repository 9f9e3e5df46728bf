// The keys of the game's settings file, declared in one place; docs/settings.md is made from
// them and a test keeps the two the same.
#pragma once

#include <string>

#include "engine/device/settings_schema.h"

namespace app {

struct GameSettings {
    engine::SettingsSchema schema;
    engine::Setting<std::string> storeHost =
        schema.String("store.host", "",
                      "Host of the store's web page that the rating prompt opens; empty opens "
                      "nothing.");

    // Outside services. With no server named, nothing leaves the machine.
    engine::Setting<std::string> logServer = schema.String(
        "services.logServer", "",
        "Root address of the log server that analytics events are sent to (scheme, host, "
        "port and path); empty sends nothing there (the analytics service's events still go "
        "to the local event file).");
    engine::Setting<std::string> sessionServer =
        schema.String("services.sessionServer", "",
                      "`ws://` or `wss://` address of the session server; empty opens no session.");
    engine::Setting<std::string> remoteValues =
        schema.String("services.remoteValues", "",
                      "A JSON object, as text, whose members replace the built-in remote values.");
    engine::Setting<bool> freeAds =
        schema.Bool("ads.freeAds", false,
                    "No full-screen ad or MREC is shown, and rewards are granted at once.");
    engine::Setting<std::string> interstitialUnit =
        schema.String("ads.interstitialUnit", "house-interstitial",
                      "Ad unit of the interstitial; empty shows none.");
    engine::Setting<std::string> rewardedUnit = schema.String(
        "ads.rewardedUnit", "house-rewarded", "Ad unit of the rewarded ad; empty shows none.");
    engine::Setting<std::string> bannerUnit =
        schema.String("ads.bannerUnit", "", "Ad unit of the banner; empty shows none.");
    engine::Setting<std::string> mrecUnit =
        schema.String("ads.mrecUnit", "", "Ad unit of the medium rectangle; empty shows none.");
    engine::Setting<std::string> appOpenUnit =
        schema.String("ads.appOpenUnit", "", "Ad unit of the app-open ad; empty shows none.");
    // The key strings of the two preference ciphers; changing one makes the values stored under
    // it unreadable (they then read as their defaults).
    engine::Setting<std::string> recordKey =
        schema.String("services.recordKey", "Tq7vKx3RbN9mWz4LcJ8d",
                      "Key string of the cipher of the services' stored records.");
    engine::Setting<std::string> commonKey =
        schema.String("services.commonKey", "marigoldfern",
                      "Key string of the cipher of the scrambled preferences.");
};

// The schema of every key the game reads.
GameSettings& TheGameSettings();

// docs/settings.md: how the file is found, then the keys.
std::string SettingsDocument();

}  // namespace app
