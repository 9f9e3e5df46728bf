/*
 * Exercises saved data blocks end to end: a block is created on first use through instance(), read
 * from a file named after its type tag, and written on an explicit save, on pause and on quit. The
 * fixture gives the engine a device whose data folder is a temporary one, so tests can plant,
 * damage or remove the file between steps. Loading a path directly builds a separate object, which
 * is how tests check the bytes on disk rather than the live instance. Two tests fork, to show that
 * data outlives a process and that a kill during a save leaves a loadable file. The last two cover
 * LValue, the observable value that blocks store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/serializer.h"
#include "framework/data/asset_ref_serial.h"
#include "framework/data/ldata_block.h"
#include "framework/data/lvalue.h"
#include "tests/engine/device/allocation_watch.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace Game {

// The values leave a gap at 1, so Hard survives a save only if its number, 2, is stored and not
// its position in the list.
enum class Difficulty : uint8_t { Easy = 0, Hard = 2 };

struct Skin final : engine::Asset {};

// Mixes observable values, plain numbers, containers, an enum and an asset reference in one block,
// so that a single round trip covers them together.
struct DataSample final : DIderazodu::LDataBlock<DataSample> {
    DIderazodu::LValue<float> _soundVolume{1};
    DIderazodu::LValue<float> _musicVolume{1};
    DIderazodu::LValue<bool> _vibration{true};
    int _coins = 0;
    std::vector<int> _levels;
    std::map<std::string, int> _best;
    Difficulty _difficulty = Difficulty::Easy;
    engine::Ref<Skin> _skin;
    // Fields leaves it out, so after a load it counts just the Init calls made on this object.
    int initCalls = 0;  // not stored

    // The base Init runs first and the count rises afterwards. Tests read it to show that
    // instance() initialises a block once, both with no file and with an unreadable one.
    void Init() override {
        LDataBlock::Init();
        ++initCalls;
    }
    // One list serves both saving and loading, with the archive type deciding the direction. The
    // strings are the keys in the file, so renaming one makes older files read as if the value
    // were absent.
    template <class A>
    void Fields(A& a) {
        a("_soundVolume", _soundVolume);
        a("_musicVolume", _musicVolume);
        a("_vibration", _vibration);
        a("_coins", _coins);
        a("_levels", _levels);
        a("_best", _best);
        a("_difficulty", _difficulty);
        a("_skin", _skin);
    }
};

// Shares the key _coins with DataSample, so its file would look like a sparse DataSample if the
// type tag were not compared.
struct DataOther final : DIderazodu::LDataBlock<DataOther> {
    int _coins = 0;
    template <class A>
    void Fields(A& a) {
        a("_coins", _coins);
    }
};

}  // namespace Game

namespace {

using DIderazodu::LDataBlockHelper;
using DIderazodu::LDataHelper;
using DIderazodu::LValue;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;
using Game::DataSample;
namespace fs = std::filesystem;

// A block file as another build wrote it: the same type tag over other fields.
template <class Block>
struct OldFile {
    // Must equal the tag of DataSample, or the load would be refused before the block's fields
    // mattered.
    std::string type = "Game.DataSample";
    Block block;
    template <class A>
    void Fields(A& a) {
        a("type", type);
        a("block", block);
    }
};

// Written before _musicVolume and _levels were added.
struct OldBlock {
    // Differs from the default of 1 in DataSample, so a test can tell a value that was read from
    // one that was filled in.
    float _soundVolume = 0.5f;
    template <class A>
    void Fields(A& a) {
        a("_soundVolume", _soundVolume);
    }
};

struct NamedSkin {
    // No test registers an asset under this name, so the reference cannot be resolved on load.
    std::string _skin = "Skins/Removed";
    template <class A>
    void Fields(A& a) {
        a("_skin", _skin);
    }
};

class DataBlockTest : public engine::testing::EngineTest {
protected:
    DataBlockTest() {
        engine.AddModule(std::make_unique<engine::Device>(engine, engine::DataFolder(temp.path()),
                                                          engine::DevicePorts{}));
    }
    // Writes a file into the block folder as something other than the game might have.
    void Plant(std::string_view bytes) {
        // The block folder does not exist until something is saved, so it has to be made before a
        // file can be put there.
        fs::create_directories(File().parent_path());
        WriteText(File(), bytes);
    }
    // The file name is the block's type tag with no extension; the first test checks that
    // GetDevicePath gives the same path.
    fs::path File() const { return temp / "DIderazodu" / "Game.DataSample"; }
    fs::path Bad() const { return temp / "DIderazodu" / "Game.DataSample.bad"; }
    // Makes a real save and returns its bytes, so that the damaged variants start from something
    // the loader accepts. The good file stays at File() until a test replaces it.
    std::string ValidBytes() {
        DataSample sample;
        sample._coins = 12;
        sample._levels = {1, 2, 3};
        LDataHelper::Save(sample, File());
        return ReadText(File());
    }

    TempFolder temp;
};

TEST_F(DataBlockTest, FirstRunGivesDefaultsAndGoingToTheBackgroundWritesTheFile) {
    EXPECT_EQ(LDataHelper::GetDevicePath("Game.DataSample"), File());
    DataSample& data = DataSample::instance();
    EXPECT_EQ(&data, &DataSample::instance());
    EXPECT_EQ(data.initCalls, 1);
    EXPECT_EQ(data._soundVolume.value(), 1);
    EXPECT_TRUE(data._vibration.value());
    // Using a block only creates it in memory; not even the folder appears before the first save.
    EXPECT_FALSE(fs::exists(temp / "DIderazodu"));

    data._coins = 7;
    engine.SetPaused(true);
    ASSERT_TRUE(fs::exists(File()));
    // Load returns a new object built from the file, so this 7 comes from disk and not from the
    // instance changed above.
    EXPECT_EQ(LDataHelper::Load<DataSample>(File())->_coins, 7);

    // Coming back writes nothing.
    fs::remove(File());
    engine.SetPaused(false);
    EXPECT_FALSE(fs::exists(File()));
    // The file was removed above, so finding it again proves that quitting made a write of its
    // own.
    engine.Quit();
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(DataBlockTest, EveryStoredKindReadsBackAndAnAssetNameThatIsGoneReadsAsNone) {
    engine::Assets& assets = engine::Assets::Current();
    // Registered before the load, because the stored name is looked up in the catalogue when the
    // block is read.
    assets.RegisterAsset<Game::Skin>("Skins/Red", [] { return std::make_unique<Game::Skin>(); });
    DataSample sample;
    sample._musicVolume.SetValue(0.25f);
    sample._vibration.SetValue(false);
    sample._levels = {4, 5};
    sample._best = {{"race", 3}, {"maze", 9}};
    sample._difficulty = Game::Difficulty::Hard;
    sample._skin = assets.Load<Game::Skin>("Skins/Red");
    LDataHelper::Save(sample, File());

    auto back = LDataHelper::Load<DataSample>(File());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->_musicVolume.value(), 0.25f);
    EXPECT_FALSE(back->_vibration.value());
    EXPECT_EQ(back->_levels, sample._levels);
    EXPECT_EQ(back->_best, sample._best);
    EXPECT_EQ(back->_difficulty, Game::Difficulty::Hard);
    // The same pointer, not an equal copy: reading the name yields the asset the catalogue already
    // holds.
    EXPECT_EQ(back->_skin.Get(), sample._skin.Get());

    // A file naming an asset that the catalogue no longer has.
    ASSERT_TRUE(engine::SaveFile(File(), OldFile<NamedSkin>{}));
    // The block itself still loads; only the reference comes back empty. A removed asset must not
    // cost the player the other values.
    EXPECT_FALSE(LDataHelper::Load<DataSample>(File())->_skin);
}

TEST_F(DataBlockTest, AFileWithoutAValueGivesThatValueItsDefault) {
    ASSERT_TRUE(engine::SaveFile(File(), OldFile<OldBlock>{}));
    const DataSample& data = DataSample::instance();
    EXPECT_EQ(data._soundVolume.value(), 0.5f);
    EXPECT_EQ(data._musicVolume.value(), 1);
    EXPECT_TRUE(data._levels.empty());
    // A missing key is normal for an older file and not damage, so the file is not moved aside.
    EXPECT_FALSE(fs::exists(Bad()));
}

TEST_F(DataBlockTest, BadFilesGiveDefaultsAWarningAndAreKeptAside) {
    const std::string valid = ValidBytes();
    std::string flipped = valid;
    // XOR with 0x10 changes exactly one bit, so the length stays the same and the damage has to be
    // noticed from the content.
    flipped[flipped.size() / 2] ^= 0x10;
    std::string random(300, '\0');
    auto& rng = engine::Random::Shared();
    for (char& c : random) c = static_cast<char>(rng.Range(0, 256));
    // This file is well formed and fails only because its tag names another block. It is saved
    // outside the block folder so that the loop alone decides what lies at File().
    LDataHelper::Save(Game::DataOther{}, temp / "other");
    const std::string other = ReadText(temp / "other");

    // The cases run from no bytes at all to one byte more than kMaxSaveBytes, which pins the size
    // limit at its edge.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", valid.substr(0, valid.size() - 5)},
        {"cut to one byte", valid.substr(0, 1)},
        {"bit flipped", flipped},
        {"random", random},
        {"huge", std::string(engine::kMaxSaveBytes + 1, 'x')},
        {"another block's file", other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left, so the check at the end of the loop sees the file
        // set aside by this one.
        fs::remove(Bad());
        Plant(c.bytes);
        engine::LogCapture log;
        // Started after Plant, so building and writing the test bytes is not counted against the
        // load.
        engine::testing::AllocationWatch watch;
        EXPECT_FALSE(LDataHelper::Load<DataSample>(File()));
        // The limit is the file's size plus 64 KiB (64 << 10 = 65536 bytes). A length read from
        // damaged bytes must not be used to reserve memory before it is checked against what is
        // really there.
        EXPECT_LT(watch.largest(), c.bytes.size() + (64u << 10));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("Load failed"));
        // The bad file is moved and not copied: nothing is left under the old name, and its bytes
        // are intact under the .bad one.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadText(Bad()), c.bytes);
    }
}

TEST_F(DataBlockTest, AnUnreadableBlockStartsFreshAndItsSaveLeavesTheBadFileBeside) {
    Plant("not a save");
    engine::LogCapture log;
    DataSample& data = DataSample::instance();
    EXPECT_EQ(data._coins, 0);
    EXPECT_EQ(data.initCalls, 1);
    data._coins = 3;
    // Writes to File(), which the failed load left free, so the bytes set aside stay as they were.
    DataSample::Save();
    EXPECT_EQ(ReadText(Bad()), "not a save");
    EXPECT_EQ(LDataHelper::Load<DataSample>(File())->_coins, 3);
    // The single warning is from the failed load; the save and the second load add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(DataBlockTest, AMissingFileIsNoWarning) {
    EXPECT_FALSE(LDataHelper::Load<DataSample>(File()));
    DataSample::instance();
    // A first run has no file, so a warning here would show up for every new player.
    EXPECT_EQ(engine::log::WarningCount(), 0);
}

TEST_F(DataBlockTest, AFailedSaveWarnsKeepsTheBlockAndTheNextSaveSucceeds) {
    // A file where the folder should be: nothing can be written inside it.
    WriteText(temp / "DIderazodu", "in the way");
    DataSample& data = DataSample::instance();
    data._coins = 5;
    {
        // The capture lives in its own scope, so it covers the failing save and nothing of the
        // later one.
        engine::LogCapture log;
        DataSample::Save();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("Save failed"));
    }
    EXPECT_EQ(data._coins, 5);
    fs::remove(temp / "DIderazodu");
    // The failed save left the block in use with its 5 coins, so the next pause tries again and
    // succeeds now that the path is free.
    engine.SetPaused(true);
    EXPECT_EQ(LDataHelper::Load<DataSample>(File())->_coins, 5);
}

TEST_F(DataBlockTest, SaveOfABlockNotInUseCreatesAndWritesIt) {
    EXPECT_FALSE(DataSample::isLoaded());
    // Save goes through the instance, so it creates the block with its defaults when nobody has
    // asked for it yet.
    DataSample::Save();
    EXPECT_TRUE(DataSample::isLoaded());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(DataBlockTest, ABlockFirstUsedWhileQuittingIsWrittenOnlyWhenAsked) {
    // Quitting comes first on purpose. A block created afterwards must work without bringing the
    // callback object back to life, which also means that no event will save it and Save has to be
    // called.
    engine.Quit();
    Game::DataOther::instance()._coins = 2;
    EXPECT_FALSE(DIderazodu::MonoCallback::HasInstance());
    EXPECT_FALSE(fs::exists(temp / "DIderazodu" / "Game.DataOther"));
    Game::DataOther::Save();
    EXPECT_EQ(LDataHelper::Load<Game::DataOther>(temp / "DIderazodu" / "Game.DataOther")->_coins,
              2);
}

TEST_F(DataBlockTest, DeleteAndClearDeviceDataForgetTheBlocksAndTheirFiles) {
    DataSample& first = DataSample::instance();
    first._coins = 9;
    DataSample::Save();
    Game::DataOther::Save();
    // A folder that is not a block file; clearing the device data has to leave it alone.
    fs::create_directories(temp / "DIderazodu" / "keep");

    DataSample::Delete();
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(first._coins, 9);  // still valid for code that held it
    DataSample& second = DataSample::instance();
    // Comparing addresses is meaningful only because the first block is still alive; freed memory
    // could have been handed out again at the same address.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second._coins, 0);

    second._coins = 4;
    DataSample::Save();
    LDataBlockHelper::ClearDeviceData();
    EXPECT_EQ(engine::testing::Listing(temp / "DIderazodu"), std::vector<std::string>{"keep"});
    EXPECT_EQ(DataSample::instance()._coins, 0);

    // The classes' subscriptions stayed, one per block class: the new instance is saved on pause.
    DataSample::instance()._coins = 8;
    engine.SetPaused(true);
    EXPECT_EQ(LDataHelper::Load<DataSample>(File())->_coins, 8);
    // One subscription for DataSample and one for DataOther. Deleting and recreating blocks must
    // not add more, or each pause would save the same block several times.
    EXPECT_EQ(DIderazodu::MonoCallback::Instance()->EventApplicationPause.Count(), 2u);
}

TEST_F(DataBlockTest, ABlockIsFoundAgainInANewProcess) {
    // The parent must not touch DataSample before the child is done: its first instance() call
    // below is what reads the file the child wrote.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataSample::instance()._musicVolume.SetValue(0.3f);
        DataSample::instance()._levels = {7};
        engine.Quit();
        // Leaves without running destructors, temp's included, and without returning into the test
        // runner, which would carry on with the remaining tests in the child.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(DataSample::instance()._musicVolume.value(), 0.3f);
    EXPECT_EQ(DataSample::instance()._levels, std::vector<int>{7});
}

TEST_F(DataBlockTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewBlock) {
    DataSample start;
    // Puts a whole file in place before the first round, with 0 coins to match last.
    LDataHelper::Save(start, File());
    int last = 0;
    for (int round = 0; round < 25; ++round) {
        // The pipe tells the parent when the child has finished its first save; a kill before that
        // would prove nothing about this round.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            DataSample data;
            // Two thousand entries make each save longer, so the kill is more likely to land in
            // the middle of one.
            data._levels.assign(2000, 0);
            // Has no end condition: the child saves a rising count until it is killed. If last is
            // 40, it starts with 41.
            for (int i = last + 1;; ++i) {
                data._coins = i;
                LDataHelper::Save(data, File());
                if (i == last + 1) {
                    // One whole save is done: from now on the kill lands at a random point.
                    const char one = 1;
                    if (write(ready[1], &one, 1) != 1) _exit(1);
                    close(ready[1]);
                }
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early;
        // otherwise it would wait forever.
        close(ready[1]);
        char got = 0;
        ASSERT_EQ(read(ready[0], &got, 1), 1) << "round " << round;
        close(ready[0]);
        // Waits a random time in the range of 200 to 5000 microseconds, so the rounds stop the
        // child at different points of a save.
        usleep(static_cast<useconds_t>(engine::Random::Shared().Range(200, 5000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing is still writing when the file is read.
        waitpid(child, nullptr, 0);
        engine::LogCapture log;
        const auto back = LDataHelper::Load<DataSample>(File());
        ASSERT_TRUE(back) << "round " << round;
        // Counts only rise within and across rounds, so a smaller one would mean that an older
        // file had come back.
        EXPECT_GE(back->_coins, last);
        last = back->_coins;
    }
    EXPECT_GT(last, 0);
}

TEST(LValue, StoresAndRaisesOnlyOnARealChange) {
    const float nan = std::nanf("");
    // Zero and minus zero compare equal, so that is no change. NaN never equals itself, so a plain
    // comparison would raise on every NaN to NaN; the third case demands that it does not.
    const struct {
        float from, to;
        bool raises;
    } cases[] = {
        {1, 1, false},   {0, -0.0f, false}, {nan, nan, false},
        {1, 0.5f, true}, {nan, 0, true},    {0, nan, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        LValue<float> v(c.from);
        std::vector<float> seen;
        v.eventValueChanged.Add(DIderazodu::Delegate<float>::Lambda(&v, 1, [&](float x) {
            // Reads the value from inside the listener, which shows that it is stored before the
            // listeners run.
            seen.push_back(v.value());
            EXPECT_TRUE(x == v.value() || (std::isnan(x) && std::isnan(v.value())));
        }));
        v.SetValue(c.to);
        EXPECT_EQ(seen.size(), c.raises ? 1u : 0u);
    }
}

TEST(LValue, ListenersRunInSubscriptionOrderAndOnlyTheValueIsStored) {
    LValue<bool> v(true);
    std::string order;
    v.eventValueChanged.Add(DIderazodu::Delegate<bool>::Lambda(&v, 1, [&](bool) { order += 'a'; }));
    v.eventValueChanged.Add(DIderazodu::Delegate<bool>::Lambda(&v, 2, [&](bool) { order += 'b'; }));
    v.SetValue(false);
    EXPECT_EQ(order, "ab");

    engine::WriteArchive w;
    engine::Serial<LValue<bool>>::Write(w, v);
    // A bare bool is written for comparison. Equal bytes mean that a field can change between bool
    // and LValue<bool> without breaking existing files.
    engine::WriteArchive plain;
    plain.Bool(false);
    EXPECT_EQ(w.Cbor(), plain.Cbor());
}

}  // namespace
