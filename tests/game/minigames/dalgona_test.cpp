// The candy round in its real scene, headless: the pad choice, the shuffled reveal and the move
// to the table, the segments and the candy body under real pointer presses, the clock, and the
// first outcome standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/game_session.h"
#include "content/minigames/dalgona/dalgona_scene.h"
#include "content/minigames/dalgona/dalgona_set.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/dalgona/dalgona_candy.h"
#include "game/minigames/dalgona/dalgona_gameplay.h"
#include "game/minigames/dalgona/dalgona_option.h"
#include "game/minigames/dalgona/dalgona_player.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec3;
namespace dalgona = content::dalgona;

// Each test begins with the scene loaded, one frame run and the four pointers below filled in by
// the constructor. They are raw pointers to objects the world holds, looked up once, so a test
// that loaded another scene would have to look them up again.
class DalgonaRound : public testing::RoundTest {
protected:
    DalgonaRound() {
        StartGame(11);
        eng().scenes().LoadSceneAsync(content::kDalgonaScene);
        // The lookups below count on this frame to bring the scene in: front() on an empty list is
        // undefined.
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<Dalgona_Gameplay>().front();
        master = &gameplay->master();
        character = Player::Instance()->character();
        chooser = gameplay->_player.Get();
    }

    template <class TScreen>
    bool Shown() {
        // False both when no such screen exists and when one exists but it or a parent is
        // inactive.
        const auto* screen = eng().world().FindObjectOfType<TScreen>();
        return screen && screen->gameObject().activeInHierarchy();
    }
    // A finger down and up at a world point, seen through the main camera.
    void Press(Vec3 world) {
        engine::Camera* camera = engine::Camera::main();
        // A failed ASSERT leaves only Press, not the test that called it.
        ASSERT_NE(camera, nullptr);
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        // The viewport point is a fraction of the screen, so (0.5, 0.5) becomes half its width and
        // half its height. The conversion to Vec2 drops the depth.
        const engine::Vec2 at = engine::Vec2(viewport) * engine::Input::Current().screenSize();
        // Down and up share touch id 3 and get a frame each, so the game meets them as one finger
        // in two separate frames.
        engine::Input::Current().PushTouch(3, engine::PointerAction::Down, at);
        eng().Frame();
        engine::Input::Current().PushTouch(3, engine::PointerAction::Up, at);
        eng().Frame();
    }
    Vec3 Top(const Dalgona_Segment& s) { return s.transform().position() + Vec3(0, 0.07f, 0); }
    // Holds the starting pad until the candy is on the table and the screen has cleared.
    Dalgona_Candy& ToTheTable() {
        // EXPECT, because gtest's ASSERT macros return without a value and this helper must return
        // a reference.
        EXPECT_TRUE(RunUntil([&] { return gameplay->candyPhase(); }, 10));
        Run(2);
        Dalgona_Candy* candy = gameplay->curCandy();
        EXPECT_NE(candy, nullptr);
        return *candy;
    }

    Dalgona_Gameplay* gameplay = nullptr;
    MiniGameMaster* master = nullptr;
    Character* character = nullptr;
    Dalgona_Player* chooser = nullptr;
};

