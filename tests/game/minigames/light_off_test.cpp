// The fight in the dark in its real scene, headless: the blackouts and the room's two moods, who
// hunts the player, the booster's stronger blows, and the finish: the win after the clock with
// its pose, and a death during the finish that loses instead. The player is given a great many
// hit points where a test needs it alive; the bots in tests/play fight the round by touch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/game_session.h"
#include "content/minigames/light_off/light_off_scene.h"
#include "content/minigames/light_off/light_off_set.h"
#include "content/minigames/melee/melee_weapons.h"
#include "content/shell/shell_views.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/light_off/light_off_ai_manager.h"
#include "game/minigames/light_off/light_off_gameplay.h"
#include "game/minigames/light_off/light_off_room_mood.h"
#include "game/minigames/melee/light_off_ai.h"
#include "game/minigames/melee/light_off_player.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

// Every test calls Open first. The setup is there and not in a constructor because the choice
// between a season run and free play has to be made before the scene loads. The win event is noted
// in wonAt, which stays -1 until it comes.
class LightOffRound : public testing::RoundTest {
protected:
    void Open(bool seasonRun = false) {
        StartGame(5);
        DataMainGame::SetIsChallenge(seasonRun);
        DataMainGame::SetLevelIndex(2);
        eng().scenes().LoadSceneAsync(content::kLightOffScene);
        // Gives the scene up to ten frames to appear and stops at the first one in which the round
        // is found.
        for (int i = 0; i < 10 && !gameplay; ++i) {
            eng().Frame();
            if (auto found = eng().world().FindObjectsOfType<LightOff_Gameplay>(); !found.empty())
                gameplay = found.front();
        }
        ASSERT_NE(gameplay, nullptr);
        gameplay->master()._boosterType = BoosterType::Null;  // no offer holding the clock
        fighter = gameplay->_player.Get();
        ASSERT_NE(fighter, nullptr);
        // The pair (this, 1) identifies the subscription, which is why the destructor can remove
        // it with an empty function in place of this one.
        DIderazodu::StaticBus<Event_LightOff_Win>::Subscribe(
            DIderazodu::Delegate<Event_LightOff_Win*>::Lambda(
                this, 1, [this](Event_LightOff_Win*) { wonAt = Now(); }));
    }
    ~LightOffRound() override {
        // The bus is static and outlives the fixture, while the handler writes to a member through
        // this. Left subscribed, it would be called on a destroyed object by a later test's win.
        DIderazodu::StaticBus<Event_LightOff_Win>::Unsubscribe(
            DIderazodu::Delegate<Event_LightOff_Win*>::Lambda(this, 1, {}));
    }

    // Both values are raised together, so that current health does not exceed the full amount.
    void Unbreakable() { fighter->hp = fighter->curHp = 100000; }
    Character& character() { return *Player::Instance()->character(); }
    bool Dark() { return gameplay->isDark(); }

    LightOff_Gameplay* gameplay = nullptr;
    LightOff_Player* fighter = nullptr;
    double wonAt = -1;
};

TEST_F(LightOffRound, TheRoomIsDarkFiveSecondsInEveryTwelveFromTheStartOfPlay) {
    Open();
    // The other fighters are not held back, so the player needs the extra health to last the
    // thirty seconds measured below.
    Unbreakable();
    auto& mood = *eng().world().FindObjectsOfType<LightOff_RoomMood>().front();
    engine::Environment& env = eng().Module<engine::Renderer>().environment();
    EXPECT_FALSE(gameplay->_weaponBase->activeSelf()) << "no weapons before play";
    ASSERT_TRUE(RunUntil([&] { return gameplay->isPlaying(); }, 10));
    const double start = Now();
    EXPECT_TRUE(gameplay->_weaponBase->activeSelf());
    struct Switch {
        bool dark;
        double at;
    };
    // The list opens with the state at the start of play and gains an entry only when the state
    // changes, so its length counts the changes as well.
    std::vector<Switch> switches{{Dark(), 0}};
    while (Now() < start + 30) {
        eng().Frame();
        if (Dark() != switches.back().dark) switches.push_back({Dark(), Now() - start});
        // The mood may lag behind the blackout while the light flickers, so the ambient colour is
        // checked only in frames where both say dark.
        if (Dark() && mood.dark()) {
            ASSERT_EQ(env.ambientSky, mood._dark.ambientSky) << "the dark mood while dark";
        }
    }
    // One cycle is 5 s dark and 7 s lit: dark at 0, lit at 5, dark again at 12. Thirty seconds
    // hold six entries, the last at 29; the next would come at 36.
    const std::vector<Switch> expected = {{true, 0},   {false, 5}, {true, 12},
                                          {false, 17}, {true, 24}, {false, 29}};
    ASSERT_EQ(switches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(switches[i].dark, expected[i].dark) << "switch " << i;
        // The tolerance is one and a half frames at 60 frames a second, or 0.025 s.
        EXPECT_NEAR(switches[i].at, expected[i].at, 1.5 / 60) << "switch " << i;
    }
    // This brings the time to about 31 s, well inside the lit stretch that lasts until 36.
    Run(1);  // the light's flicker is over
    EXPECT_FALSE(mood.dark());
    EXPECT_EQ(env.ambientSky, mood._lit.ambientSky);
}

