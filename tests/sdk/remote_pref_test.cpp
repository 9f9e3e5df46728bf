/*
 * Checks the records the SDK keeps in the preference store with both their names and their JSON
 * text encrypted. A record set loads a record the first time it is asked for and returns the same
 * object after that; the record writes itself back when saved. The tests compare the stored text
 * with known ciphertext, plant bad values to see a fresh record come out, and use new record sets
 * on the same store to prove what was really saved.
 */
#include "sdk/remote_pref.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/device/temp_folder.h"

using engine::PreferenceStore;
using engine::testing::TempFolder;
using Tavrin::RemotePref;
using Tavrin::Core::Pref::PrefRecords;

namespace {

// The shipped default of the record key setting.
constexpr std::string_view kRecordKey = "Tq7vKx3RbN9mWz4LcJ8d";
// "remote_pref" encrypted under kRecordKey, as `openssl enc -des-ede3` gives it.
constexpr std::string_view kRemotePrefKey = "N5TvzaEbwwYDc+bj5+mbFA==";

// A record whose Init() is seen.
struct FirstRunPref : Tavrin::Core::Pref::BasePref<FirstRunPref> {
    // The plain name; the store sees only its encrypted form.
    static constexpr std::string_view kPrefName = "first_run";
    // Not part of the JSON, so it tells whether Init ran on this object, not on an earlier one.
    int inits = 0;
    int value = 0;
    void Init() override {
        ++inits;
        value = 42;
    }
};
void to_json(nlohmann::ordered_json& j, const FirstRunPref& p) { j = {{"value", p.value}}; }
// at() throws when the member is missing, so this record can only be read from text that has a
// value.
void from_json(const nlohmann::ordered_json& j, FirstRunPref& p) { p.value = j.at("value"); }

}  // namespace

TEST(RemotePref, FreshDeviceThenSavedLaunchSurvivesANewProcess) {
    TempFolder dir;
    {
        // The store and the records end with this block, so the values read after it can only come
        // from disk.
        PreferenceStore store(dir / "preferences");
        PrefRecords records(store, kRecordKey);
        RemotePref& pref = records.Instance<RemotePref>();
        EXPECT_EQ(pref.LaunchCount, 0);
        EXPECT_FALSE(pref.AccessToken);
        EXPECT_TRUE(pref.UserInfo.is_null());
        EXPECT_EQ(&records.Instance<RemotePref>(), &pref);
        EXPECT_FALSE(store.Has(kRemotePrefKey));  // nothing written before Save()
        pref.LaunchCount += 1;
        pref.AccessToken = "tok-1";
        pref.UserInfo = {{"name", "Ada"}, {"coins", 12}};
        pref.Save();
    }
    PreferenceStore store(dir / "preferences");  // written to disk by Save()
    PrefRecords records(store, kRecordKey);
    const RemotePref& pref = records.Instance<RemotePref>();
    EXPECT_EQ(pref.LaunchCount, 1);
    EXPECT_EQ(pref.AccessToken, "tok-1");
    EXPECT_EQ(pref.UserInfo["name"], "Ada");
    EXPECT_EQ(pref.UserInfo["coins"], 12);
    EXPECT_EQ(pref.RemoteConfigId, 0);
}

TEST(RemotePref, StoredFormIsTheCipherOfTheNameAndOfTheJsonInOrder) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    PrefRecords records(store, kRecordKey);
    EXPECT_EQ(records.PrefName<RemotePref>(), kRemotePrefKey);
    // Members are assigned in a different number and order than they are written. The JSON must
    // keep one fixed order all the same, since another order would change the ciphertext compared
    // below.
    RemotePref& pref = records.Instance<RemotePref>();
    pref.AccessToken = "tok-1";
    pref.LaunchCount = 3;
    pref.UserInfo = nlohmann::ordered_json{{"name", "Ada"}};
    pref.Save();
    // openssl enc -des-ede3 of
    // {"AccessToken":"tok-1","LaunchCount":3,"UserInfo":{"name":"Ada"},"RemoteConfigId":0}
    EXPECT_EQ(store.GetString(kRemotePrefKey),
              "CAEHzDoCz78tDL1Uz/9iLO8LFZLCSkGKtkziy+g3SnfWE7UDAwoK08Cw0rybN8R0ITJZlWHQ8+MMxTdk"
              "MBAl2toVH3kihXKsAk/jdOxjwPn7KtUgWU/8AQ==");
    EXPECT_EQ(
        *records.cipher().Decrypt(store.GetString(kRemotePrefKey)),
        R"({"AccessToken":"tok-1","LaunchCount":3,"UserInfo":{"name":"Ada"},"RemoteConfigId":0})");
}

