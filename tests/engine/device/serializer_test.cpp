/*
 * Checks the serializer that turns a record into a save and back. A type lists its members by name
 * in Fields, or gets its own Serial, and the same list serves writing and reading. The result is a
 * CBOR payload behind a header with a version, a length and a checksum. The first tests cover
 * round trips and records that have changed shape; the later ones feed in spoiled bytes, where
 * decoding has to fail with a message and keep its allocations in proportion to the input.
 */
#include "engine/device/serializer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/device/crc32.h"
#include "tests/engine/device/allocation_watch.h"
#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::AllocationWatch;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

// One byte wide, so a stored number above 255 can't be a Role.
enum class Role : uint8_t { Empty = 0, Player = 1, Guard = 2 };

// Stand-ins for what a later layer stores with its own Serial<T>: an observable value that keeps
// only its inner value, and an asset reference kept by the asset's name.
template <class T>
struct Observable {
    T value{};
    int listeners = 0;  // not stored
    // The listener count isn't saved, so comparing it would make a correct round trip look wrong.
    friend bool operator==(const Observable& a, const Observable& b) { return a.value == b.value; }
};

struct AssetRef {
    std::string name;
    const void* loaded = nullptr;  // not stored: found again by name
    // The pointer is left out of the comparison because a freshly read reference has a name and
    // nothing loaded.
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.name == b.name; }
};

// Fields takes the archive as a template parameter, so one list serves both directions and the two
// can't drift apart. The strings are the names stored in the save: changing one makes the member
// look missing in older saves.
struct Skin {
    std::string id;
    int price = 0;
    bool owned = false;
    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("price", price);
        a("owned", owned);
    }
    friend bool operator==(const Skin&, const Skin&) = default;
};

// A field list written as a free function beside its type.
struct Season {
    int index = 0;
    std::vector<int> games;
    friend bool operator==(const Season&, const Season&) = default;
};
// Found through the namespace of its arguments, so it has to stay in the same namespace as Season.
template <class A>
void Fields(A& a, Season& s) {
    a("index", s.index);
    a("games", s.games);
}

// Holds a member for each kind of value under test: integers of several widths, text, an enum,
// nested records, lists, maps, optionals and the two custom types. Some defaults aren't zero, such
// as unlocked = 1, so a missing member that was zeroed instead of left alone is noticed.
struct Progress {
    int coins = 0;
    int64_t firstOpen = 0;
    uint16_t unlocked = 1;
    float volume = 1;
    double record = 0;
    bool challenge = false;
    std::string name;
    Role role = Role::Player;
    Season season;
    std::vector<Skin> skins;
    std::vector<bool> flags;
    std::map<std::string, int> best;
    std::map<int, std::string> titles;
    std::optional<int> revive;
    std::optional<Skin> trial;
    Observable<float> music;
    AssetRef config;

