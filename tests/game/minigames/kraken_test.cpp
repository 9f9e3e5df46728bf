// The final fight in its real scene, headless: every NPC's death counts once whatever kills it
// (a blow, a fall off the stage, or anything else), the last one starts the winner's pose and
// the win screen two seconds later, a death in that pose loses instead, and the booster and the
// weapons come in when the Part of the round says. The tests act on the contestants directly;
// the bots in tests/play play it by touch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/game_session.h"
#include "content/minigames/kraken/kraken_scene.h"
#include "content/minigames/kraken/kraken_set.h"
#include "content/shell/shell_views.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/kraken/kraken_ai_manager.h"
#include "game/minigames/kraken/kraken_gameplay.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec3;

class KrakenRound : public testing::RoundTest {
protected:
    KrakenRound() {
        StartGame(11);
        eng().scenes().LoadSceneAsync(content::kKrakenScene);
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<Kraken_Gameplay>().front();
        master = &gameplay->master();
        master->_boosterType = BoosterType::Null;  // no offer holding the clock
        manager = gameplay->gameObject().GetComponent<Kraken_AI_Manager>();
        character = Player::Instance()->character();
    }

    Character& Npc(size_t i) { return manager->_ai.at(i)->character(); }
    // The NPCs are held where they stand, so that they neither fight nor wander off.
    void HoldEveryNpc() {
        for (const engine::Ref<AI>& ai : manager->_ai) ai->SetEnabled(false);
    }
    void KillAllBut(size_t spared) {
        for (size_t i = 0; i < manager->_ai.size(); ++i)
            if (i != spared) Npc(i).Kill();
    }

    Kraken_Gameplay* gameplay = nullptr;
    Kraken_Master* master = nullptr;
    Kraken_AI_Manager* manager = nullptr;
    Character* character = nullptr;
};

TEST_F(KrakenRound, EveryNpcDeathCountsOnceWhateverItsCauseAndTheLastOneWins) {
    DataMainGame::SetIsChallenge(false);
    ASSERT_EQ(manager->_ai.size(), static_cast<size_t>(content::kraken::kContestants));
    EXPECT_EQ(gameplay->count, content::kraken::kContestants);
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    HoldEveryNpc();

    // One pushed through the bumpers: it falls to the sea and dies there, with no blow.
    Character& pushed = Npc(0);
    pushed.SetPositionAndRotation(Vec3(0, 0.2f, content::kraken::kFenceRadius + 1.5f),
                                  engine::kIdentity);
    ASSERT_TRUE(RunUntil([&] { return pushed.isDead(); }, 6)) << "the fall kills";
    EXPECT_EQ(gameplay->count, content::kraken::kContestants - 1);

    // Killed twice: still one death.
    Npc(1).Kill();
    Npc(1).Kill();
    EXPECT_EQ(gameplay->count, content::kraken::kContestants - 2);

    // Struck down, and struck again once down: its death is told on the bus, and counted once.
    auto* struck = Npc(2).gameObject().GetComponent<Kraken_AI>();
    ASSERT_NE(struck, nullptr);
    int told = 0;
    DIderazodu::StaticBus<Event_Kraken_Kill_AI>::Subscribe(
        DIderazodu::Delegate<Event_Kraken_Kill_AI*>::Lambda(
            this, 1, [&](Event_Kraken_Kill_AI*) { ++told; }));
    struck->TakeDamage(struck->curHp);
    struck->TakeDamage(1);
    DIderazodu::StaticBus<Event_Kraken_Kill_AI>::Unsubscribe(
        DIderazodu::Delegate<Event_Kraken_Kill_AI*>::Lambda(this, 1, {}));
    EXPECT_TRUE(Npc(2).isDead());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(gameplay->count, content::kraken::kContestants - 3);

    KillAllBut(9);
    EXPECT_EQ(gameplay->count, 1);
    EXPECT_FALSE(gameplay->winning()) << "the ninth death does not win";
    Npc(9).Kill();
    EXPECT_EQ(gameplay->count, 0);
    EXPECT_TRUE(gameplay->winning());

    // The winner's pose holds the result for two seconds; then the win, raised once.
    Run(Kraken_Gameplay::kWinPose - 0.2);
    EXPECT_FALSE(master->isFinished());
    ASSERT_TRUE(RunUntil([&] { return master->isFinished(); }, 0.5));
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    Run(3);
    EXPECT_EQ(DataKraken::level(), 1);
    EXPECT_EQ(master->gui(), nullptr) << "the HUD closed for the win screen";
}