TEST_F(DalgonaRound, HoldingTheStartingPadPicksItAndThePadsRevealFourShapes) {
    ASSERT_TRUE(RunUntil([&] { return chooser->isStart; }, 2));
    const double open = Now();
    ASSERT_TRUE(RunUntil([&] { return chooser->isSelect; }, 4));
    // Nothing moves the character here, so the hold is timed on the pad it starts on, from isStart
    // to isSelect.
    EXPECT_NEAR(Now() - open, chooser->cooldown, 0.1);
    Run(2);
    std::set<int> shapes;
    int picked = -1;
    // Read before the candy phase, because by then the character has been moved to the table and
    // stands near no pad.
    const Vec3 at = character->transform().position();
    for (const auto& pad : gameplay->pos) {
        auto* option = pad->gameObject().GetComponent<Dalgona_Option>();
        shapes.insert(option->shape);
        EXPECT_FLOAT_EQ(option->offset(), option->shape + Dalgona_Option::kFirstShape);
        // If no pad is within the radius, picked stays -1, which is none of the four shapes.
        if (glm::distance(pad->position(), at) < dalgona::kPadRadius) picked = option->shape;
    }
    // The set drops duplicates, so two pads with the same shape would leave fewer than four
    // entries.
    EXPECT_EQ(shapes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(gameplay->option, picked);
    ASSERT_TRUE(RunUntil([&] { return gameplay->candyPhase(); }, 3));
    EXPECT_FALSE(gameplay->_prepare->gameObject().activeInHierarchy());
    EXPECT_LT(glm::distance(character->transform().position(), gameplay->_playPos->position()),
              0.2f);
    EXPECT_EQ(gameplay->curCandy()->transform().parent(), gameplay->_gameplay.Get());
}

TEST_F(DalgonaRound, SteppingOffAPadStartsTheCountAgain) {
    ASSERT_TRUE(RunUntil([&] { return chooser->isStart; }, 2));
    Run(1.5);
    const Vec3 pad = character->transform().position();
    character->SetPositionAndRotation(pad + Vec3(0, 0, -5), engine::kIdentity);  // off the row
    Run(0.3);
    // Leaving the pad puts the timer back to zero; it is not merely paused.
    EXPECT_EQ(chooser->timer, 0);
    character->SetPositionAndRotation(pad, engine::kIdentity);
    // A pick must come more than 1.5 s and at most 2.5 s after the return. Had the first 1.5 s
    // been kept, the count would reach 3 s here and the pad would already be picked.
    Run(1.5);
    EXPECT_FALSE(chooser->isSelect) << "the count began again on return";
    ASSERT_TRUE(RunUntil([&] { return chooser->isSelect; }, 1));
}

TEST_F(DalgonaRound, PressingEverySegmentWinsOnceAndTheCandyThenChangesNothing) {
    DataMainGame::SetIsChallenge(false);
    Dalgona_Candy& candy = ToTheTable();
    ASSERT_GE(candy.segments.size(), 10u);
    Press(Top(*candy.segments.front()));
    EXPECT_TRUE(candy.segments.front()->isBreak) << "a press on a segment breaks it";
    Press(Top(*candy.segments.front()));  // the gap it left answers nothing
    // The second press neither counts the segment again nor reaches the candy body behind it,
    // which would have raised hitCount.
    EXPECT_EQ(candy.progress, 1);
    EXPECT_EQ(candy.hitCount, 0);
    EXPECT_EQ(master->outcome(), RoundOutcome::None);
    // The loop also calls the segment already broken by the press. The win is expected at once,
    // with no frame run between the last call and the check.
    for (const auto& s : candy.segments) s->DestroyPart();
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    const double won = Now();
    EXPECT_EQ(DataDalgona::level(), 1);
    EXPECT_FALSE(gameplay->_needle->gameObject().activeSelf());
    candy.HitTool();  // a crack after the win changes nothing
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultWin>(); }, 6));
    EXPECT_NEAR(Now() - won, 4, 0.1);
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
    EXPECT_FALSE(character->isDead());
}

TEST_F(DalgonaRound, PressingTheCandyCracksItDisablesTheSegmentsAndTheGuardFires) {
    DataMainGame::SetIsChallenge(true);
    // A known starting index, so that the last check can show that the loss did not move the
    // season on.
    DataMainGame::SetLevelIndex(1);
    Dalgona_Candy& candy = ToTheTable();
    Press(candy.transform().position() + Vec3(0, 0.05f, 0));
    EXPECT_EQ(candy.hitCount, 1);
    // A single hit on the body is enough to lose.
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    Press(Top(*candy.segments.back()));  // nothing of it answers any more
    EXPECT_FALSE(candy.segments.back()->isBreak);
    EXPECT_EQ(candy.hitCount, 1);
    for (const auto& s : candy.segments) s->DestroyPart();  // as a needle would: too late
    ASSERT_TRUE(RunUntil([&] { return character->isDead(); }, 4));
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultRevive>(); }, 3));
    // Every segment has been told to break by now, yet the earlier loss stands.
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    EXPECT_EQ(DataMainGame::levelIndex(), 1);
}

TEST_F(DalgonaRound, TheClockRunningOutLosesAndTheGuardFiresAboutTwoAndAHalfSecondsLater) {
    // ToTheTable runs two seconds after the candy phase begins, and the wait that follows allows
    // three more, enough for a clock this short.
    gameplay->_gameTime = 3;
    ToTheTable();
    ASSERT_TRUE(RunUntil([&] { return gameplay->isTimeUp(); }, 3));
    EXPECT_EQ(master->gui()->clock(), "Finish !!!");
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    const double out = Now();
    ASSERT_TRUE(RunUntil([&] { return character->isDead(); }, 5));
    EXPECT_NEAR(Now() - out, 3, 0.1) << "2.5 s to the shot, and half a second to the fall";
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultRevive>(); }, 3));
    // The revive screen comes 1.5 s after the death: 3 s to the fall, then 4.5 s in all.
    EXPECT_NEAR(Now() - out, 4.5, 0.1);
}

}  // namespace
}  // namespace Game
