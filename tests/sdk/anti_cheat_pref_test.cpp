/*
 * Checks a preference wrapper that keeps its values as ciphertext, under prefixed names, in an
 * ordinary preference store. The tests write through the wrapper and look at the raw text, or
 * plant raw text in the store and read it through the wrapper. Text that can't be decrypted or
 * converted has to come back as the caller's default.
 */
#include "sdk/common/anti_cheat_pref.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/device/temp_folder.h"

using engine::PreferenceStore;
using engine::testing::TempFolder;
using TavrinCommon::AntiCheatPref;

namespace {

// The shipped default of the common key setting.
constexpr std::string_view kCommonKey = "marigoldfern";

}  // namespace

TEST(AntiCheatPref, ValuesRoundTripUnderThePrefixAsTheCipherStoresThem) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    AntiCheatPref prefs(store, kCommonKey);
    EXPECT_EQ(prefs.GetInt("coins", 5), 5);
    prefs.SetInt("coins", -3);
    EXPECT_EQ(prefs.GetInt("coins", 5), -3);
    // openssl enc -des-ede3 of "-3" under the MD5 of the common key.
    EXPECT_EQ(store.GetString("anticheat_coins"), "JhYvWSuCWeM=");
    prefs.SetInt("coins", 4);
    EXPECT_NE(store.GetString("anticheat_coins"), "JhYvWSuCWeM=");

    prefs.SetString("name", "hello");
    EXPECT_EQ(store.GetString("anticheat_name"), "GVPktdNNa2w=");
    EXPECT_EQ(prefs.GetString("name", "x"), "hello");

    // The comparison is exact, so the stored text must carry enough digits to rebuild the same
    // float, even close to the type's upper limit.
    for (float value : {0.1f, -2.5f, 1e-7f, 3.4e38f}) {
        prefs.SetFloat("volume", value);
        EXPECT_EQ(prefs.GetFloat("volume", 9), value);
    }
    EXPECT_EQ(prefs.GetFloat("missing", 0.75f), 0.75f);
}

TEST(AntiCheatPref, TheEmptyTextIsStoredAsItIsAndReadsAsTheDefault) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    AntiCheatPref prefs(store, kCommonKey);
    // Empty text bypasses the cipher: the key exists in the store, yet a read can't tell it from a
    // missing value.
    prefs.SetString("name", "");
    EXPECT_TRUE(store.Has("anticheat_name"));
    EXPECT_EQ(store.GetString("anticheat_name", "?"), "");
    EXPECT_EQ(prefs.GetString("name", "def"), "def");
    EXPECT_FALSE(prefs.Decrypt(""));
}

TEST(AntiCheatPref, UnreadableStoredValuesGiveTheDefault) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    AntiCheatPref prefs(store, kCommonKey);
    // Shares the store but serves only to make ciphertext that prefs cannot read.
    AntiCheatPref otherKey(store, "another key");
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"corrupt Base64", "JhYv WSuCWeM="},
        {"another key", otherKey.Encrypt("12")},
        {"not a number", prefs.Encrypt("12abc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.SetString("anticheat_n", c.stored);
        engine::LogCapture log;
        EXPECT_EQ(prefs.GetInt("n", 5), 5);
        EXPECT_EQ(prefs.GetFloat("n", 0.5f), 0.5f);
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    }
    // Decrypts properly and is all digits, but lies far above the int limit of 2147483647.
    prefs.SetString("n", "99999999999999999999");  // a number, but not an int
    engine::LogCapture log;
    EXPECT_EQ(prefs.GetInt("n", 5), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}
