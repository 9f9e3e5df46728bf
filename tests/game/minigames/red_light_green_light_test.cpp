// The red-light round in its real scene, headless: the light cycle, the movement check after the
// start line, the goal, the time-out that closes it, and the NPCs' red lights. The tests move the
// player's contestant directly; the bots in tests/play play it by touch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/game_session.h"
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/red_light_green_light/red_light_green_light_set.h"
#include "content/shell/shell_views.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gameplay.h"
#include "game/minigames/red_light_green_light/rlgl_ai.h"
#include "game/minigames/red_light_green_light/rlgl_ai_manager.h"
#include "game/minigames/red_light_green_light/rlgl_player.h"
#include "game/shell/data/data_main_game.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec3;
namespace rlgl = content::rlgl;

// The pointers below are looked up once in the constructor and belong to the session's world, so
// they hold only while the session lives. The bus is static, so the subscriptions made here must
// be taken back with the fixture.
class RedLightRound : public testing::RoundTest {
protected:
    RedLightRound() {
        StartGame(7);
        eng().scenes().LoadSceneAsync(content::kRedLightGreenLightScene);
        eng().Frame();
        // The lookup waits for the frame after the asynchronous load; front() takes for granted
        // that the scene holds a gameplay object.
        gameplay = eng().world().FindObjectsOfType<RedLightGreenLight_Gameplay>().front();
        master = &gameplay->master();
        master->_boosterType = BoosterType::Null;  // no offer holding the clock
        character = Player::Instance()->character();
        rules = gameplay->_player.Get();
        Subscribe();
    }
    // Runs before the base class releases the session, and keeps the static bus from calling
    // lambdas whose captured fixture is gone.
    ~RedLightRound() override { Unsubscribe(); }

    // Puts the player at a point at once, as a motor teleport would.
    void Place(Vec3 at) {
        // Each call costs two frames, a thirtieth of a game second, which the tests below count
        // against the lights and the clock.
        character->SetPositionAndRotation(at, engine::kIdentity);
        eng().Frame();
        eng().Frame();
    }
    // Walks the player through a line, in and out again.
    void Cross(float z) {
        // Stops 1.5 short of the line, on it and 1.5 past it: six frames, a tenth of a second in
        // all.
        Place(Vec3(0, 0, z - 1.5f));
        Place(Vec3(0, 0, z));
        Place(Vec3(0, 0, z + 1.5f));
    }

    // One change of the lights, stamped with the game time at which its event arrived.
    struct Light {
        bool green;
        double at;
    };
    void OnGreen(Event_RedLightGreenLight_GreenLight*) { lights.push_back({true, Now()}); }
    void OnRed(Event_RedLightGreenLight_RedLight*) { lights.push_back({false, Now()}); }
    void Subscribe() {
        // The owner and the number identify a subscription: Unsubscribe passes the same pairs with
        // empty functions, so the numbers 1 and 2 must stay in step in both methods.
        DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>::Subscribe(
            DIderazodu::Delegate<Event_RedLightGreenLight_GreenLight*>::Lambda(
                this, 1, [this](Event_RedLightGreenLight_GreenLight* e) { OnGreen(e); }));
        DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>::Subscribe(
            DIderazodu::Delegate<Event_RedLightGreenLight_RedLight*>::Lambda(
                this, 2, [this](Event_RedLightGreenLight_RedLight* e) { OnRed(e); }));
    }
    void Unsubscribe() {
        DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>::Unsubscribe(
            DIderazodu::Delegate<Event_RedLightGreenLight_GreenLight*>::Lambda(this, 1, {}));
        DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>::Unsubscribe(
            DIderazodu::Delegate<Event_RedLightGreenLight_RedLight*>::Lambda(this, 2, {}));
    }
    bool Playing() { return gameplay->isPlaying(); }

    RedLightGreenLight_Gameplay* gameplay = nullptr;
    MiniGameMaster* master = nullptr;
    Character* character = nullptr;
    RLGL_Player* rules = nullptr;
    std::vector<Light> lights;
};

TEST_F(RedLightRound, TheLightsAlternateFromGreenAndEachRedLastsThreeSeconds) {
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    Run(40);
    // Even with the longest greens a full cycle takes 7 + 3 = 10 seconds, so the sixth light comes
    // 27 seconds after the first, well inside the 40.
    ASSERT_GE(lights.size(), 6u);
    // Lights change only on a frame, so a measured length may be off by one; the 1e-6 takes up
    // rounding.
    const double frame = 1.0 / 60 + 1e-6;
    // A length needs the light that follows, so the last one, still burning, is not measured.
    for (size_t i = 0; i + 1 < lights.size(); ++i) {
        // Even places are green because the fixture subscribes before play starts and so hears the
        // first light.
        EXPECT_EQ(lights[i].green, i % 2 == 0) << "light " << i;
        const double length = lights[i + 1].at - lights[i].at;
        if (lights[i].green) {
            EXPECT_GE(length, 4 - frame) << "green " << i;
            EXPECT_LE(length, 7 + frame) << "green " << i;
        } else {
            EXPECT_NEAR(length, 3, frame) << "red " << i;
        }
    }
}

