/*
 * Checks the store of typed values kept under string keys in one file. Changes stay in memory
 * until Save writes them, and a new store on the same path reads them back. A file that can't be
 * used yields an empty store and a warning, while a missing file is the normal first start and
 * yields an empty store in silence.
 */
#include "engine/device/preference_store.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

TEST(PreferenceStore, ValuesSurviveASaveAndANewStore) {
    TempFolder dir;
    {
        // This store is gone before the next one opens the file, so the values below can only come
        // from disk.
        PreferenceStore prefs(dir / "preferences");
        EXPECT_FALSE(prefs.Has("coinDie"));
        EXPECT_EQ(prefs.GetInt("coinDie", 5), 5);
        prefs.SetInt("coinDie", -3);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("clientId", "c-42");
        prefs.SetString("gone", "x");
        prefs.Delete("gone");
        ASSERT_TRUE(prefs.Save().ok());
    }
    PreferenceStore prefs(dir / "preferences");
    EXPECT_EQ(prefs.GetInt("coinDie"), -3);
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("clientId"), "c-42");
    EXPECT_FALSE(prefs.Has("gone"));
}

TEST(PreferenceStore, AKeyHoldsOneTypeAndAnotherTypeReadsAsTheFallback) {
    TempFolder dir;
    PreferenceStore prefs(dir / "preferences");
    prefs.SetInt("k", 7);
    // Replaces the integer; the key doesn't hold one value for each type.
    prefs.SetString("k", "seven");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "seven");
    ASSERT_TRUE(prefs.Save().ok());
    PreferenceStore reread(dir / "preferences");
    EXPECT_EQ(reread.GetString("k"), "seven");
    // The type is saved with the value, so the mismatch still gives the fallback after a reload.
    EXPECT_EQ(reread.GetInt("k", -1), -1);
}

TEST(PreferenceStore, ADamagedOrUnreadableFileReadsAsEmptyWithOneWarning) {
    TempFolder dir;
    {
        PreferenceStore prefs(dir / "preferences");
        prefs.SetInt("coinDie", 12);
        ASSERT_TRUE(prefs.Save().ok());
    }
    std::string damaged = ReadText(dir / "preferences");
    // One flipped bit in the last byte is enough to make the whole file count as damaged.
    damaged.back() ^= 0x01;
    // Besides the flipped bit, an empty file and readable JSON that isn't in the store's own
    // format are refused too.
    const std::string contents[] = {damaged, "", "{\"coinDie\": 12}"};
    for (const std::string& content : contents) {
        WriteText(dir / "preferences", content);
        // Stands before the store so that it catches a warning given while the store is being
        // built.
        LogCapture log;
        PreferenceStore prefs(dir / "preferences");
        EXPECT_FALSE(prefs.Has("coinDie"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << content;
        // The warning has to name the file, so that a player's log shows which one was dropped.
        EXPECT_TRUE(log.Contains((dir / "preferences").string()));
    }
    std::filesystem::remove(dir / "preferences");
    std::filesystem::create_directory(dir / "preferences");  // can't be read as a file
    LogCapture log;
    PreferenceStore prefs(dir / "preferences");
    EXPECT_FALSE(prefs.Has("coinDie"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(PreferenceStore, AMissingFileIsEmptyWithoutAWarningAndAFailedSaveIsReported) {
    TempFolder dir;
    PreferenceStore missing(dir / "not yet" / "preferences");  // a warning would fail the test
    EXPECT_FALSE(missing.Has("anything"));

    WriteText(dir / "file", "");
    LogCapture log;  // a file where the folder should be can't be read: that one warns
    PreferenceStore prefs(dir / "file" / "preferences");
    // Setting a value works even though the path is unusable; the failure shows when Save is
    // called.
    prefs.SetInt("a", 1);
    const auto saved = prefs.Save();
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("file/preferences"), std::string::npos) << saved.error();
}
