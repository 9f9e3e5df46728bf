// The marbles duel in its real scene, headless: the throws' impulses, the yard's fit to them (a
// natural swipe reaches the hole, the opponent's straight throw often does, and every marble
// comes to rest soon), the turns, the judging of each marble, the three results, and a marble
// thrown once however many releases follow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/game_session.h"
#include "content/minigames/marble_shooting/marble_shooting_scene.h"
#include "content/minigames/marble_shooting/marble_shooting_set.h"
#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/marble_shooting/marble_shooting_gameplay.h"
#include "game/minigames/marble_shooting/marble_shooting_marble.h"
#include "game/minigames/marble_shooting/marble_shooting_player.h"
#include "game/minigames/marble_shooting/marble_throw.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace marbles = content::marbles;

// Every case starts from the real scene, loaded anew. The one frame after the load request has to
// bring the gameplay object to life, because the constructor takes the front of the search result
// without testing for an empty list. Both raw pointers belong to the scene and hold only while it
// is loaded.
class MarbleRound : public testing::RoundTest {
protected:
    MarbleRound() {
        StartGame(5);
        eng().scenes().LoadSceneAsync(content::kMarbleShootingScene);
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<MarbleShooting_Gameplay>().front();
        master = &gameplay->master();
    }

    // A screen that exists under an inactive parent does not count as shown, and neither does one
    // that was never made: the null test comes first, so the activity test is reached only with a
    // screen in hand.
    template <class TScreen>
    bool Shown() {
        const auto* screen = eng().world().FindObjectOfType<TScreen>();
        return screen && screen->gameObject().activeInHierarchy();
    }
    // Callers wrap this in ASSERT_TRUE, so that a round that never hands over a marble ends the
    // case at once instead of swiping at nothing.
    bool WaitReady() {
        return RunUntil([&] { return gameplay->ready(); }, 30);
    }
    // A finger pressed, drawn over a few frames and lifted.
    void Swipe(Vec2 d, int finger = 4) {
        // For d = (0, 400) the finger goes down at y = 250, moves through 350, 450, 550 and 650,
        // and lifts at 650. Each event gets a frame of its own, six in all, so the game sees a
        // drag rather than one jump.
        const Vec2 from(900, 250);
        engine::Input& input = engine::Input::Current();
        input.PushTouch(finger, engine::PointerAction::Down, from);
        eng().Frame();
        for (int i = 1; i <= 4; ++i) {
            input.PushTouch(finger, engine::PointerAction::Move, from + d * (i / 4.0f));
            eng().Frame();
        }
        input.PushTouch(finger, engine::PointerAction::Up, from + d);
        eng().Frame();
    }
    // Waits for the marble to be judged; true when it rested in the hole.
    bool Judged(MarbleShooting_Marble& marble, double* seconds = nullptr) {
        // The clock starts before the arming wait, so the reported seconds cover arming, flight
        // and rolling together.
        const double from = Now();
        // hasStopped is also true for a marble that has been thrown but not yet armed. Waiting
        // first for it to turn false keeps the second wait from ending at once on that early value
        // and judging a marble still in flight.
        EXPECT_TRUE(RunUntil([&] { return !marble.hasStopped; }, 1)) << "never armed";
        const bool rested = RunUntil([&] { return marble.hasStopped; }, 20);
        if (seconds) *seconds = Now() - from;
        EXPECT_TRUE(rested) << "the marble never came to rest";
        return marble.goal;
    }
    // An opponent's marble thrown as the aim rule throws it, outside any turn.
    MarbleShooting_Marble& OpponentThrow(float x, int strength) {
        const engine::Template* t = gameplay->_marblePrefab;
        engine::GameObject& o = engine::Instantiate(*t, gameplay->_otherPos.Get());
        auto& marble = *o.GetComponent<MarbleShooting_Marble>();
        eng().Frame();
        // The marble must stop being kinematic before the push, since a kinematic body does not
        // answer to impulses.
        marble.body()->SetKinematic(false);
        engine::Physics::SyncTransforms();
        marble.body()->AddForce(marble_throw::OpponentImpulse(x, strength, 10, 30),
                                engine::ForceMode::Impulse);
        // Outside a turn nothing arms the marble, so the flag is cleared by hand. The first wait
        // in Judged then ends at once and the second one begins with the throw.
        marble.hasStopped = false;
        return marble;
    }
    // Marbles hang under these two transforms, the player's under one and the opponent's under the
    // other. The frame at the end lets the destruction finish, so that the next throw meets an
    // empty yard.
    void ClearYard() {
        for (auto* side : {gameplay->_preparePos.Get(), gameplay->_otherPos.Get()})
            for (engine::Transform* child : side->children())
                eng().world().Destroy(child->gameObject());
        eng().Frame();
    }

