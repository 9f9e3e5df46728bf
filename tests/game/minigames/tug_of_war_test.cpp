// The tug of war in its real scene, headless: the line on the rope, the meter under real taps,
// the rope's way inside and outside the band, the booster, opponents that really fall and count
// once, the win after ten, and the losses by falling and by the clock; and the timing strip's
// judgements.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/game_session.h"
#include "content/minigames/tug_of_war/tug_of_war_scene.h"
#include "content/minigames/tug_of_war/tug_of_war_set.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "framework/bus/static_bus.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/tug_of_war/data_tug_of_war.h"
#include "game/minigames/tug_of_war/tug_of_war_ai.h"
#include "game/minigames/tug_of_war/tug_of_war_ai_manager.h"
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"
#include "game/minigames/tug_of_war/tug_of_war_tap_hook.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/game/minigames/round_fixture.h"

namespace Game {
namespace {

using engine::Vec3;

// Holds the round at the point before the pull, so that a test can still change the clock or the
// challenge mode; most tests then call ToThePull. The pointers belong to the session's world.
class TugOfWarRound : public testing::RoundTest {
protected:
    TugOfWarRound() {
        StartGame(5);
        eng().scenes().LoadSceneAsync(content::kTugOfWarScene);
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<TugOfWar_Gameplay>().front();
        master = &gameplay->master();
        master->_boosterType = BoosterType::Null;  // no offer holding the clock
        manager = gameplay->gameObject().GetComponent<TugOfWar_AI_Manager>();
        character = Player::Instance()->character();
    }

    void ToThePull() {
        // A fatal failure inside a helper leaves only the helper: the calling test runs on,
        // already marked as failed. Called from SetUp, it keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return gameplay->_isTugOfWar; }, 6));
    }
    // A finger down and up in the middle of the screen.
    void Tap() {
        // Down and up carry the same pointer number and fall in separate frames, so a tap costs
        // two frames, a thirtieth of a second.
        const engine::Vec2 at = engine::Input::Current().screenSize() * 0.5f;
        engine::Input::Current().PushTouch(3, engine::PointerAction::Down, at);
        eng().Frame();
        engine::Input::Current().PushTouch(3, engine::PointerAction::Up, at);
        eng().Frame();
    }
    // Taps as the win bot does, whenever the meter has sunk below the band's middle.
    void PullFor(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end && !master->isFinished()) {
            // 0.47 lies just under the middle of the band from 0.35 to 0.65, and the isClicking
            // check holds back a new tap while the last one still pulls. The fill therefore hovers
            // inside the band, where the rope comes over.
            if (gameplay->fill() < 0.47f && !gameplay->isClicking)
                Tap();
            else
                eng().Frame();
        }
    }
    // The round carries on from the value written here: set to 0.5 and left alone for 0.6 seconds,
    // the fill reads about 0.35.
    void SetFill(float f) { master->gui()->progress()->SetFillAmount(f); }
    template <class TScreen>
    bool Shown() {
        // A screen not found counts as not shown, and so does one whose parent is inactive.
        const auto* screen = eng().world().FindObjectOfType<TScreen>();
        return screen && screen->gameObject().activeInHierarchy();
    }
    // Keeps the order of the manager's list, in which the first nine are team mates, so front() is
    // the contestant at index 9 and a full list holds ten.
    std::vector<TugOfWar_AI*> Opponents() {
        std::vector<TugOfWar_AI*> out;
        for (const auto& ai : manager->_ai)
            if (auto* rules = ai->character().gameObject().GetComponent<TugOfWar_AI>();
                rules && !rules->isPlayerTeam)
                out.push_back(rules);
        return out;
    }
    engine::Collider& Drop() {
        for (auto* c : eng().world().FindObjectsOfType<engine::BoxCollider>())
            if (c->gameObject().tag() == "Tool") return *c;
        // Thrown rather than asserted because the function must return a reference; the test then
        // fails with this message.
        throw std::runtime_error("no drop");
    }