    template <class A>
    void Fields(A& a) {
        a("coins", coins);
        a("firstOpen", firstOpen);
        a("unlocked", unlocked);
        a("volume", volume);
        a("record", record);
        a("challenge", challenge);
        a("name", name);
        a("role", role);
        a("season", season);
        a("skins", skins);
        a("flags", flags);
        a("best", best);
        a("titles", titles);
        a("revive", revive);
        a("trial", trial);
        a("music", music);
        a("config", config);
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Apart from revive, each member differs from its default, so one that was lost on the way can't
// compare equal by luck.
Progress SampleProgress() {
    Progress p;
    p.coins = 8000;
    // Too large for 32 bits, so a narrowing on the way would change it.
    p.firstOpen = 1'700'000'000'123;
    p.unlocked = 3;
    p.volume = 0.25f;
    p.record = -12.5;
    p.challenge = true;
    // The last three bytes are a single character in UTF-8, so text beyond ASCII is covered as
    // well.
    p.name = "Contestant 456 \xE2\x98\x85";
    p.role = Role::Guard;
    p.season = {2, {4, 8, 15}};
    p.skins = {{"red", 100, true}, {"gold", 2500, false}};
    p.flags = {true, false, true};
    p.best = {{"Dalgona", 3}, {"GlassBridge", 7}};
    // Integer keys are stored as text, so a negative and a two-digit key test the way back to a
    // number.
    p.titles = {{-1, "minus one"}, {2, "two"}, {10, "ten"}};
    p.revive = std::nullopt;
    p.trial = Skin{"blue", 0, false};
    p.music.value = 0.5f;
    p.config.name = "Seasons/Default";
    return p;
}

// The same record as some other build of the game declares it: the observable and the asset as
// plain members, a member since dropped, most members not yet there.
struct Plain {
    float music = 0;
    std::string config;
    template <class A>
    void Fields(A& a) {
        a("music", music);
        a("config", config);
    }
};

// Shares coins with Progress and has one member that Progress doesn't know, so it serves for
// reading in both directions.
struct Old {
    int coins = 0;
    std::string retired = "gone";
    template <class A>
    void Fields(A& a) {
        a("coins", coins);
        a("retired", retired);
    }
};

// The save of a Progress, for the bad-input cases to spoil.
const std::string& GoodSave() {
    // Built on the first call and then shared, as the bad-input tests use it many times; they
    // spoil copies, never this string.
    static const std::string s_save = Serialize(SampleProgress());
    return s_save;
}

}  // namespace

// Hands the inner value to its own Serial, so an Observable<float> looks just like a bare float in
// the save.
template <class T>
struct engine::Serial<Observable<T>> {
    static void Write(WriteArchive& w, const Observable<T>& v) { Serial<T>::Write(w, v.value); }
    static void Read(ReadArchive& r, Observable<T>& v) { Serial<T>::Read(r, v.value); }
};

template <>
struct engine::Serial<AssetRef> {
    static void Write(WriteArchive& w, const AssetRef& v) { w.String(v.name); }
    static void Read(ReadArchive& r, AssetRef& v) {
        // When the item can't be read as a string, the name keeps what it had.
        if (auto name = r.String()) v.name = std::move(*name);
    }
};

TEST(Serializer, NestedDataComesBackAsItWasWritten) {
    const Progress written = SampleProgress();
    const auto read = Deserialize<Progress>(Serialize(written));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, written);
    EXPECT_FALSE(read->revive.has_value());  // an empty optional stays empty, not its default

    TempFolder dir;
    // The folder in this path doesn't exist beforehand, so saving has to create it.
    ASSERT_TRUE(SaveFile(dir / "DIderazodu" / "Game.DataMainGame", written).ok());
    const auto loaded = LoadFile<Progress>(dir / "DIderazodu" / "Game.DataMainGame");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(*loaded, written);
}

TEST(Serializer, CustomTypesStoreOnlyWhatTheirSerialWrites) {
    // The observable stores its bare value and the asset its bare name.
    const auto plain = Deserialize<Plain>(GoodSave());
    ASSERT_TRUE(plain.ok()) << plain.error();
    EXPECT_EQ(plain->music, 0.5f);
    EXPECT_EQ(plain->config, "Seasons/Default");
}

TEST(Serializer, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    Old old;
    old.coins = 42;
    // Progress has no member called retired, so that entry is skipped, and all members but coins
    // are missing from the save.
    const auto upgraded = Deserialize<Progress>(Serialize(old));
    ASSERT_TRUE(upgraded.ok()) << upgraded.error();
    // Defaults plus the one shared member: a missing entry must not clear what the constructor
    // set.
    Progress expected;
    expected.coins = 42;
    EXPECT_EQ(*upgraded, expected);

    // The other way round, the save holds many members Old doesn't list, and lacks retired, which
    // therefore stays "gone".
    const auto downgraded = Deserialize<Old>(GoodSave());
    ASSERT_TRUE(downgraded.ok()) << downgraded.error();
    EXPECT_EQ(downgraded->coins, 8000);
    EXPECT_EQ(downgraded->retired, "gone");
}