    MarbleShooting_Gameplay* gameplay = nullptr;
    MarbleShooting_Master* master = nullptr;
};

TEST(MarbleThrow, TheImpulsesAreTheSwipesAndTheAimRulesTilted) {
    struct Case {
        const char* what;
        Vec3 got, want;
    };
    // The swipe's length times 10 gives the strength and the 30 degrees tilt it: 300 becomes 3000
    // along (0, sin 30, cos 30). A swipe to the right lies along the tilt's axis and keeps its
    // direction. The opponent throws the other way at 20 per unit of strength, so 300 gives 6000
    // and 374 gives 7480. A zero swipe must give a plain zero, not the result of normalising
    // nothing.
    const Case cases[] = {
        {"a 300-unit swipe up", marble_throw::SwipeImpulse(Vec2(0, 300), 10, 30),
         Vec3(0, 0.5f, 0.8660254f) * 3000.0f},
        {"a swipe of no length", marble_throw::SwipeImpulse(Vec2(0), 10, 30), Vec3(0)},
        {"a swipe to the right", marble_throw::SwipeImpulse(Vec2(200, 0), 10, 30),
         Vec3(2000, 0, 0)},
        {"the weakest straight throw", marble_throw::OpponentImpulse(0, 300, 10, 30),
         Vec3(0, -0.5f, -0.8660254f) * 6000.0f},
        {"the strongest straight throw", marble_throw::OpponentImpulse(0, 374, 10, 30),
         Vec3(0, -0.5f, -0.8660254f) * 7480.0f},
    };
    for (const Case& c : cases) EXPECT_LT(glm::length(c.got - c.want), 0.01f) << c.what;
    engine::Random random(3);
    // A throw meant to miss aims at least 3 and at most 10 to either side, so the band around 0
    // must stay empty over all the draws. The seed is fixed, so a failure repeats.
    for (int i = 0; i < 200; ++i) {
        const float x = marble_throw::OpponentAimX(true, random);
        ASSERT_TRUE(x >= -10 && x <= 10 && std::abs(x) >= 3) << x;
    }
    EXPECT_EQ(marble_throw::OpponentAimX(false, random), 0);
}

// The fit of the marble's mass and the yard to the fixed impulses: a swipe of 0.3 to 0.5 of the
// screen's height straight up scores, a short one stops before the dish, and one flung across
// the whole screen sails over the bumpers; each comes to rest within a few seconds.
TEST_F(MarbleRound, ANaturalSwipeReachesTheHoleAndEveryMarbleRestsSoon) {
    struct Case {
        Vec2 swipe;
        bool in;
    };
    // The scoring swipes run from 320 to 520, with 220 as the short one. A swipe of no length
    // still spends the marble: it is armed, comes to rest where it is and is judged as out.
    const Case cases[] = {{{0, 220}, false}, {{0, 320}, true},     {{0, 370}, true},
                          {{0, 420}, true},  {{0, 470}, true},     {{0, 520}, true},
                          {{0, 0}, false},   {{1500, 1000}, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WaitReady());
        Swipe(c.swipe);
        double seconds = 0;
        EXPECT_EQ(Judged(*gameplay->_pmarbles.back(), &seconds), c.in)
            << "a swipe of " << c.swipe.x << ", " << c.swipe.y;
        EXPECT_LT(seconds, 9) << "a swipe of " << c.swipe.x << ", " << c.swipe.y;
        // The order matters. The routines stop first, so that the turn set off by the judged
        // marble cannot put an opponent's marble into the yard while it is being cleared. Only
        // then does ResetBattle begin again, and the next WaitReady waits for its marble.
        engine::Scheduler::Current().StopAllRoutines(*gameplay);
        ClearYard();
        gameplay->ResetBattle();
    }
}