    TugOfWar_Gameplay* gameplay = nullptr;
    TugOfWar_Master* master = nullptr;
    TugOfWar_AI_Manager* manager = nullptr;
    Character* character = nullptr;
};

// Indices 0 to 8 stand with the player on the negative side of z, 9 to 18 on the other. The player
// makes the tenth of the first team, so it is ten against ten.
TEST_F(TugOfWarRound, NineteenContestantsHangOnTheRopeWithTheirTeamsAndMirrors) {
    ASSERT_EQ(manager->_ai.size(), 19u);
    Run(0.5);
    for (int i = 0; i < 19; ++i) {
        const auto& ai = manager->_ai[static_cast<size_t>(i)];
        ASSERT_TRUE(ai) << i;
        EXPECT_EQ(ai->transform().parent(), gameplay->_charpos.Get()) << i;
        auto* rules = ai->character().gameObject().GetComponent<TugOfWar_AI>();
        EXPECT_EQ(rules->isPlayerTeam, i < 9) << i;
        // The motor is off while a contestant hangs on the rope, whose parent transform carries it
        // along.
        EXPECT_FALSE(ai->character().motor()->enabled()) << i;
        const Vec3 at = ai->character().transform().position();
        EXPECT_EQ(at.z < 0, i < 9) << i;
        EXPECT_NEAR(at.y, 0, 0.05f) << "stands on its platform: " << i;
        // Odd places are mirrored, and index 8 as well, so 7, 8 and 9 in a row stand on the same
        // side, while 6 and 10 stand on the other.
        const bool mirrored = i == 8 || i % 2 == 1;
        EXPECT_EQ(TugOfWar_AI_Manager::IsMirrored(i), mirrored) << i;
        EXPECT_NEAR(at.x, mirrored ? -content::tug::kSide : content::tug::kSide, 1e-3f) << i;
        EXPECT_EQ(ai->character().charId->_text, "") << "no numbers: " << i;
    }
    EXPECT_EQ(character->transform().parent(), gameplay->_charpos.Get());
    EXPECT_FALSE(character->motor()->enabled());
}

TEST_F(TugOfWarRound, TapsFillTheMeterAndPausesDrainItAtAQuarterASecond) {
    ToThePull();
    EXPECT_FLOAT_EQ(gameplay->fill(), 0.5f);
    EXPECT_TRUE(master->gui()->meter()->activeSelf());
    EXPECT_TRUE(master->gui()->tapHook()->activeSelf());
    // Steady tapping raises the fill at the same quarter a second: 0.5 + 0.6 * 0.25 = 0.65. The
    // small margin in the loop keeps rounding from adding one more tap.
    const double start = Now();
    while (Now() - start < 0.6 - 1e-6) Tap();  // a tap every two frames
    EXPECT_NEAR(gameplay->fill(), 0.65f, 0.01f);
    SetFill(0.5f);
    Run(0.5);  // the last tap wears off
    // Set again because the wait has moved the fill; only from here is the pure drain measured,
    // 0.5 - 0.6 * 0.25 = 0.35.
    SetFill(0.5f);
    Run(0.6);
    EXPECT_NEAR(gameplay->fill(), 0.35f, 0.01f);
}

TEST_F(TugOfWarRound, TheSpaceKeyPullsAsATapDoes) {
    ToThePull();
    // Both key events are queued before the frame, so the press must register although the key is
    // already up again when the frame ends.
    for (int i = 0; i < 6; ++i) {  // a press and a release in one frame, as a quick key is
        engine::Input::Current().PushKey(engine::Key::Space, true);
        engine::Input::Current().PushKey(engine::Key::Space, false);
        eng().Frame();
        EXPECT_TRUE(gameplay->isClicking) << i;
        Run(0.3);
    }
    // The pull has to outlast its own frame: six single frames of rise against 1.8 seconds of
    // drain would leave the fill near 0.08 instead.
    EXPECT_GT(gameplay->fill(), 0.6f);
}

TEST_F(TugOfWarRound, InsideTheBandTheRopeComesOverOutsideItSlidesBack) {
    // Both edges, 0.35 and 0.65, belong to the band.
    for (float fill : {0.35f, 0.5f, 0.65f}) EXPECT_TRUE(TugOfWar_Gameplay::InBand(fill)) << fill;
    for (float fill : {0.0f, 0.349f, 0.651f, 1.0f})
        EXPECT_FALSE(TugOfWar_Gameplay::InBand(fill)) << fill;
    ToThePull();
    struct Case {
        float fill;
        float speed;  // metres a second along z
    };
    // A negative speed brings the rope towards the player's side. Too full and too empty slide it
    // back equally fast.
    for (const Case c : {Case{0.52f, -0.5f}, Case{0.9f, 0.5f}, Case{0.1f, 0.5f}}) {
        // Read anew for each case, because the rope stays where the case before it left it.
        const float z = gameplay->ropeZ();
        for (int frame = 0; frame < 60; ++frame) {  // held at the fill for a second
            // Written before every frame, since the meter would otherwise drift and could leave or
            // enter the band within the second.
            SetFill(c.fill);
            eng().Frame();
        }
        // Sixty frames make one second, so the distance equals the speed; 0.02 allows for about
        // two frames of travel.
        EXPECT_NEAR(gameplay->ropeZ() - z, c.speed, 0.02f) << c.fill;
        EXPECT_EQ(master->gui()->_red, !TugOfWar_Gameplay::InBand(c.fill)) << c.fill;
    }
    Event_Booster boost(nullptr, true);
    // Posted after the plain cases, so that they are measured without it. The booster doubles the
    // rope's pace inside the band, from -0.5 to -1.
    DIderazodu::StaticBus<Event_Booster>::Post(&boost);
    const float z = gameplay->ropeZ();
    for (int frame = 0; frame < 60; ++frame) {
        SetFill(0.5f);
        eng().Frame();
    }
    EXPECT_NEAR(gameplay->ropeZ() - z, -1, 0.02f) << "boosted";
}

TEST_F(TugOfWarRound, TenOpponentsReallyFallAndTheRoundIsWon) {
    DataMainGame::SetIsChallenge(false);
    ToThePull();
    // An upper bound: the pulling stops as soon as the round is finished.
    PullFor(40);
    ASSERT_EQ(master->outcome(), RoundOutcome::Win);
    EXPECT_EQ(gameplay->eCount, 0);
    EXPECT_FALSE(master->gui()->tapHook()->activeSelf());
    EXPECT_EQ(DataTugOfWar::level(), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultWin>(); }, 3));
    // The last opponents need some time to drop below the depth checked next, even though the win
    // is already counted.
    Run(1);
    for (TugOfWar_AI* rival : Opponents()) {
        EXPECT_TRUE(rival->fell());
        EXPECT_LT(rival->transform().position().y, -5) << "down in the gap";
    }
    EXPECT_FALSE(character->isDead());
    EXPECT_EQ(master->outcome(), RoundOutcome::Win);
}