TEST(Serializer, AMemberOfTheWrongTypeFailsNamingItsPath) {
    struct Case {
        const char* name;
        std::function<void(WriteArchive&)> write;
        const char* expected;
    };
    // Wraps the given writes in an object. The members are captured by value because the returned
    // function outlives this call's parameter.
    const auto object = [](std::function<void(WriteArchive&)> members) {
        return [members](WriteArchive& w) {
            w.BeginObject();
            members(w);
            w.EndObject();
        };
    };
    // 70000 is above 65535, the top of uint16_t, and 300 is above 255, the top of Role's byte. The
    // messages give the path down to the member, with list positions counted from zero.
    const Case cases[] = {
        {"string for int", object([](WriteArchive& w) { w("coins", std::string("five")); }),
         "coins: expects an integer, found a string"},
        {"too big for uint16", object([](WriteArchive& w) { w("unlocked", 70000); }),
         "unlocked: out of range"},
        {"enum out of range", object([](WriteArchive& w) { w("role", 300); }),
         "role: out of range"},
        {"nested", object([](WriteArchive& w) {
             // The first skin lacks an id, which is allowed, so the failure has to come from the
             // second one, where the id is a number.
             w("skins", std::vector<std::map<std::string, int>>{{{"price", 1}}, {{"id", 2}}});
         }),
         "skins[1].id: expects a string, found an integer"},
        {"map key", object([](WriteArchive& w) {
             w("titles", std::map<std::string, std::string>{{"x1", "a"}});
         }),
         "titles: expects integer keys, found \"x1\""},
        {"not an object", [](WriteArchive& w) { w.Int(3); }, "expects an object, found an integer"},
    };
    for (const Case& c : cases) {
        WriteArchive w;
        c.write(w);
        // The payload gets a correct header and checksum, so the failure comes from the member's
        // type and not from the frame.
        const auto read = Deserialize<Progress>(SealPayload(w.Cbor()));
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error(), c.expected) << c.name;
    }
}

// Whatever the bytes, decoding ends in a value or a failure, never a crash, and allocates at most
// in proportion to the input.
class SerializerBadInput : public ::testing::Test {
protected:
    // Fails the test if decoding bytes succeeds or allocates beyond what its size allows.
    void ExpectRefused(const std::string& bytes, const std::string& name) {
        const auto read = Decode(bytes);
        EXPECT_FALSE(read.ok()) << name;
    }
    Result<Progress> Decode(const std::string& bytes) {
        // Empty until the call is made, so the result can be built inside the watched block and
        // still be there after it.
        std::optional<Result<Progress>> read;
        size_t largest = 0;
        {
            AllocationWatch watch;
            read.emplace(Deserialize<Progress>(bytes));
            // Read before any other work can allocate, so the figure covers the decoding alone.
            largest = watch.largest();
        }
        // The fixed part leaves room for error texts on tiny inputs, the rest grows with the
        // input: 200 bytes may ask for at most 4096 + 12,800 = 16,896 bytes at once.
        EXPECT_LE(largest, 4096 + 64 * bytes.size()) << "from " << bytes.size() << " bytes";
        return std::move(*read);
    }
    // Builds a header by hand, so that it can lie: the four-letter mark, then three 32-bit numbers
    // with the low byte first. Version 2 becomes the bytes 2, 0, 0, 0.
    static std::string Header(uint32_t version, uint32_t length, uint32_t crc) {
        std::string h = "LRSV";
        for (uint32_t v : {version, length, crc})
            for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>(v >> (8 * i)));
        return h;
    }
};

TEST_F(SerializerBadInput, EveryCutAndEveryFlippedBitIsRefused) {
    const std::string& good = GoodSave();
    // Stops one byte short of the full size, since the whole save is valid.
    for (size_t n = 0; n < good.size(); ++n)
        ExpectRefused(good.substr(0, n), fmt::format("cut at {}", n));
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string flipped = good;
        // Bit 11, for example, is bit 3 of byte 1, as 11 / 8 = 1 and 11 % 8 = 3. The loop passes
        // through the header as well as the payload.
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        ExpectRefused(flipped, fmt::format("bit {} flipped", bit));
    }
}