TEST_F(MarbleRound, TheOpponentsStraightThrowOftenReachesTheHoleAndAnOffTargetOneNever) {
    ASSERT_TRUE(WaitReady());
    engine::Scheduler::Current().StopAllRoutines(*gameplay);
    master->Settle(RoundOutcome::Win);  // the round stands still while the yard is tried
    int in = 0, thrown = 0;
    // From 300 to 374, the weakest and strongest throws in the impulse cases above, steps of 6
    // make 13 throws, the last at 372. The integer sum 13 * 2 / 3 then asks for at least 8 in the
    // hole.
    for (int strength = marble_throw::kOpponentStrengthMin;
         strength <= marble_throw::kOpponentStrengthMax; strength += 6, ++thrown) {
        double seconds = 0;
        in += Judged(OpponentThrow(0, strength), &seconds);
        EXPECT_LT(seconds, 9) << "strength " << strength;
        ClearYard();
    }
    EXPECT_GE(in, thrown * 2 / 3) << in << " of " << thrown;
    // These are the ends of the two off-target bands that OpponentAimX draws from. An aim of 3 is
    // the nearest miss it can choose, so it is the hardest one to keep out of the hole.
    for (float x : {-10.0f, -3.0f, 3.0f, 10.0f})
        for (int strength : {300, 374}) {
            EXPECT_FALSE(Judged(OpponentThrow(x, strength))) << x << ", " << strength;
            ClearYard();
        }
}

// The mended fault: the marble leaves the hand at the first release, so a second one within the
// arming time throws nothing.
TEST_F(MarbleRound, AMarbleIsThrownOnceHoweverQuicklyAnotherReleaseFollows) {
    ASSERT_TRUE(WaitReady());
    Swipe(Vec2(0, 400));
    EXPECT_FALSE(gameplay->ready());
    auto& marble = *gameplay->_pmarbles.back();
    // Read right after the release, when the marble is at its fastest. Without another push it can
    // only be slower by the end of the second swipe, so a higher speed would betray a second
    // impulse.
    const float speed = glm::length(marble.body()->velocity());
    Swipe(Vec2(0, 400), 5);  // about 0.1 s later, before the marble is armed
    // This guards the test itself: if the marble were already armed, the second release would have
    // come too late to try the case.
    EXPECT_TRUE(marble.hasStopped) << "still within the arming time";
    EXPECT_LT(glm::length(marble.body()->velocity()), speed) << "no second impulse";
    EXPECT_EQ(gameplay->_pmarbles.size(), 1u);
}

TEST_F(MarbleRound, TurnsAlternateAndEachMarbleScoresInItsOwnSlotOnce) {
    int counts = 0, misses = 0;
    auto onCount = [&](Event_MarbleShooting_Count*) { ++counts; };
    auto onMiss = [&](Event_MarbleShooting_Miss*) { ++misses; };
    using CountBus = DIderazodu::StaticBus<Event_MarbleShooting_Count>;
    using MissBus = DIderazodu::StaticBus<Event_MarbleShooting_Miss>;
    auto countListener = CountBus::Listener::Lambda(this, 1, onCount);
    auto missListener = MissBus::Listener::Lambda(this, 2, onMiss);
    // The bus is static and outlives the test, while both lambdas refer to local counters, so the
    // listeners are taken off again at the end.
    CountBus::Subscribe(countListener);
    MissBus::Subscribe(missListener);

    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(master->gui()->message(), MarbleShooting_Gameplay::kYourTurn);
    Swipe(Vec2(0, 440));
    EXPECT_TRUE(Judged(*gameplay->_pmarbles.back()));
    // Judged returns in the frame in which hasStopped turns true, and no frame is run after it.
    // The event, the change of turn and the new message must therefore all be in place by then.
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(misses, 0) << "a marble that scores and rests is no miss";
    EXPECT_FALSE(gameplay->isPlayerTurn);
    EXPECT_EQ(master->gui()->message(), MarbleShooting_Gameplay::kOtherTurn);
    ASSERT_TRUE(RunUntil([&] { return gameplay->_emarbles.size() == 1; }, 1));
    // The wave counts down from 3 and drops once both sides have thrown, so it reads 2 after the
    // opponent's first marble.
    EXPECT_EQ(gameplay->wave, 2);
    ASSERT_TRUE(WaitReady());
    Swipe(Vec2(0, 120));  // short: it stops before the dish
    EXPECT_FALSE(Judged(*gameplay->_pmarbles.back()));
    auto* row = master->gui()->count();
    // The slot states are 1 for a marble in the hole, -1 for a miss and 0 for a marble not yet
    // thrown. Slots fill in the order of the throws.
    EXPECT_EQ(MarbleShooting_Count::SlotState(*row->playerScore[0], row->_pPoint), 1);
    EXPECT_EQ(MarbleShooting_Count::SlotState(*row->playerScore[1], row->_pPoint), -1);
    EXPECT_EQ(MarbleShooting_Count::SlotState(*row->playerScore[2], row->_pPoint), 0);
    EXPECT_EQ(gameplay->playerCount, 1);
    CountBus::Unsubscribe(countListener);
    MissBus::Unsubscribe(missListener);
}

