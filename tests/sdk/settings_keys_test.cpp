#include <gtest/gtest.h>

#include "app/game_settings.h"
#include "engine/core/log.h"
#include "engine/device/settings.h"
#include "sdk/common/anti_cheat_pref.h"
#include "sdk/remote_pref.h"
#include "tests/engine/device/temp_folder.h"

using engine::PreferenceStore;
using engine::testing::TempFolder;

// The key strings come from the settings the game loaded; their shipped values give the stored
// forms that earlier builds wrote, and another value in the file replaces them.
TEST(SdkSettingsKeys, ShippedKeysGiveTheKnownStoredFormsAndAFileCanChangeThem) {
    const app::GameSettings& keys = app::TheGameSettings();
    engine::Settings shipped(keys.schema);
    TempFolder dir;
    PreferenceStore store(dir / "preferences");

    Tavrin::Core::Pref::PrefRecords records(store, shipped[keys.recordKey]);
    EXPECT_EQ(records.PrefName<Tavrin::RemotePref>(), "N5TvzaEbwwYDc+bj5+mbFA==");
    TavrinCommon::AntiCheatPref prefs(store, shipped[keys.commonKey]);
    prefs.SetInt("coins", -3);
    EXPECT_EQ(store.GetString("anticheat_coins"), "JhYvWSuCWeM=");

    auto changed = engine::Settings::Parse(
        keys.schema, R"({"services.recordKey": "k1", "services.commonKey": "k2"})", "test");
    ASSERT_TRUE(changed.ok()) << changed.error();
    Tavrin::Core::Pref::PrefRecords other(store, (*changed)[keys.recordKey]);
    EXPECT_NE(other.PrefName<Tavrin::RemotePref>(), "N5TvzaEbwwYDc+bj5+mbFA==");
    engine::LogCapture log;
    EXPECT_EQ(TavrinCommon::AntiCheatPref(store, (*changed)[keys.commonKey]).GetInt("coins", 5), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}
