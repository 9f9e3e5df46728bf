/*
 * Drives the start, home, lobby, result, shop, rating and settings code through a headless engine
 * and checks the stored state it leaves behind. The fixture registers views, empty scenes and
 * three small seasons; a test then writes the saved state it depends on, makes the component under
 * test and calls its button handlers directly. Season, role, level index, challenge flag and coins
 * are what the screens hand to one another, so they are set before the call and read after it.
 * Scene changes take time, so frames are run before the active scene is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/shell/shell_views.h"
#include "content/shell/toast.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/data/data_character_skin.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/data/data_master.h"
#include "game/shell/data/data_settings.h"
#include "game/shell/game_constants.h"
#include "game/shell/home/main_manager.h"
#include "game/shell/home/season_selection.h"
#include "game/shell/home/settings.h"
#include "game/shell/lobby/lobby.h"
#include "game/shell/results/rating_helper.h"
#include "game/shell/results/result_win.h"
#include "game/shell/shop/shop.h"
#include "game/shell/startup/splash_scene.h"
#include "sdk/remote_config.h"
#include "tests/game/shell/shell_fixture.h"

namespace Game {
namespace {

// Seasons as the catalogue would give them with the built-in active ids (9, 11, 12, 14 to 21):
// the first shares one id with them and is left off the home list; the other two are on it.
class ScreensTest : public testing::ShellTest {
protected:
    ScreensTest() {
        content::RegisterViewCanvas(assets());
        content::RegisterLoadingScreen(assets());
        content::RegisterShellViews(assets());
        // The scenes are empty: a test adds the one component it needs itself, so no other screen
        // acts on the shared data.
        for (const char* scene : {"Startup", "Home", "Lobby", "MiniGame_A", "MiniGame_B"})
            engine.scenes().Register(scene, [](engine::Scene&) {});
        // Registration goes from the bottom up. A season's fill loads its games by path and the
        // season factory's fill loads the seasons, so what they name must be registered by the
        // time the fill runs.
        for (int id : {1, 9, 11, 12, 14, 15})
            Register<MiniGameConfig>(Game(id), [id](MiniGameConfig& g) {
                g._id = id;
                g._sceneName = id % 2 ? "MiniGame_A" : "MiniGame_B";
            });
        Season("Seasons/Off", 1, {1, 9}, {});
        Season("Seasons/First", 2, {11, 12}, {14});
        Season("Seasons/Second", 3, {14, 15}, {});
        Register<FactorySeason>(FactorySeason::ResourcePath(), [this](FactorySeason& f) {
            f._seasonConfigs = {Load<SeasonConfig>("Seasons/Off"),
                                Load<SeasonConfig>("Seasons/First"),
                                Load<SeasonConfig>("Seasons/Second")};
        });
        // No fill is given: the two skins differ only by their path, and that is where the name
        // Knight in the shop test comes from.
        for (const char* name : {"Bunny", "Knight"})
            Register<CharacterSkinConfig>(std::string("Skins/") + name);
        Register<FactoryCharacter>(FactoryCharacter::ResourcePath(), [this](FactoryCharacter& f) {
            for (const char* name : {"Bunny", "Knight"})
                f._skins.push_back(Load<CharacterSkinConfig>(std::string("Skins/") + name));
        });
        // The content's own toast template is used, not the fixture's RegisterToast, which would
        // put a FactoryPrefab without the two view names below at the same path.
        content::shell::RegisterToast(assets());
        Register<FactoryPrefab>(FactoryPrefab::ResourcePath(), [this](FactoryPrefab& f) {
            f._uiNotificationText = assets().LoadTemplate(content::shell::kToastTemplate);
            f._networkView = content::kNoInternetView;
            f._ratingView = content::kRatingView;
        });
        engine.scenes().LoadSceneNow(0);
    }
    static std::string Game(int id) { return "MiniGames/" + std::to_string(id); }
    // The lists are captured by value because the stored fill can run after this call has
    // returned. Repeating a game id across lists is fine: 14 is a guard game of one season and a
    // player game of another.
    void Season(const char* path, int id, std::vector<int> games, std::vector<int> guard) {
        Register<SeasonConfig>(path, [this, id, games, guard](SeasonConfig& s) {
            s._id = id;
            for (int g : games) s._minigames.emplace_back(Load<MiniGameConfig>(Game(g)));
            for (int g : guard) s._roleGuarMinigames.emplace_back(Load<MiniGameConfig>(Game(g)));
        });
    }
    // Takes a place in the factory's list, counted from 0, not a season id: SeasonAt(1) is
    // Seasons/First, whose id is 2.
    SeasonConfig* SeasonAt(int i) { return FactorySeason::seasonConfigs()[i].Get(); }
    std::string Active() { return engine.world().activeScene().name(); }
    template <class T>
    T& Make(const char* name) {
        return engine.world().CreateObject(name).AddComponent<T>();
    }
    // A button's object as the screens have them: a UI button under the component.
    template <class T>
    T& MakeButton(const char* name) {
        // The Button goes on first, so it is already there when T is attached.
        engine::GameObject& o = engine.world().CreateObject(name);
        o.AddComponent<engine::Button>();
        return o.AddComponent<T>();
    }
};

// LoadingDestination does more than answer: on a first run it also picks the season and sets up
// the run. Seasons/Off has only game 9 active, while Seasons/First has both 11 and 12, so the
// choice moves from place 0 to place 1.
TEST_F(ScreensTest, FirstRunGoesToTheFirstPlayableSeasonAndLaterStartsGoHome) {
    Tavrin::SplashScene::WriteFirstRunDefaults();
    EXPECT_EQ(DataMainGame::season(), SeasonAt(0)) << "the defaults name the first season";
    EXPECT_EQ(Tavrin::SplashScene::LoadingDestination(), GameConstants::sceneLobby);
    EXPECT_EQ(DataMainGame::season(), SeasonAt(1)) << "the first season that qualifies";
    EXPECT_EQ(SeasonStatic::current.Get(), SeasonAt(1));
    EXPECT_EQ(DataMainGame::levelIndex(), 0);
    EXPECT_EQ(DataMainGame::role(), GameModeRole::Player);
    EXPECT_TRUE(DataMainGame::isChallenge());
    EXPECT_TRUE(DataMainGame::isFirstOpen());

    // Progress in the run is what makes the next start a later one; the defaults must then leave
    // level index 1 as it is.
    DataMainGame::SetLevelIndex(1);
    Tavrin::SplashScene::WriteFirstRunDefaults();
    EXPECT_EQ(Tavrin::SplashScene::LoadingDestination(), GameConstants::sceneHome);
    EXPECT_EQ(DataMainGame::levelIndex(), 1) << "a later start writes nothing";
}

TEST_F(ScreensTest, FirstRunWithNoPlayableSeasonGoesHome) {
    // Copies the current configuration and changes one field, so the other settings keep their
    // values.
    Tavrin::RemoteConfig only = Tavrin::RemoteConfig::CONFIG();
    only.minigameActiveById = "9,12";  // one id of each season: none has two
    ASSERT_TRUE(Tavrin::RemoteConfig::Replace(only));
    // With 9 and 12 active, Seasons/Off and Seasons/First have one playable game each and
    // Seasons/Second has none, so no run is started.
    EXPECT_EQ(Tavrin::SplashScene::LoadingDestination(), GameConstants::sceneHome);
    EXPECT_TRUE(DataMainGame::isFirstOpen());
}

TEST_F(ScreensTest, ResumingTheSeasonAfterFreePlayIsASeasonRunAgain) {
    DataMainGame::SetSeason(SeasonAt(1));
    DataMainGame::SetRole(GameModeRole::Player);
    DataMainGame::SetLevelIndex(1);
    DataMainGame::SetIsChallenge(false);  // a free-play round came in between
    auto& item = MakeButton<SeasonSelectionItem>("Season Item");
    item.Construct(*SeasonAt(1), 0);
    // Picking the season already in progress must turn the challenge flag back on without
    // restarting: level index 1 has to survive the click.
    item.Button_OnClick();
    EXPECT_TRUE(DataMainGame::isChallenge()) << "its wins must advance the run";
    EXPECT_EQ(DataMainGame::levelIndex(), 1);
    RunSeconds(3);
    EXPECT_EQ(Active(), "Lobby");
}

TEST_F(ScreensTest, AFinishedGuardRunGoingHomeEndsAsTheNextButtonWould) {
    for (const char* button : {"home", "next"}) {
        // The state is written anew for each button, since the pass before it ends with season,
        // role and level index cleared.
        DataMainGame::SetSeason(SeasonAt(1));  // one guard game
        DataMainGame::SetRole(GameModeRole::Guar);
        DataMainGame::SetIsChallenge(true);
        DataMainGame::SetLevelIndex(1);  // it was won
        DataMainGame::SetCoin(0);
        auto& win = Make<ResultWin>("Win");
        for (int tap = 0; tap < 3; ++tap)  // fast taps pay once
            std::string(button) == "home" ? win.BtnHome_OnClick() : win.ChallengeNextGame();
        // Three taps that each paid would give 24000. No frame runs between them, so the handler
        // itself has to refuse the repeats rather than rely on the scene change.
        EXPECT_EQ(DataMainGame::coin(), 8000) << button;
        EXPECT_EQ(DataMainGame::role(), GameModeRole::Empty) << button;
        EXPECT_EQ(DataMainGame::levelIndex(), 0) << button;
        EXPECT_EQ(DataMainGame::season(), nullptr) << button;
        RunSeconds(3);
        EXPECT_EQ(Active(), "Home") << button;
    }
}

TEST_F(ScreensTest, TheGateNeverIndexesPastTheRunsList) {
    // NextGame is checked here with only SeasonStatic::current set, and it takes its list from
    // that season by role: two games for Player, one for Guar.
    SeasonStatic::current = SeasonAt(1);
    struct Case {
        GameModeRole role;
        int level;
        bool hasGame;
    } cases[] = {{GameModeRole::Player, 0, true},   {GameModeRole::Player, 2, false},
                 {GameModeRole::Player, -3, false}, {GameModeRole::Guar, 0, true},
                 {GameModeRole::Guar, 1, false},    {GameModeRole::Guar, 99, false},
                 {GameModeRole::Empty, 0, false},   {static_cast<GameModeRole>(7), 0, false}};
    // The first index past the end is the telling case: 2 for Player, 1 for Guar. Negative levels
    // and roles without a list must also give null rather than an element.
    for (const Case& c : cases) {
        DataMainGame::SetRole(c.role);
        DataMainGame::SetLevelIndex(c.level);
        EXPECT_EQ(Lobby::NextGame() != nullptr, c.hasGame)
            << "role " << static_cast<int>(c.role) << " at " << c.level;
    }
    // A guard past its list who walks through the gate ends the run and goes home.
    DataMainGame::SetRole(GameModeRole::Guar);
    DataMainGame::SetSeason(SeasonAt(1));
    DataMainGame::SetLevelIndex(1);
    auto& lobby = Make<Lobby>("Lobby");
    lobby._viewGUI = content::kLobbyView;
    lobby.LoadGameScene();
    EXPECT_EQ(DataMainGame::role(), GameModeRole::Empty);
    RunSeconds(3);
    EXPECT_EQ(Active(), "Home");
}

// Seasons/Off is not on the home list, so SeasonAt(1) has place 0 there and SeasonAt(2) place 1. A
// win raises the unlocked count only when the season is the last one unlocked: place 0 with count
// 1 gives 2, but place 0 with count 2 stays at 2.
TEST_F(ScreensTest, FinalWinUnlocksByThePlaceInTheHomeList) {
    struct Case {
        int season, unlockedBefore, unlockedAfter;
    } cases[] = {
        {1, 1, 2},  // the first of the list, though second of all seasons
        {2, 2, 3},  // the second of the list
        {1, 2, 2},  // an earlier season again: paid, nothing unlocked
    };
    for (const Case& c : cases) {
        SeasonStatic::current = SeasonAt(c.season);
        DataMainGame::SetSeason(SeasonAt(c.season));
        DataMainGame::SetRole(GameModeRole::Player);
        // Level index 2 equals the number of player games, which is how the lobby knows that the
        // run is complete.
        DataMainGame::SetLevelIndex(2);  // both games won
        DataMainGame::SetChallengeSeason(c.unlockedBefore);
        DataMainGame::SetCoin(0);
        engine.scenes().LoadScene("Lobby");
        Frames(2);
        // The Lobby is made only after the frames above have carried out the scene change; made
        // sooner, it would belong to the scene being left.
        auto& lobby = engine.world().CreateObject("Lobby").AddComponent<Lobby>();
        lobby._viewGUI = content::kLobbyView;
        lobby._prepareTime = 2;
        // Long enough for the prepare time, the win and the return home, which happen here without
        // a button press.
        RunSeconds(9);
        EXPECT_EQ(DataMainGame::challengeSeason(), c.unlockedAfter) << "season " << c.season;
        EXPECT_EQ(DataMainGame::coin(), 8000) << "season " << c.season;
        EXPECT_EQ(DataMainGame::role(), GameModeRole::Empty);
        EXPECT_EQ(DataMainGame::season(), nullptr);
        EXPECT_EQ(Active(), "Home") << "season " << c.season;
    }
}

// The stored value indexes the full list of three seasons, so 0 to 2 are valid and 3 is the first
// one past it. A value out of range keeps the season already set but still marks the run as a
// challenge.
TEST_F(ScreensTest, DamagedChallengeSeasonLeavesTheRunAlone) {
    auto& manager = Make<MainManager>("Manager");
    DataMainGame::SetSeason(SeasonAt(2));
    for (int at : {-1, 3, 1000}) {
        DataMainGame::SetCurSeason(at);
        manager.PlayChallenge();
        EXPECT_EQ(DataMainGame::season(), SeasonAt(2)) << at;
        EXPECT_TRUE(DataMainGame::isChallenge());
    }
    // A valid value does switch. It counts in the full list, not the home list, where place 1
    // would be SeasonAt(2).
    DataMainGame::SetCurSeason(1);
    manager.PlayChallenge();
    EXPECT_EQ(DataMainGame::season(), SeasonAt(1));
}

TEST_F(ScreensTest, FreePlayNextLevelPaysOnceHoweverFastTheTaps) {
    DataMainGame::SetIsChallenge(false);
    DataMainGame::SetCoin(50);
    auto& win = Make<ResultWin>("Win");
    for (int tap = 0; tap < 4; ++tap) win.MinigameNextLevel();
    win.BtnAds_OnClick();  // the other ways out are closed too
    win.BtnHome_OnClick();
    // One payment of 100 on top of the 50; four would give 450. The first tap closes the other
    // exits as well, so neither the ads nor the home button adds anything.
    EXPECT_EQ(DataMainGame::coin(), 150);
}

TEST_F(ScreensTest, RewardMeterBandsBelongToTheInnerBandAtTheirBounds) {
    // The bands are symmetric about 0, and a bound counts for the higher multiplier: 50 gives 6
    // and 51 gives 4, -140 gives 4 and -141 gives 2.
    const std::pair<float, int> cases[] = {{-220, 2}, {-141, 2}, {-140, 4}, {-51, 4},
                                           {-50, 6},  {-30, 6},  {0, 6},    {50, 6},
                                           {51, 4},   {140, 4},  {145, 2},  {220, 2}};
    for (auto [x, band] : cases) EXPECT_EQ(ResultWin::MultiplyFor(x), band) << "x " << x;
}

TEST_F(ScreensTest, ShopChargesOnceForASkinAndRefusesShortBalances) {
    auto& shop = Make<Shop>("Shop");
    CharacterSkinConfig& knight = *FactoryCharacter::skins()[1];
    // CoinUnlock acts on the selected skin, so the selection has to come first.
    shop.OnSkinSelected(knight);
    DataMainGame::SetCoin(9999);
    shop.CoinUnlock();
    EXPECT_EQ(DataMainGame::coin(), 9999);
    EXPECT_FALSE(knight.data().isUnlocked());

    // Enough for two purchases at 10000: after the first, the remaining 15000 would still cover
    // another, so only the skin's unlocked state can stop the later taps. The purchase also makes
    // the skin the current one.
    DataMainGame::SetCoin(25000);
    for (int tap = 0; tap < 3; ++tap) shop.CoinUnlock();
    EXPECT_EQ(DataMainGame::coin(), 15000) << "one skin, one price";
    EXPECT_TRUE(knight.data().isUnlocked());
    EXPECT_EQ(DataCharacterSkin::current(), "Knight");
}

TEST_F(ScreensTest, RatingShowsAtMostTwiceAndNeverAfterAGoodRating) {
    EXPECT_TRUE(RatingHelper::CanShow());
    RatingHelper::Show();
    RunSeconds(1);
    EXPECT_EQ(DataMaster::ratingShowCount(), 1);
    auto* rating = engine.world().FindObjectOfType<Rating>();
    ASSERT_NE(rating, nullptr) << "the prompt opened";
    // A bad rating uses up a showing but does not end the prompts: the next Show still counts.
    rating->BtnRateBad_OnClick();
    RunSeconds(1);
    // Two calls in a row raise the count from 1 to 2, not 3, because the limit is checked on each
    // call.
    RatingHelper::Show();
    RatingHelper::Show();
    EXPECT_EQ(DataMaster::ratingShowCount(), 2);
    EXPECT_FALSE(RatingHelper::CanShow());

    // With the count back at 0, the done flag alone must hold the prompt back.
    DataMaster::SetRatingShowCount(0);
    DataMaster::SetRatingDone(true);
    EXPECT_FALSE(RatingHelper::CanShow());
}

TEST_F(ScreensTest, SettingsTogglesStoreOnAsOneAndOffAsZero) {
    auto& music = MakeButton<SettingsToggle>("Music");
    music._type = SettingsToggle::Type::Music;
    auto& vibration = MakeButton<SettingsToggle>("Vibration");
    vibration._type = SettingsToggle::Type::Vibration;
    // Any volume above zero that is stored, such as 0.4, reads as on. Switching off and on again
    // gives 1; the earlier 0.4 is not restored.
    DataSettings::musicVolume().SetValue(0.4f);
    EXPECT_TRUE(music.isOn());
    music.Button_OnClick();
    EXPECT_EQ(DataSettings::musicVolume().value(), 0);
    music.Button_OnClick();
    EXPECT_EQ(DataSettings::musicVolume().value(), 1);
    // Vibration is on until changed, so a single click turns it off.
    vibration.Button_OnClick();
    EXPECT_FALSE(DataSettings::vibration().value());
}

}  // namespace
}  // namespace Game
