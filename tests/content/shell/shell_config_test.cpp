/*
 * Registers the shell's configuration, loads a bare scene and reads the result back through the
 * factories, asset paths and instantiated templates. Which mini-games are listed depends on the
 * scenes registered with the engine, so the tests choose them by name through one of two fixture
 * helpers. The later tests go past the data: they push a toast, start a booster's countdown and
 * play the announcements through in engine time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/catalogue.h"
#include "content/shell/announcements.h"
#include "content/shell/boosters.h"
#include "content/shell/mini_games.h"
#include "content/shell/shell_sounds.h"
#include "engine/async/scheduler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shell/boosters/booster_button.h"
#include "game/shell/boosters/booster_pop_up.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/config/factory_mini_game.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/ui/announcement.h"
#include "game/shell/ui/ui_notification_text.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using namespace Game;
using content::shell::MiniGameEntries;

class ShellConfig : public Game::testing::ShellTest {
protected:
    // The catalogue with the scenes of the given mini-games, as if they were built, on a bare
    // scene of its own.
    void Catalogue(std::initializer_list<const char*> built) {
        content::RegisterCatalogue(engine);
        // An empty scene is enough: being registered under the mini-game's scene name is what
        // makes a game count as built.
        for (const char* game : built)
            engine.scenes().Register(content::shell::MiniGameScene(game), [](engine::Scene&) {});
        // Register is evaluated first and its result is what LoadSceneNow loads. The mini-game
        // scenes themselves stay unloaded.
        engine.scenes().LoadSceneNow(engine.scenes().Register("Bare", [](engine::Scene&) {}));
    }
    // Only the shell's configuration, with the scenes of the given mini-games: what is listed
    // then depends on nothing else the catalogue holds.
    void ShellOnly(std::initializer_list<const char*> built) {
        content::shell::RegisterShellConfig(engine);
        // The scenes are registered after the configuration and are still listed, so the list is
        // not settled by the call above.
        for (const char* game : built)
            engine.scenes().Register(content::shell::MiniGameScene(game), [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(engine.scenes().Register("Bare", [](engine::Scene&) {}));
    }
    static std::vector<int> Ids(const std::vector<engine::Ref<MiniGameConfig>>& games) {
        return SeasonConfig::Ids(games);
    }
};

TEST_F(ShellConfig, EveryMiniGameHasADistinctIdAndItsSeason) {
    // Indexed by id. Ids start at 1, so slot 0 is filler and the 21 games need 22 slots: ids 1 to
    // 7 are season 1, 8 to 13 season 2, 14 to 17 season 3 and 18 to 21 season 4.
    const int seasonOf[] = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    // Fatal, unlike the checks in the loop, because the table above covers no id past 21.
    ASSERT_EQ(MiniGameEntries().size(), 21u);
    for (size_t i = 0; i < MiniGameEntries().size(); ++i) {
        const auto& e = MiniGameEntries()[i];
        SCOPED_TRACE(e.game);
        EXPECT_EQ(e.id, static_cast<int>(i) + 1);
        EXPECT_EQ(e.season, seasonOf[e.id]);
    }
}

TEST_F(ShellConfig, OnlyMiniGamesWhoseScenesAreBuiltAreListedAndActive) {
    ShellOnly({"Kraken", "Dalgona", "Drop"});
    // Kraken was registered first, yet the result runs 2, 7, 9: the order is that of the ids, not
    // of registration.
    EXPECT_EQ(Ids(FactoryMiniGame::configs()), (std::vector<int>{2, 7, 9}));
    EXPECT_EQ(FactoryMiniGame::easyObby()->id(), 2);
    const MiniGameConfig& dalgona = *FactoryMiniGame::configs().front();
    EXPECT_EQ(dalgona.sceneName(), "MiniGame_Dalgona");
    EXPECT_EQ(dalgona.type(), MiniGameType::Dalgona);
    EXPECT_FALSE(dalgona.title().empty());

    ASSERT_EQ(FactorySeason::seasonConfigs().size(), 1u);
    const SeasonConfig& one = *FactorySeason::seasonConfigs().front();
    EXPECT_EQ(one.id(), 1);
    // Game 9 belongs to season 2, so it is in the full list but not in this season.
    EXPECT_EQ(Ids(one.miniGames()), (std::vector<int>{2, 7}));  // in play order
    EXPECT_TRUE(one.roleGuarMinigames().empty());

    // The active ids are joined with commas and no spaces, in the same order as the configs.
    EXPECT_EQ(content::shell::LocalRemoteValues(engine.scenes()),
              (std::map<std::string, std::string>{{"minigameActiveById", "2,7,9"}}));
}

TEST_F(ShellConfig, WithNoMiniGameBuiltTheSeasonIsEmptyAndNothingIsActive) {
    ShellOnly({});
    EXPECT_TRUE(FactoryMiniGame::configs().empty());
    EXPECT_EQ(FactoryMiniGame::easyObby(), nullptr);
    EXPECT_TRUE(FactorySeason::seasonConfigs().front()->miniGames().empty());
    // at() throws on a missing key, so this also holds the entry to being present when no game is
    // listed.
    EXPECT_EQ(content::shell::LocalRemoteValues(engine.scenes()).at("minigameActiveById"), "");
}

TEST_F(ShellConfig, EverySharedSoundIsThereAndSilentAtBothEnds) {
    Catalogue({});
    const DIderazodu::AudioConfig* sounds[] = {
        FactoryAudio::sfxUIButtonClick(), FactoryAudio::sfxCountdown(),
        FactoryAudio::sfxWinMinigame(),   FactoryAudio::sfxLoseMinigame(),
        FactoryAudio::sfxWinChallenge(),  FactoryAudio::sfxGun(),
        FactoryAudio::sfxSlash(),         FactoryAudio::sfxVoice()};
    for (const auto* sound : sounds) {
        ASSERT_NE(sound, nullptr);
        // Fatal, as the clip is dereferenced on the next line.
        ASSERT_TRUE(sound->clip());
        const engine::AudioClip& clip = *sound->clip();
        SCOPED_TRACE(clip.name());
        float peak = 0;
        // Takes the largest absolute sample of the whole clip, so a swing below zero counts as
        // much as one above.
        for (int i = 0; i < clip.frames(); ++i) peak = std::max(peak, std::abs(clip.Sample(i)));
        // A clip that begins or ends away from zero would jump there in one sample, which is heard
        // as a click.
        EXPECT_EQ(clip.Sample(0), 0);
        EXPECT_EQ(clip.Sample(clip.frames() - 1), 0);
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 1);
        EXPECT_LT(clip.length(), 2);  // seconds: the longest is the win jingle
    }
}

TEST_F(ShellConfig, TheToastShowsItsTextAndLetsTouchesThrough) {
    Catalogue({});
    UINotificationText::Push("Not enough coin");
    auto toasts = world().FindObjectsOfType<UINotificationText>(true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front()->_txtMain->_text, "Not enough coin");
    const auto* group = toasts.front()->gameObject().GetComponent<engine::CanvasGroup>();
    // A group that blocked raycasts would swallow touches meant for the buttons beneath the toast.
    EXPECT_FALSE(group->_blocksRaycasts);
    Frames(30);
    EXPECT_FLOAT_EQ(group->_alpha, 1);
}

TEST_F(ShellConfig, TheSharedViewsAreThereAndEveryBoosterHasItsConfigAndButton) {
    Catalogue({});
    for (const std::string& view : {FactoryPrefab::booster(), FactoryPrefab::adsBreakPopup()}) {
        SCOPED_TRACE(view);
        EXPECT_NE(assets().LoadTemplate(view), nullptr);
    }
    // These two are compared as paths, while the two views above are also loaded as templates.
    EXPECT_EQ(FactoryPrefab::networkView(), "Views/NoInternet");
    EXPECT_EQ(FactoryPrefab::ratingView(), "Views/Rating");
    EXPECT_NE(FactoryPrefab::uiNotificationText(), nullptr);

    for (BoosterType type : {BoosterType::JetPack, BoosterType::Shoes, BoosterType::Speed,
                             BoosterType::Strength, BoosterType::Hint, BoosterType::Shield}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto* config = assets().Load<BoosterConfig>(content::shell::BoosterConfigPath(type));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->type(), type);
        EXPECT_GT(config->duration(), 0);
        EXPECT_FALSE(config->boosterName().empty());
        const engine::Template* t = assets().LoadTemplate(content::shell::BoosterButtonPath(type));
        ASSERT_NE(t, nullptr);
        auto* button = engine::Instantiate(*t).GetComponent<BoosterButton>();
        ASSERT_NE(button, nullptr);
        // Compares addresses: the button must hold the very config that loading by path returns,
        // not an equal copy.
        EXPECT_EQ(button->_config.Get(), config);
        // The countdown starts with the reward, as the screens bind it.
        button->eventRewarded.Raise();
        // No frame runs between the reward and this check, so the countdown has to start inside
        // the event itself.
        EXPECT_TRUE(button->countdown().isActive());
    }
    const engine::Template* popup = assets().LoadTemplate(content::shell::kBoosterPopUp);
    ASSERT_NE(popup, nullptr);
    engine::GameObject& copy = engine::Instantiate(*popup);
    EXPECT_NE(copy.GetComponent<BoosterPopUp>(), nullptr);
    // The panel is looked up by position, so another child placed before it would break this.
    EXPECT_EQ(copy.transform().GetChild(0).gameObject().name(), "Panel");  // what shrinks away
}

TEST_F(ShellConfig, TheShopListsTheTwelveFiguresAndTheGuardTheTwoTinSoldiers) {
    Catalogue({});
    ASSERT_EQ(FactoryCharacter::skins().size(), 12u);
    ASSERT_EQ(FactoryCharacter::roleGuarSkins().size(), 2u);
    std::set<std::string, std::less<>> names;
    for (const auto* list : {&FactoryCharacter::skins(), &FactoryCharacter::roleGuarSkins()})
        for (const auto& skin : *list) {
            ASSERT_TRUE(skin);
            SCOPED_TRACE(skin->name());
            names.emplace(skin->name());
            EXPECT_NE(assets().LoadTemplate(skin->model()), nullptr);
            EXPECT_GT(skin->thumbnail().size.x, 0);
            EXPECT_GT(skin->avatar().size.x, 0);
        }
    // The set drops duplicates: 12 shop skins and 2 guard skins make 14, and one shared name would
    // leave 13.
    EXPECT_EQ(names.size(), 14u) << "every skin has a name of its own";
}

// Has no behaviour of its own. StartRoutine needs a component to run the coroutine on, and this is
// it.
struct Host : engine::Component {};

// Sets the flag after the awaited countdown has returned, which lets a plain test body see that it
// ended. The coroutine keeps copies of the two pointers, so what they point at must live until it
// finishes.
engine::Task<> CountDown(Announcement_Coundown* countdown, bool* done) {
    co_await countdown->Countdown();
    *done = true;
}

TEST_F(ShellConfig, TheMessageLineAndTheCountdownShowTheirTextAndGoAway) {
    Catalogue({});
    auto& announcement =
        *engine::Instantiate(*assets().LoadTemplate(content::shell::kAnnouncementTemplate))
             .GetComponent<Announcement>();
    Frames(1);
    // The template puts itself away within its first frame. The push below therefore has to bring
    // an inactive object back.
    EXPECT_FALSE(announcement.gameObject().activeSelf());
    announcement.PushMesseage("Move to the gate to reach the next game !!!");
    EXPECT_EQ(announcement._txtMain->_text, "Move to the gate to reach the next game !!!");
    RunSeconds(4.5);
    EXPECT_FALSE(announcement.gameObject().activeSelf());

    auto& countdown =
        *engine::Instantiate(*assets().LoadTemplate(content::shell::kCountdownTemplate))
             .GetComponent<Announcement_Coundown>();
    Host& host = world().CreateObject("host").AddComponent<Host>();
    bool done = false;
    engine::StartRoutine(host, CountDown(&countdown, &done));
    // Times add up from the start of the routine: "3" at 0.5 s, "GO!" at 0.5 + 2.6 = 3.1 s, and
    // finished by 3.6 s. That leaves about a second for each number.
    RunSeconds(0.5);
    EXPECT_EQ(countdown._txtCountdown->_text, "3");
    EXPECT_NEAR(countdown._txtCountdown->transform().localScale().x, 1, 0.05f);  // landed
    RunSeconds(2.6);
    EXPECT_EQ(countdown._txtCountdown->_text, "GO!");
    RunSeconds(0.5);
    EXPECT_TRUE(done);
}

TEST_F(ShellConfig, TheBuiltRedLightGameOpensSeasonOneAndFreePlay) {
    // No scene is named here, so game 1 can be listed only because the catalogue registers its
    // scene itself.
    Catalogue({});
    const auto season = Ids(FactorySeason::seasonConfigs().front()->miniGames());
    ASSERT_FALSE(season.empty());
    EXPECT_EQ(season.front(), 1);
    EXPECT_EQ(Ids(FactoryMiniGame::configs()).front(), 1);
    EXPECT_EQ(FactoryMiniGame::configs().front()->sceneName(), "MiniGame_RedLightGreenLight");
}

}  // namespace