TEST_F(KrakenRound, ADeathDuringTheWinnersPoseLosesTheRound) {
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetLevelIndex(6);
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    HoldEveryNpc();
    KillAllBut(manager->_ai.size());
    ASSERT_TRUE(gameplay->winning());
    Run(1);
    character->Kill();
    Run(4);
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    EXPECT_EQ(DataMainGame::levelIndex(), 6) << "no step up the season";
    EXPECT_EQ(DataKraken::level(), 0);
}

TEST_F(KrakenRound, ASeasonWinStepsTheRunOnAndLeavesTheLevel) {
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetLevelIndex(6);
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    HoldEveryNpc();
    KillAllBut(manager->_ai.size());
    ASSERT_TRUE(RunUntil([&] { return master->isFinished(); }, 3));
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    EXPECT_EQ(DataMainGame::levelIndex(), 7);
    EXPECT_EQ(DataKraken::level(), 0);
}

TEST_F(KrakenRound, FreePlayLabelsTheLevelAndTheStartLineSaysSurvive) {
    DataMainGame::SetIsChallenge(false);
    ASSERT_TRUE(RunUntil([&] { return master->gui() != nullptr; }, 2));
    ASSERT_NE(master->gui()->level(), nullptr);
    EXPECT_EQ(master->gui()->level()->_text, "Level  1");
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    EXPECT_EQ(master->gui()->message(), " Survive !!!");
}

TEST_F(KrakenRound, TheWeaponsAppearOnlyWhenTheFightBegins) {
    ASSERT_EQ(gameplay->_weapons.size(), content::kraken::WeaponPoints().size());
    ASSERT_TRUE(RunUntil([&] { return master->gui() != nullptr; }, 2));
    for (const engine::Ref<LightOff_WeaponSpawn>& spawn : gameplay->_weapons)
        EXPECT_FALSE(spawn->gameObject().activeSelf()) << "hidden through the count";
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    eng().Frame();
    for (const engine::Ref<LightOff_WeaponSpawn>& spawn : gameplay->_weapons) {
        EXPECT_TRUE(spawn->gameObject().activeSelf());
        EXPECT_TRUE(spawn->curWeapon) << "each shows a weapon";
    }
    EXPECT_TRUE(master->gui()->booster()->activeSelf()) << "no booster taken: the button shows";
}

TEST_F(KrakenRound, ABoosterKeepsTheButtonHiddenAndTheWeaponsStrikeHarder) {
    auto* fighter = character->gameObject().GetComponent<Kraken_Player>();
    ASSERT_NE(fighter, nullptr);
    ASSERT_TRUE(RunUntil([&] { return master->gui() != nullptr; }, 2));
    BoosterConfig strength;
    strength._type = BoosterType::Strength;
    DIderazodu::StaticBus<Event_Booster>::Post(Event_Booster(&strength, true));  // at the offer
    EXPECT_TRUE(gameplay->boosted);
    EXPECT_FLOAT_EQ(fighter->damageMulti, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return gameplay->fighting(); }, 10));
    EXPECT_FALSE(master->gui()->booster()->activeSelf());
    fighter->SetAnimator(content::kraken::kSpear, Weapon::Stab, 5, 3.6f, 70, 0.6f, {});
    EXPECT_EQ(fighter->dmg, 7) << "5 x 1.5, truncated";
}

}  // namespace
}  // namespace Game
