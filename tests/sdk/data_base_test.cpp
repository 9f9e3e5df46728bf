/*
 * Checks typed records that are kept as JSON text in the encrypted preferences. A record set loads
 * a record on first use, hands out that same object afterwards, and writes it back on Save. The
 * tests read the stored text directly and load it again through a second record set, which has
 * nothing in memory to fall back on.
 */
#include "sdk/common/data_base.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/device/temp_folder.h"

using engine::PreferenceStore;
using engine::testing::TempFolder;
using TavrinCommon::AntiCheatPref;
using TavrinCommon::DataRecords;

namespace {

// initDataCalls is left out of the JSON, so it counts the calls made on this one object.
struct WalletData : TavrinCommon::DataBase<WalletData> {
    static constexpr std::string_view kDataPref = "wallet";
    int coins = 10;
    int initDataCalls = 0;
    void InitData() override { ++initDataCalls; }
};
void to_json(nlohmann::ordered_json& j, const WalletData& w) { j = {{"coins", w.coins}}; }
void from_json(const nlohmann::ordered_json& j, WalletData& w) {
    // A missing member keeps its default of 10, while one of the wrong type makes the conversion
    // throw.
    if (j.contains("coins")) w.coins = j.at("coins");
}

}  // namespace

TEST(DataBase, FreshRecordGetsInitDataThenASavedOneReadsBack) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    AntiCheatPref prefs(store, "marigoldfern");
    {
        // The block ends this record set, so the next one must read from the store.
        DataRecords records(prefs);
        records.Save<WalletData>();  // never loaded: nothing is written
        EXPECT_FALSE(store.Has("anticheat_wallet"));
        WalletData& wallet = records.Init<WalletData>();
        EXPECT_EQ(wallet.coins, 10);
        EXPECT_EQ(wallet.initDataCalls, 1);
        wallet.coins = 250;
        records.Save<WalletData>();
    }
    EXPECT_EQ(prefs.GetString("wallet", ""), R"({"coins":250})");
    DataRecords records(prefs);
    const WalletData& wallet = records.Instance<WalletData>();
    EXPECT_EQ(wallet.coins, 250);
    // InitData runs on a record read back as well, not just on a fresh one, so it must not
    // overwrite loaded values.
    EXPECT_EQ(wallet.initDataCalls, 1);
    EXPECT_EQ(&records.Instance<WalletData>(), &wallet);
}

TEST(DataBase, UnreadableStoredTextGivesAFreshRecord) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    AntiCheatPref prefs(store, "marigoldfern");
    // In turn: no JSON at all, valid JSON with a member of the wrong type, and an array that is
    // cut off.
    for (const char* text : {"not json", R"({"coins":"many"})", "[1"}) {
        SCOPED_TRACE(text);
        prefs.SetString("wallet", text);
        engine::LogCapture log;
        DataRecords records(prefs);
        const WalletData& wallet = records.Init<WalletData>();
        EXPECT_EQ(wallet.coins, 10);
        EXPECT_EQ(wallet.initDataCalls, 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}