TEST_F(LightOffRound, EveryThirdFighterHuntsThePlayer) {
    Open();
    auto& npcs = *eng().world().FindObjectsOfType<LightOff_AI_Manager>().front();
    ASSERT_EQ(npcs._ai.size(), static_cast<size_t>(content::light_off::kContestants));
    for (size_t i = 0; i < npcs._ai.size(); ++i) {
        auto* ai = npcs._ai[i]->character().gameObject().GetComponent<LightOff_AI>();
        ASSERT_NE(ai, nullptr);
        // Fighters 0, 3, 6 and so on hunt the player; 1, 2, 4 and 5 do not.
        EXPECT_EQ(ai->isTarget(), i % 3 == 0) << "fighter " << i;
        EXPECT_EQ(ai->curHp, LightOff_AI::kHp);
    }
}

TEST_F(LightOffRound, ABoosterMakesThePlayersBlowsHalfAsStrongAgain) {
    Open();
    Event_Booster booster(nullptr, true);
    DIderazodu::StaticBus<Event_Booster>::Post(&booster);
    ASSERT_TRUE(RunUntil([&] { return gameplay->isPlaying(); }, 10));
    ASSERT_TRUE(gameplay->master().gui()->booster());
    EXPECT_FALSE(gameplay->master().gui()->booster()->activeSelf())
        << "taken at the start: no booster buttons in play";
    EXPECT_FLOAT_EQ(fighter->damageMulti, 1.5f);
    // The sword's 3 is 4 with the booster; a further booster multiplies the blow again.
    const content::melee::WeaponStats& sword = content::melee::WeaponTable()[0];
    fighter->SetAnimator(nullptr, 0, sword.type, sword.damage, sword.radius, sword.angle,
                         sword.speed, {});
    // 3 x 1.5 is 4.5, and the whole-number damage keeps 4.
    EXPECT_EQ(fighter->dmg, 4);
    DIderazodu::StaticBus<Event_Booster>::Post(&booster);
    // The blow in hand is raised at once, without taking up the weapon again: 4 x 1.5 is 6.
    EXPECT_EQ(fighter->dmg, 6);
    fighter->SetAnimator(nullptr, 0, sword.type, sword.damage, sword.radius, sword.angle,
                         sword.speed, {});
    // So the second booster did not build up in the multiplier: at 2.25 the sword would give 6.75,
    // cut to 6.
    EXPECT_EQ(fighter->dmg, 4) << "the next weapon counts from its own damage again";
}

TEST_F(LightOffRound, SurvivingTheClockWinsAfterTheFinishPoseAndAdvancesTheSeason) {
    Open(/*seasonRun=*/true);
    Unbreakable();
    // The limit covers the whole round, from the count before play to the end of the clock.
    ASSERT_TRUE(RunUntil([&] { return gameplay->isTimeUp(); }, 80));
    const double finish = Now();
    EXPECT_EQ(gameplay->master().outcome(), RoundOutcome::None) << "not won before the pose";
    EXPECT_FALSE(character().motor()->enabled()) << "frozen facing the end camera";
    // The extra 0.05 s is three frames at 60 a second, enough to be past the end of the freeze.
    Run(LightOff_Gameplay::kFinishFreeze + 0.05);
    EXPECT_EQ(character().gameObject().layer(), Character::kLayerDead)
        << "the win pose is out of the fight";
    EXPECT_FALSE(Dark());
    EXPECT_FALSE(gameplay->blackoutsRunning());
    ASSERT_TRUE(RunUntil([&] { return wonAt >= 0; }, 5));
    // Freeze and pose follow one another, so the win comes after the sum of the two, measured from
    // the end of the clock.
    EXPECT_NEAR(wonAt - finish, LightOff_Gameplay::kFinishFreeze + LightOff_Gameplay::kWinPose,
                1.5 / 60);
    EXPECT_EQ(gameplay->master().outcome(), RoundOutcome::Win);
    // Open set the index to 2, and the season win moves it on by one.
    EXPECT_EQ(DataMainGame::levelIndex(), 3);
    Run(5);
    EXPECT_FALSE(Dark()) << "the light stays on after the round";
}

TEST_F(LightOffRound, ADeathDuringTheFinishLosesTheRound) {
    Open(/*seasonRun=*/true);
    Unbreakable();
    ASSERT_TRUE(RunUntil([&] { return gameplay->isTimeUp(); }, 80));
    // A moment into the finish: the clock has run out, but the win has not been given.
    Run(0.2);
    // Undoes the great store of health, so that a blow of one point kills through the usual damage
    // path.
    fighter->curHp = 1;
    fighter->TakeDamage(1);
    ASSERT_TRUE(character().isDead());
    Run(4);
    EXPECT_EQ(gameplay->master().outcome(), RoundOutcome::Lose);
    EXPECT_LT(wonAt, 0) << "no win after the death";
    // The season stays at the index Open gave it.
    EXPECT_EQ(DataMainGame::levelIndex(), 2);
    EXPECT_FALSE(Dark());
}

}  // namespace
}  // namespace Game
