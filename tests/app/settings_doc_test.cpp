#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_settings.h"

// docs/settings.md documents the keys the game reads; it is made from the schema and must say the
// same. LASTROUND_WRITE_DOCS=1 writes it anew.
TEST(SettingsDoc, TheDocumentedKeysAreTheKeysTheGameReads) {
    const std::string expected = app::SettingsDocument();
    const std::string path = std::string(LASTROUND_SOURCE_DIR) + "/docs/settings.md";
    if (std::getenv("LASTROUND_WRITE_DOCS")) std::ofstream(path) << expected;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), expected) << "docs/settings.md is out of date";
}