TEST_F(SerializerBadInput, OtherFilesAndFramesThatLieAreRefused) {
    const std::string& good = GoodSave();
    // Cut loose from its header so that the cases below can put another one in front.
    const std::string payload = good.substr(kSaveHeaderBytes);
    const uint32_t crc = Crc32(payload);
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    // Each header is wrong in one respect and right in the others, so the message shows which
    // check caught it. A length beyond the bytes present counts as a cut file and must not be used
    // to reserve memory. The PNG bytes need an explicit length because they contain zeros.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"a JSON file", R"({"coins": 5})", "not a save file"},
        {"a PNG file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a save file"},
        {"a newer format", Header(2, payload.size(), crc) + payload, "written in format 2"},
        {"extra bytes", good + "zz", "has 2 bytes too many"},
        {"a length of 4 GiB", Header(1, 0xFFFFFFFF, crc) + payload, "cut short"},
        {"the checksum of other bytes", Header(1, payload.size(), crc ^ 1) + payload,
         "damaged (checksum mismatch)"},
    };
    for (const Case& c : cases) {
        const auto read = Decode(c.bytes);
        ASSERT_FALSE(read.ok()) << c.name;
        // Compares the start of the message, so that further detail may follow it.
        EXPECT_TRUE(read.error().starts_with(c.expected)) << c.name << ": " << read.error();
    }
}

TEST_F(SerializerBadInput, HostilePayloadsUnderAGoodChecksumAreRefused) {
    // Eight bytes of 0xFF are the largest 64-bit count, to be put behind a CBOR type byte.
    const std::string huge8(8, '\xFF');
    struct Case {
        const char* name;
        std::string cbor;
    };
    // The counts promise far more than the few bytes that follow, so reserving memory by them
    // would break the limit in Decode. The deep nesting would exhaust the stack of a decoder that
    // calls itself for each level without a bound. The rest are small items that are cut off, come
    // in excess or are of a kind a record doesn't use.
    const Case cases[] = {
        {"an array claiming 4 billion items", "\x9A\xFF\xFF\xFF\xFF"},
        {"a map claiming 2^64 entries", "\xBB" + huge8},
        {"a string claiming 2^64 bytes", "\x7B" + huge8},
        {"bytes claiming 2^64 bytes", "\x5B" + huge8},
        {"an array nested 100,000 deep", std::string(100000, '\x81') + '\x00'},
        {"open-ended arrays nested 100,000 deep", std::string(100000, '\x9F')},
        {"a tag", std::string("\xC1\x00", 2)},
        {"a map with an integer key", "\xA1\x01\x02"},
        {"a truncated float", "\xFB\x40"},
        {"two values", std::string("\xA0\xA0", 2)},
        {"an array for the record", std::string("\x82\x01\x02", 3)},
    };
    // The checksum is right for these bytes, so the refusal has to come from the decoder.
    for (const Case& c : cases) ExpectRefused(SealPayload(c.cbor), c.name);
}

TEST_F(SerializerBadInput, RandomBytesNeverCrashOrOverAllocate) {
    // The seed is fixed, so the number in a failure message leads to the same bytes on the next
    // run.
    Random random(0x5eed);
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 199, so the empty input can occur too.
        std::string bytes(random.NextBelow(200), '\0');
        for (char& b : bytes) b = static_cast<char>(random.NextU32());
        // Without the mark and a matching checksum in front, such bytes are turned away at the
        // header.
        ExpectRefused(bytes, fmt::format("random #{}", i));
        // The same bytes as a payload behind a good frame reach the decoder itself; they may
        // even decode, by chance, into an object.
        (void)Decode(SealPayload(bytes));
    }
}

TEST_F(SerializerBadInput, AHugeFileIsRefusedUnread) {
    TempFolder dir;
    // One byte above the limit, the smallest size that must be refused.
    WriteText(dir / "save", std::string(kMaxSaveBytes + 1, '\0'));
    // Starts after the file is written, because the string for its contents is itself a huge
    // allocation.
    AllocationWatch watch;
    const auto read = LoadFile<Progress>(dir / "save");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("larger than"), std::string::npos) << read.error();
    // Staying below 64 KiB shows that the size was checked before a buffer for the contents was
    // made.
    EXPECT_LT(watch.largest(), size_t{64 * 1024});
}
