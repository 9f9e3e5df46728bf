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
};

// The schema of every key the game reads.
GameSettings& TheGameSettings();

// docs/settings.md: how the file is found, then the keys.
std::string SettingsDocument();

}  // namespace app