TEST_F(TugOfWarRound, AnOpponentCountsOnceAndATeamMateNotAtAll) {
    ToThePull();
    TugOfWar_AI* rival = Opponents().front();
    // The trigger is called directly, without physics, twice for the same opponent: the count goes
    // from ten to nine and stays there.
    rival->OnTriggerEnter(Drop());
    rival->OnTriggerEnter(Drop());
    EXPECT_EQ(gameplay->eCount, 9);
    // The rules sit on the character, and it is the object above it that hangs on the rope, so
    // that object is the one that must have lost its parent.
    EXPECT_EQ(rival->transform().parent()->parent(), nullptr) << "off the rope";
    auto* mate = manager->_ai.front()->character().gameObject().GetComponent<TugOfWar_AI>();
    mate->OnTriggerEnter(Drop());
    EXPECT_EQ(gameplay->eCount, 9);
    EXPECT_EQ(master->outcome(), RoundOutcome::None);
}

TEST_F(TugOfWarRound, DoingNothingDragsThePlayerIntoTheGapAndLoses) {
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetLevelIndex(2);
    ToThePull();
    // Untouched, the fill sinks from 0.5 to the band's edge in 0.6 seconds; after that the rope
    // slides away at half a metre a second until the player falls.
    ASSERT_TRUE(RunUntil([&] { return master->isFinished(); }, 30));
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    EXPECT_TRUE(character->isDead());
    EXPECT_LT(character->transform().position().y, -5);
    EXPECT_FALSE(gameplay->isTimeUp()) << "lost by the fall, before the clock";
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultRevive>(); }, 3));
    EXPECT_EQ(DataMainGame::levelIndex(), 2);
}

TEST_F(TugOfWarRound, TheClockRunningOutLosesAndLaterFallsChangeNothing) {
    // Must be set before the pull starts. PullFor then outlasts these four seconds and keeps the
    // rope coming over, so the clock and not a fall decides.
    gameplay->_gameTime = 4;
    ToThePull();
    PullFor(5);
    ASSERT_TRUE(gameplay->isTimeUp());
    EXPECT_EQ(master->gui()->clock(), "Finish !!!");
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    const int left = gameplay->eCount;
    // With none left the round would have been won, and the falls below would prove nothing.
    EXPECT_GT(left, 0);
    // All the rivals fall after the verdict; if they still counted, eCount would reach 0, as it
    // does in a won round.
    for (TugOfWar_AI* rival : Opponents()) rival->OnTriggerEnter(Drop());
    EXPECT_EQ(gameplay->eCount, left);
    EXPECT_EQ(master->outcome(), RoundOutcome::Lose);
    ASSERT_TRUE(RunUntil([&] { return Shown<ResultRevive>(); }, 3));
}

