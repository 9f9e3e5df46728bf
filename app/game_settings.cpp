/*
 * Holds the one set of setting keys and writes the settings document from the same schema, so that
 * the text follows the declared keys.
 */
#include "app/game_settings.h"

namespace app {

GameSettings& TheGameSettings() {
    // Built on the first call; the struct's member initialisers enter each key in the schema.
    static GameSettings settings;
    return settings;
}

std::string SettingsDocument() {
    return "# Settings\n\n"
           "Settings are one optional JSON object: `settings.json` in the data folder, or the "
           "file\n"
           "that `--settings FILE` names (which must then exist). A key that is not listed here, "
           "a\n"
           "value of the wrong type or a file that is not JSON stops the start with one line that\n"
           "names the file and the key, and exit status 2.\n\n" +
           (TheGameSettings().schema.keys().empty()
                ? std::string("The game reads no key yet, so a file may hold only `{}`.\n")
                : engine::SettingsMarkdown(TheGameSettings().schema));
}

}  // namespace app