TEST(RemotePref, CipherSizesFollowTheBlockRule) {
    // The cipher works in blocks of 8 bytes and the result is Base64. One block gives 12
    // characters; 8 bytes of text plus a full block of padding make 16 bytes, which give 24.
    Tavrin::Core::Pref::EncryptUtils cipher(kRecordKey);
    EXPECT_EQ(cipher.Encrypt("").size(), 12u);          // one block of padding
    EXPECT_EQ(cipher.Encrypt("12345678").size(), 24u);  // a full block of padding is added
    EXPECT_EQ(*cipher.Decrypt(cipher.Encrypt("12345678")), "12345678");
}

TEST(RemotePref, UnreadableStoredValueGivesAFreshRecordAndAWarning) {
    Tavrin::Core::Pref::EncryptUtils otherKey("another key");
    Tavrin::Core::Pref::EncryptUtils sameKey(kRecordKey);
    // The cases fail at successive stages: decoding, decrypting, parsing, finding an object, and
    // converting its members.
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"corrupt Base64", "N5Tv*aEbwwYD"},
        {"another key", otherKey.Encrypt(R"({"LaunchCount":9})")},
        {"garbage bytes", sameKey.Encrypt("\x01\x02garbage")},
        {"not an object", sameKey.Encrypt("[1,2]")},
        {"wrong member type", sameKey.Encrypt(R"({"LaunchCount":"nine","AccessToken":"t"})")},
        {"user not an object", sameKey.Encrypt(R"({"UserInfo":5})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one planted value from reaching the next.
        TempFolder dir;
        PreferenceStore store(dir / "preferences");
        store.SetString(kRemotePrefKey, c.stored);
        PrefRecords records(store, kRecordKey);
        // The capture starts before Instance, the call that reads and rejects the stored value.
        engine::LogCapture log;
        const RemotePref& pref = records.Instance<RemotePref>();
        EXPECT_EQ(pref.LaunchCount, 0);
        // In the "wrong member type" case the token itself is valid, yet it must not survive: one
        // bad member discards the whole record instead of leaving it half filled.
        EXPECT_FALSE(pref.AccessToken);
        EXPECT_TRUE(pref.UserInfo.is_null());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        // The warning gives the plain name, as the encrypted key would tell a reader of the log
        // nothing.
        EXPECT_TRUE(log.Contains("remote_pref"));
    }
}

TEST(RemotePref, MembersTheTextLacksKeepTheirDefaults) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    Tavrin::Core::Pref::EncryptUtils cipher(kRecordKey);
    // A null token counts as no token and is not an error, and the members left out are simply not
    // touched.
    store.SetString(kRemotePrefKey, cipher.Encrypt(R"({"LaunchCount":4,"AccessToken":null})"));
    PrefRecords records(store, kRecordKey);
    const RemotePref& pref = records.Instance<RemotePref>();
    EXPECT_EQ(pref.LaunchCount, 4);
    EXPECT_FALSE(pref.AccessToken);
    EXPECT_EQ(pref.RemoteConfigId, 0);
}

TEST(PrefRecords, InitRunsOnlyOnARecordMadeBecauseNothingWasStored) {
    TempFolder dir;
    PreferenceStore store(dir / "preferences");
    {
        PrefRecords records(store, kRecordKey);
        records.Save<FirstRunPref>();  // never loaded: nothing is written
        EXPECT_FALSE(store.Has(records.PrefName<FirstRunPref>()));
        FirstRunPref& pref = records.Instance<FirstRunPref>();
        EXPECT_EQ(pref.inits, 1);
        EXPECT_EQ(pref.value, 42);
        // 7 is neither the initial 0 nor the 42 that Init sets, so finding it later proves that
        // the stored text was used.
        pref.value = 7;
        pref.Save();
    }
    PrefRecords records(store, kRecordKey);
    const FirstRunPref& pref = records.Instance<FirstRunPref>();
    // Unlike a fresh record, one read from the store must not go through Init, which would put 42
    // over the saved 7.
    EXPECT_EQ(pref.inits, 0);
    EXPECT_EQ(pref.value, 7);

    FirstRunPref loose;  // not loaded through a store: saving it stores nothing
    loose.value = 99;
    loose.Save();
    // A new record set has to go to the store, so it would pick up 99 if the loose record had been
    // written.
    EXPECT_EQ(PrefRecords(store, kRecordKey).Instance<FirstRunPref>().value, 7);
}