TEST_F(RedLightRound, MovingUnderRedCountsOnlyAfterTheStartLineAndAMetre) {
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    ASSERT_TRUE(RunUntil([&] { return !gameplay->isGreenLight; }, 10));
    Place(Vec3(3, 0, -5));  // before the start line: free to move
    EXPECT_FALSE(rules->isTarget);
    ASSERT_TRUE(RunUntil([&] { return gameplay->isGreenLight; }, 10));
    // Crossed under green, so that starting the race is not itself a forbidden move; the six
    // frames fit easily into the shortest green of four seconds.
    Cross(rlgl::kStartLineZ);
    EXPECT_TRUE(rules->isStart);
    ASSERT_TRUE(RunUntil([&] { return !gameplay->isGreenLight; }, 10));
    // Taken once red has begun. Both moves below are offsets from this one point: 0.6, then 1.6 in
    // total, though the second step alone is only one metre. Together they take four frames of the
    // three-second red.
    const Vec3 stop = character->transform().position();
    Place(stop + Vec3(0, 0, 0.6f));  // a drift under a metre is safe
    EXPECT_FALSE(rules->isTarget);
    Place(stop + Vec3(0, 0, 1.6f));
    EXPECT_TRUE(rules->isTarget);
    ASSERT_TRUE(RunUntil([&] { return master->isFinished(); }, 3));
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    EXPECT_TRUE(character->isDead());
}

TEST_F(RedLightRound, CrossingTheGoalWinsOnceAndACaughtPlayerCannotWin) {
    DataMainGame::SetIsChallenge(false);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    Cross(rlgl::kStartLineZ);
    // Set by hand, so the flag alone is tested against the goal, without waiting for a red light.
    rules->isTarget = true;  // as if caught: the goal no longer counts
    Cross(rlgl::kGoalZ);
    EXPECT_FALSE(rules->isCompleted);
    rules->isTarget = false;
    // Back in front of the line, so that the next crossing enters it afresh. All the walking in
    // this test takes 20 frames, a third of a second.
    Place(Vec3(0, 0, rlgl::kGoalZ - 3));
    Cross(rlgl::kGoalZ);
    EXPECT_TRUE(rules->isCompleted);
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    const size_t lightsAtWin = lights.size();
    Player::Instance()->SetTarget();  // dying after the win changes nothing
    // Longer than the longest cycle of ten seconds, so a cycle still running would add at least
    // one light to the count.
    Run(12);
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    EXPECT_EQ(lights.size(), lightsAtWin) << "the light cycle stops with the win";
    // The game starts in a fresh folder, so this win is the first progress stored; the lost round
    // below leaves the level at 0.
    EXPECT_EQ(DataRedLightGreenLight::level(), 1);
    for (const engine::Ref<AI>& ai : gameplay->gameObject().GetComponent<RLGL_AI_Manager>()->_ai)
        EXPECT_EQ(ai->state(), AI::State::Stop);
}

TEST_F(RedLightRound, ATimeOutClosesTheGoalAndTheRoundIsLostOnce) {
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetLevelIndex(2);
    // Shortened before play begins. The walk up to the goal needs only eight frames of it.
    gameplay->_gameTime = 6;
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    Cross(rlgl::kStartLineZ);
    Place(Vec3(0, 0, rlgl::kGoalZ - 3));
    ASSERT_TRUE(RunUntil([&] { return gameplay->isTimeUp(); }, 10));
    // The crossing takes a tenth of a second, so it is over before the loss is declared.
    Cross(rlgl::kGoalZ);  // inside the half second before the shot lands
    EXPECT_FALSE(rules->isCompleted);
    ASSERT_TRUE(RunUntil([&] { return master->isFinished(); }, 2));
    // Time for a second verdict to show itself, if the round could still give one.
    Run(2);
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    EXPECT_EQ(DataMainGame::levelIndex(), 2);
    EXPECT_EQ(DataRedLightGreenLight::level(), 0);
}

TEST_F(RedLightRound, EachNpcFreezesThroughItsLuckAndIsShotAtTheNextRed) {
    auto* manager = gameplay->gameObject().GetComponent<RLGL_AI_Manager>();
    ASSERT_EQ(manager->_ai.size(), static_cast<size_t>(rlgl::kContestants));
    std::vector<int> luck;
    // Copied before play, since the expectation at the end rests on the opening values.
    for (const engine::Ref<AI>& ai : manager->_ai)
        luck.push_back(ai->character().gameObject().GetComponent<RLGL_AI>()->_surviveCount);
    // From index 10 on the luck equals the index, so the earliest of these would be caught at red
    // 12, far past the four played here.
    for (int i = 10; i < rlgl::kContestants; ++i) EXPECT_EQ(luck[i], i);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }, 10));
    // The red light at which each NPC was caught (1 for the first), 0 while it was not.
    std::vector<int> caughtAt(luck.size(), 0);
    int reds = 0;
    while (reds < 4 && RunUntil([&] { return !gameplay->isGreenLight; }, 10)) {
        ++reds;
        // One frame for the NPCs to answer the light before their state is read.
        eng().Frame();
        for (size_t i = 0; i < manager->_ai.size(); ++i)
            if (manager->_ai[i]->_isDead && caughtAt[i] == 0) caughtAt[i] = reds;
        // Without waiting for green the next turn would find the same red still on and count it
        // twice.
        RunUntil([&] { return gameplay->isGreenLight; }, 5);
    }
    ASSERT_EQ(reds, 4);
    for (size_t i = 0; i < luck.size(); ++i) {
        auto* npc = manager->_ai[i]->character().gameObject().GetComponent<RLGL_AI>();
        if (npc->_goal) continue;  // out of the race: deaf to the lights
        // Luck 0 is caught at the second red and luck 2 at the fourth; luck 3 would need a fifth,
        // so 0, not caught, is expected. None is expected at the first red.
        const int expected = luck[i] + 2 <= reds ? luck[i] + 2 : 0;
        EXPECT_EQ(caughtAt[i], expected) << "NPC " << i << " with luck " << luck[i];
    }
}

}  // namespace
}  // namespace Game
