/*
 * Checks the saved blocks for the run, the skins and the settings on a fresh install, after a
 * restart and when their files hold damaged values, and what the configuration lookups give when
 * assets are absent. The fixture registers small seasons, minigames and skins under the paths the
 * factories load. Store writes a block to its file and then calls Restart, which drops the blocks
 * in memory, so the next access loads and mends what was written. Changes made through the setters
 * need a Save before Restart to be read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "framework/data/ldata_block.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/config/factory_config.h"
#include "game/shell/config/factory_mini_game.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/data/data_character_skin.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/data/data_master.h"
#include "game/shell/data/data_settings.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using DIderazodu::LDataBlockHelper;
using DIderazodu::LDataHelper;
using namespace Game;

// These must match the paths the factories load by themselves; an asset registered elsewhere would
// leave the lists empty.
constexpr const char* kSeasons = "ScriptableObjectSingletons/Game.FactorySeason";
constexpr const char* kCharacters = "ScriptableObjectSingletons/Game.FactoryCharacter";

class DataBlocksTest : public Game::testing::ShellTest {
protected:
    DataBlocksTest() {
        for (int id : {1, 2, 3})
            Register<MiniGameConfig>(GamePath(id), [id](auto& g) { g._id = id; });
        Register<SeasonConfig>("Seasons/One", [this](SeasonConfig& s) {
            s._id = 1;
            // Two games for players and one for guards. The tests on level limits depend on these
            // sizes.
            s._minigames = {Load<MiniGameConfig>(GamePath(1)), Load<MiniGameConfig>(GamePath(2))};
            s._roleGuarMinigames = {Load<MiniGameConfig>(GamePath(3))};
        });
        Register<SeasonConfig>("Seasons/Two", [](SeasonConfig& s) { s._id = 2; });
        Register<FactorySeason>(kSeasons, [this](FactorySeason& f) {
            // Two seasons, so the valid values of _curSeason are 0 and 1.
            f._seasonConfigs = {Load<SeasonConfig>("Seasons/One"),
                                Load<SeasonConfig>("Seasons/Two")};
        });
        for (const char* name : {"Bunny", "Knight", "Pirate", "GuardTin", "GuardBrass"})
            Register<CharacterSkinConfig>(std::string("Skins/") + name);
        // The first entry of each list is the fallback skin, so Bunny and GuardTin must stay in
        // front.
        Register<FactoryCharacter>(kCharacters, [this](FactoryCharacter& f) {
            for (const char* name : {"Bunny", "Knight", "Pirate"})
                f._skins.push_back(Load<CharacterSkinConfig>(std::string("Skins/") + name));
            for (const char* name : {"GuardTin", "GuardBrass"})
                f._roleGuarSkins.push_back(Load<CharacterSkinConfig>(std::string("Skins/") + name));
        });
    }
    static std::string GamePath(int id) { return "MiniGames/" + std::to_string(id); }

    // As if the game started again: every block is read back from its file.
    static void Restart() { LDataBlockHelper::eventDelete.Raise(); }

    // The file is written before Restart. Without the restart, a block already in memory would go
    // on answering in place of the stored one.
    template <class Block>
    static void Store(const Block& block) {
        LDataHelper::SaveToDevice(block, LDataHelper::FileName<Block>());
        Restart();
    }
};

TEST_F(DataBlocksTest, AFreshInstallStartsWithOneSeasonNoRoleAndTheFirstSkinWornAndOwned) {
    EXPECT_FALSE(DataMainGame::isFirstOpen());
    // One season is unlocked from the start, yet none is chosen: season() stays null until a run
    // sets it.
    EXPECT_EQ(DataMainGame::challengeSeason(), 1);
    EXPECT_EQ(DataMainGame::role(), GameModeRole::Empty);
    EXPECT_EQ(DataMainGame::season(), nullptr);
    EXPECT_EQ(DataMainGame::levelIndex(), 0);

    EXPECT_EQ(DataCharacterSkin::current(), "Bunny");
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent()->name(), "Bunny");
    EXPECT_TRUE(FactoryCharacter::GetSkinCurrent()->data().isUnlocked());
    // Skins get a record only when needed, so the two other player skins have none yet.
    EXPECT_EQ(DataCharacterSkin::instance()._datas.size(), 1u);

    EXPECT_TRUE(DataSettings::vibration().value());
    EXPECT_EQ(DataSettings::musicVolume().value(), 1);
    EXPECT_FALSE(DataMaster::ratingDone());
}

TEST_F(DataBlocksTest, TheRunKeepsItsSeasonOverSceneChangesAndRestarts) {
    // A plain pointer that keeps nothing loaded. Comparing it after the unload shows that the run
    // held on to this very object.
    SeasonConfig* one = FactorySeason::seasonConfigs()[0].Get();
    DataMainGame::SetSeason(one);
    DataMainGame::SetRemoteSeasonConfig(FactorySeason::seasonConfigs());
    DataMainGame::SetLevelIndex(1);
    DataMainGame::SetRole(GameModeRole::Guar);
    DataMainGame::SetCoin(8000);
    // What one scene does to a season's list is seen by the next.
    FactorySeason::seasonConfigs()[0]->miniGames().pop_back();

    // A scene load drops every asset nobody holds.
    assets().UnloadUnusedAssets();
    Frames(2);
    ASSERT_EQ(DataMainGame::season(), one);
    // The list began with two games and lost one above. An asset built again from its registration
    // would show two.
    EXPECT_EQ(FactorySeason::seasonConfigs()[0]->miniGames().size(), 1u);

    DataMainGame::Save();
    Restart();
    ASSERT_NE(DataMainGame::season(), nullptr);
    // Compared by id, not by address, because the season is found again from the saved data.
    EXPECT_EQ(DataMainGame::season()->id(), 1);
    EXPECT_EQ(DataMainGame::remoteSeasonConfig().size(), 2u);
    // The guard list has one game, so 1 is its end position, which loading accepts.
    EXPECT_EQ(DataMainGame::levelIndex(), 1);
    EXPECT_EQ(DataMainGame::role(), GameModeRole::Guar);
    EXPECT_EQ(DataMainGame::coin(), 8000);
    // The season reached through the reloaded block has to be held as firmly as the one set by
    // hand.
    assets().UnloadUnusedAssets();
    Frames(2);
    EXPECT_EQ(DataMainGame::season()->id(), 1);
}

// Each case spoils one part of a default block, stores it and counts the warnings on load: one if
// the value was mended, none if it was accepted. The range checks after that hold for all cases.
TEST_F(DataBlocksTest, SavedRunValuesThatMakeNoSenseAreMendedOnLoad) {
    SeasonConfig* one = FactorySeason::seasonConfigs()[0].Get();  // two games, one guard game
    const struct {
        const char* what;
        // A plain function pointer, which lambdas convert to only without captures; that is why
        // the season comes in as an argument.
        void (*spoil)(DataMainGame&, SeasonConfig*);
        bool mended;
    } cases[] = {
        {"negative level", [](DataMainGame& d, SeasonConfig*) { d._levelIndex = -3; }, true},
        {"level past the list",
         [](DataMainGame& d, SeasonConfig* s) {
             d._season = s;
             // Past the end of a two-game list: 3 > 2 is mended.
             d._levelIndex = 3;
         },
         true},
        {"level at the end of the list, the final win to come",
         [](DataMainGame& d, SeasonConfig* s) {
             d._season = s;
             // Equal to the list size, which is allowed: all games are played and the final win is
             // still to come.
             d._levelIndex = 2;
         },
         false},
        {"guard level past the guard list",
         [](DataMainGame& d, SeasonConfig* s) {
             d._season = s;
             d._role = GameModeRole::Guar;
             // The same level 2 is too far here, because a guard is measured against the guard
             // list with its single game.
             d._levelIndex = 2;
         },
         true},
        {"huge level", [](DataMainGame& d, SeasonConfig*) { d._levelIndex = 1 << 30; }, false},
        {"negative season", [](DataMainGame& d, SeasonConfig*) { d._curSeason = -1; }, true},
        {"season past the list", [](DataMainGame& d, SeasonConfig*) { d._curSeason = 2; }, true},
        {"unknown role",
         [](DataMainGame& d, SeasonConfig*) { d._role = static_cast<GameModeRole>(9); }, true},
        {"negative coins", [](DataMainGame& d, SeasonConfig*) { d._coin = -50; }, true},
        {"no season unlocked", [](DataMainGame& d, SeasonConfig*) { d._challengeSeason = 0; },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataMainGame spoilt;
        c.spoil(spoilt, one);
        Store(spoilt);
        // Opened after Store and before the first access, so it catches the warnings of the load
        // alone.
        engine::LogCapture log;
        const DataMainGame& read = DataMainGame::instance();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.mended ? 1 : 0);
        EXPECT_GE(read._levelIndex, 0);
        EXPECT_GE(read._coin, 0);
        EXPECT_GE(read._challengeSeason, 1);
        EXPECT_TRUE(read._curSeason >= 0 && read._curSeason < 2);
        EXPECT_TRUE(read._role == GameModeRole::Empty || read._role == GameModeRole::Player ||
                    read._role == GameModeRole::Guar);
    }
    // The huge level has no season to be measured against; it is mended once one is known.
    DataMainGame spoilt;
    // The same level now comes with a season of two games. It goes back to 0 and is not cut to the
    // end position 2, which would stand for a nearly won run.
    spoilt._levelIndex = 1 << 30;
    spoilt._season = one;
    Store(spoilt);
    engine::LogCapture log;
    EXPECT_EQ(DataMainGame::levelIndex(), 0);
}

TEST_F(DataBlocksTest, TheSkinStoreEquipsTheFirstSkinOnlyWhenNoneIsNamed) {
    DataCharacterSkin blank;
    // Indexing creates the record. It has to survive while Bunny is equipped and unlocked beside
    // it.
    blank._datas["Knight"]._isUnlocked = true;
    Store(blank);
    EXPECT_EQ(DataCharacterSkin::current(), "Bunny");
    EXPECT_TRUE(DataCharacterSkin::Get("Bunny").isUnlocked());
    EXPECT_TRUE(DataCharacterSkin::Get("Knight").isUnlocked());

    DataCharacterSkin pirate;
    pirate._current = "Pirate";
    Store(pirate);
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent()->name(), "Pirate");
    // A store that names its skin is left as it is, so the first skin gets no record as a gift.
    EXPECT_FALSE(DataCharacterSkin::instance()._datas.contains("Bunny"));

    // Asking about a skin the store has not seen adds a locked record that is saved.
    EXPECT_FALSE(DataCharacterSkin::Get("Knight").isUnlocked());
    DataCharacterSkin::Save();
    Restart();
    EXPECT_TRUE(DataCharacterSkin::instance()._datas.contains("Knight"));
}

// The one saved name is looked up in the player list and in the guard list separately, each
// falling back to its own first skin. GuardBrass is no player skin, so the player side gives Bunny
// while the guard side finds it.
TEST_F(DataBlocksTest, TheEquippedSkinIsFoundByItsExactNameElseTheFirstOfTheList) {
    const struct {
        const char* current;
        const char* skin;
        const char* guardSkin;
    } cases[] = {
        {"Pirate", "Pirate", "GuardTin"},
        {"pirate", "Bunny", "GuardTin"},  // letter case counts
        {"Gone", "Bunny", "GuardTin"},    // a skin no longer in the game
        {"GuardBrass", "Bunny", "GuardBrass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        DataCharacterSkin::SetCurrent(c.current);
        EXPECT_EQ(FactoryCharacter::GetSkinCurrent()->name(), c.skin);
        EXPECT_EQ(FactoryCharacter::GetGuarSkinCurrent()->name(), c.guardSkin);
    }
}

// Volumes are kept between 0 and 1: -1 reads as 0 and 5 as 1. NaN fails every ordered comparison
// and would slip through a plain clamp, so it needs a case of its own and reads as full volume. A
// stored 0 is a real mute and must not turn into the default.
TEST_F(DataBlocksTest, SettingsKeepASavedMuteAndBringStrayVolumesIntoRange) {
    const struct {
        float stored, read;
    } cases[] = {
        {0, 0}, {0.5f, 0.5f}, {-1, 0}, {5, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DataSettings stored;
        // Set on the field directly, so the stray number reaches the file as it is.
        stored._musicVolume._value = c.stored;
        stored._vibration._value = false;
        Store(stored);
        EXPECT_EQ(DataSettings::musicVolume().value(), c.read);
        EXPECT_EQ(DataSettings::soundVolume().value(), 1);
        EXPECT_FALSE(DataSettings::vibration().value());
    }
}

// Uses a bare engine without the fixture, so no asset is registered. Lookups must then give empty
// lists, null or built-in numbers, such as a jump multiple of 1.3.
TEST(ShellConfigTest, MissingConfigurationAssetsReadAsEmptyListsAndDefaultTuning) {
    // Declared before the engine that is built on it, so it is destroyed after it.
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    EXPECT_TRUE(FactorySeason::seasonConfigs().empty());
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent(), nullptr);
    EXPECT_EQ(FactoryCharacter::GetRandomSkin(), nullptr);
    EXPECT_FLOAT_EQ(FactoryConfig::characterBoosterJumpMultiple(), 1.3f);
    EXPECT_FLOAT_EQ(FactoryConfig::parkourRaceReviveDelay(), 2);
    EXPECT_EQ(FactoryMiniGame::easyObby(), nullptr);
    EXPECT_EQ(FactoryAudio::sfxCountdown(), nullptr);
    EXPECT_TRUE(FactoryPrefab::networkView().empty());
    EXPECT_FALSE(SeasonStatic::current);
    EXPECT_FALSE(MiniGameStatic::current);
}

}  // namespace