// Each case: the scores when the last marble comes to rest.
class MarbleResult : public MarbleRound {
protected:
    // Puts the round at its last moment, wave 0 with chosen scores, and posts the phase change
    // that makes the gameplay judge it. The post runs its listeners at once, so callers check the
    // outcome without running a frame. A failed wait returns from this helper only, not from the
    // test that called it.
    void EndBattle(int mine, int theirs) {
        ASSERT_TRUE(WaitReady());
        gameplay->playerCount = mine;
        gameplay->otherCount = theirs;
        gameplay->wave = 0;
        DIderazodu::StaticBus<Event_MarbleShooting_ChangePhase>::Post(nullptr);
    }
    Character& opponent() { return gameplay->other->character(); }
    Character& mine() { return *Player::Instance()->character(); }
};

TEST_F(MarbleResult, TwoInTheHoleAgainstOneWinsAndTheGuardShootsTheOpponent) {
    DataMainGame::SetIsChallenge(false);
    EndBattle(2, 1);
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    EXPECT_EQ(master->gui()->message(), MarbleShooting_Gameplay::kYouWin);
    EXPECT_TRUE(gameplay->other->aim()->activeSelf());
    const double won = Now();
    ASSERT_TRUE(RunUntil([&] { return opponent().isDead(); }, 3));
    EXPECT_NEAR(Now() - won, MarbleShooting_Gameplay::kWinShotDelay, 0.05);
    // Free play raises the game's own level record, which is why the challenge flag is cleared
    // before the battle ends.
    EXPECT_EQ(DataMarbleShooting::level(), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultWin>(); }, 3));
    EXPECT_FALSE(mine().isDead());
}

TEST_F(MarbleResult, OneAgainstOneIsARematchThatBeginsWithYourTurnAndAnEmptyRow) {
    EndBattle(1, 1);
    // Stops here if the wait inside EndBattle failed, as the checks below would then describe a
    // battle that never ended.
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(master->outcome(), RoundOutcome::None);
    EXPECT_EQ(master->gui()->message(), MarbleShooting_Gameplay::kDraw);
    EXPECT_EQ(gameplay->playerCount + gameplay->otherCount, 0);
    EXPECT_EQ(gameplay->wave, 3);
    EXPECT_TRUE(gameplay->isPlayerTurn);
    EXPECT_TRUE(gameplay->_pmarbles.empty());
    auto* row = master->gui()->count();
    for (const auto& slot : row->playerScore)
        EXPECT_EQ(MarbleShooting_Count::SlotState(*slot, row->_pPoint), 0);
    // The list of marbles empties at once, but the waiting marble's object leaves its parent only
    // when the frame has run.
    eng().Frame();
    EXPECT_TRUE(gameplay->_preparePos->children().empty()) << "the waiting marble is gone";
    const double drawn = Now();
    ASSERT_TRUE(WaitReady());
    // The two delays run one after the other: first the rematch, then the usual pause before a
    // turn. The clock was read one frame after the draw, which the tolerance covers.
    EXPECT_NEAR(Now() - drawn,
                MarbleShooting_Gameplay::kRematchDelay + MarbleShooting_Gameplay::kTurnDelay, 0.05);
    EXPECT_EQ(master->gui()->message(), MarbleShooting_Gameplay::kYourTurn);
}

TEST_F(MarbleResult, FewerInTheHoleLosesAndThePlayerIsShotOnce) {
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetLevelIndex(1);
    EndBattle(0, 1);
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    const double lost = Now();
    ASSERT_TRUE(RunUntil([&] { return mine().isDead(); }, 3));
    EXPECT_NEAR(Now() - lost,
                MarbleShooting_Gameplay::kLoseShotDelay + MarbleShooting_Player::kCaughtDelay,
                0.05);
    // The limit of 6 counts from the player's death, while the time checked below counts from the
    // loss: 1.5 + 2 + 2 + 1 = 6.5 s.
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultRevive>(); }, 6));
    EXPECT_NEAR(Now() - lost, 1.5 + 2 + 2 + 1, 0.1);
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    // A lost round of the challenge leaves the index where it was set, at 1.
    EXPECT_EQ(DataMainGame::levelIndex(), 1);
    EXPECT_FALSE(opponent().isDead());
}

}  // namespace
}  // namespace Game