// The timing strip alone, in the same scene.
class TimingStrip : public TugOfWarRound {
protected:
    void OnPull(Event_TugOfWar_Pull* e) { judged.push_back(e->isPull); }
    // Built anew on each call: the same method bound to the same object is what lets TearDown
    // remove what SetUp added.
    auto Listener() {
        return DIderazodu::StaticBus<Event_TugOfWar_Pull>::Listener::Bind<&TimingStrip::OnPull>(
            this);
    }
    void SetUp() override {
        DIderazodu::StaticBus<Event_TugOfWar_Pull>::Subscribe(Listener());
        ToThePull();
        // Fetched after the pull has begun, when the hook's object is active; the frame that
        // follows lets it run once before a test touches it.
        hook = master->gui()->tapHook()->GetComponent<TugOfWar_TapHook>();
        eng().Frame();
    }
    void TearDown() override {
        DIderazodu::StaticBus<Event_TugOfWar_Pull>::Unsubscribe(Listener());
    }
    // Taps with the marker put half a width (plus `beyond`) from the target's middle.
    bool JudgeAt(float beyond) {
        const size_t before = judged.size();
        // The marker must stand still, or its slide would carry it off between being placed and
        // being judged.
        hook->StopFillMovement();
        // For a target 40 wide, half is 20: a `beyond` of 0 puts the marker exactly on the edge
        // and 0.5 puts it at 20.5.
        const float half = hook->target->_sizeDelta.x * 0.5f;
        hook->fill->_anchoredPosition =
            hook->target->_anchoredPosition + engine::Vec2(half + beyond, 0);
        Tap();
        // A tap gives exactly one judgement. EXPECT is used because a fatal assertion cannot stand
        // in a function that returns a value.
        EXPECT_EQ(judged.size(), before + 1);
        return judged.back();
    }

    TugOfWar_TapHook* hook = nullptr;
    std::vector<bool> judged;
};

TEST_F(TimingStrip, HalfAWidthAwayStillHitsAndAHairBeyondMisses) {
    EXPECT_TRUE(JudgeAt(0));
    // Lets the target's glide after the first tap finish before the marker is placed against it
    // again.
    Run(0.5);
    EXPECT_FALSE(JudgeAt(0.5f));
    EXPECT_TRUE(hook->red->gameObject().activeSelf()) << "the miss flashes";
    Run(0.2);
    EXPECT_FALSE(hook->red->gameObject().activeSelf());
}

TEST_F(TimingStrip, TheTargetStaysOnTheStripAtEveryWidth) {
    for (int i = 0; i < 20; ++i) {
        Tap();
        // From 0.5 the half second below drains the fill to 0.375 at the lowest, still inside the
        // band, so the round is not lost over the twenty taps.
        SetFill(0.5f);  // the round goes on meanwhile
        Run(0.5);       // the glide is over: a tap during one changes only the width
        const float w = hook->target->_sizeDelta.x;
        EXPECT_GE(w, 25);
        EXPECT_LE(w, 99);
        // The strip runs from -200 to 200 and the whole target must fit: 50 wide, its middle may
        // lie at most 175 from the centre.
        EXPECT_LE(std::abs(hook->target->_anchoredPosition.x), 200 - w * 0.5f + 1e-3f) << w;
    }
}

TEST_F(TimingStrip, TwoQuickTapsLeaveOneSlideFromTheLeft) {
    Tap();
    EXPECT_FLOAT_EQ(hook->fill->_anchoredPosition.x, -200);
    // The marker waits at the left end before it slides again; the second tap comes two frames
    // later, inside that wait.
    EXPECT_FALSE(hook->sliding());
    Tap();  // within 0.15 s: judged where the first left the marker
    EXPECT_FLOAT_EQ(hook->fill->_anchoredPosition.x, -200);
    // Counted while the second tap's wait is pending. If the first tap's wait had also survived,
    // two loops could move the marker. The count covers the whole scheduler, where other routines
    // may end meanwhile, hence an upper bound and not equality.
    const size_t routines = engine::Scheduler::Current().runningCount();
    Run(0.3);
    EXPECT_TRUE(hook->sliding());
    EXPECT_GT(hook->fill->_anchoredPosition.x, -200);
    EXPECT_LE(engine::Scheduler::Current().runningCount(), routines) << "one slide loop";
}

}  // namespace
}  // namespace Game
