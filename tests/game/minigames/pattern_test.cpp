// The mini-game pattern on a small test game: the two countdowns, the round's one outcome and the
// progress it raises, the time-out that closes the goal, and the contestant numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/scene/builder.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view_container.h"
#include "game/minigames/pattern/contestant_numbers.h"
#include "game/minigames/pattern/level_record.h"
#include "game/minigames/pattern/mini_game_gameplay.h"
#include "game/minigames/pattern/mini_game_master.h"
#include "game/shell/data/data_main_game.h"
#include "tests/game/shell/shell_fixture.h"

namespace Game {
namespace {

// A record type of its own keeps this test's level apart from those of the real games, since the
// level is reached through static calls on the type.
struct DataTestGame final : LevelRecord<DataTestGame> {};
struct Event_TestGame_Constructed {};

// The constructed event is the link between the two halves: master and gameplay name the same
// event type, and no other game's objects use it.
class TestGame_Master final
    : public MiniGameMasterOf<DataTestGame, Event_TestGame_Constructed, MiniGameGUI> {};

class TestGame_Gameplay final : public MiniGameGameplayOf<Event_TestGame_Constructed> {
public:
    int started = 0, timeOuts = 0;

protected:
    std::string startLine() const override { return "Run!"; }
    // Does the least a game must do at its start: it counts the call and sets the clock going as a
    // round routine. Without that routine the play time would never run out.
    void StartActions() override {
        ++started;
        StartRoundRoutine(GameTimeCountDown());
    }
    // Only counts. The round gets no outcome here, so a test can look at the state that the
    // time-out alone leaves behind.
    void TimeOut() override { ++timeOuts; }
};

class Pattern : public testing::ShellTest {
protected:
    Pattern() {
        engine::Time::SetTargetFrameRate(60);
        DataTestGame::Delete();  // process-wide records: each case starts from a fresh install
        DataMainGame::Delete();
        engine.scenes().Register("MiniGame_Test", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        RegisterView("Views/TestHud", [](engine::GameObject& root) {
            // Makes one line of the HUD: a child object with an announcement and the text it
            // writes to, joined by hand because no prefab does it here.
            auto line = [&root](const char* name) {
                engine::GameObject& o = root.world().CreateObject(name, &root.transform());
                auto& a = o.AddComponent<Announcement>();
                a._txtMain = &o.AddComponent<engine::Text>();
                return &a;
            };
            auto& gui = root.AddComponent<MiniGameGUI>();
            gui._announcement = line("Message");
            gui._gameTime = line("Clock");
            gui._level =
                &root.world().CreateObject("Level", &root.transform()).AddComponent<engine::Text>();
        });
        // The result screens carry no content, as the tests tell them apart by name alone.
        RegisterView("Views/TestWin", [](engine::GameObject&) {});
        RegisterView("Views/TestLose", [](engine::GameObject&) {});
    }

    void RegisterView(const std::string& path, std::function<void(engine::GameObject&)> fill) {
        // The filling function is captured by value because the template keeps it and runs it
        // later, long after this call has returned. The canvas group and the view are added before
        // it runs, so it can count on both.
        assets().RegisterTemplate(path,
                                  engine::Template{path, [fill](engine::GameObject& root) {
                                                       root.AddComponent<engine::CanvasGroup>();
                                                       root.AddComponent<DIderazodu::View>();
                                                       fill(root);
                                                   }});
    }

    // The round's object as a scene holds it; it wakes on the next frame.
    void Build(float prepare, float play) {
        // The scope holds back waking while the object is put together. The view paths and the two
        // times are set after the components are added, so they must all be in place before the
        // master and the gameplay wake and read them.
        engine::World::BuildScope scope(world());
        engine::GameObject& root = world().CreateObject("TestGame");
        master = &root.AddComponent<TestGame_Master>();
        master->_viewGUI = "Views/TestHud";
        master->_viewResultWin = "Views/TestWin";
        master->_viewResultLose = "Views/TestLose";
        gameplay = &root.AddComponent<TestGame_Gameplay>();
        gameplay->_prepareTime = prepare;
        gameplay->_gameTime = play;
    }
    // Frames until the HUD is up.
    MiniGameGUI& Hud() {
        // The HUD may take a few frames to appear, so the wait is bounded at ten and ends as soon
        // as the master has one.
        for (int i = 0; i < 10 && !master->gui(); ++i) Frames(1);
        EXPECT_NE(master->gui(), nullptr);
        return *master->gui();
    }
    size_t Views() { return DIderazodu::ViewContainer::Instance()->views().size(); }
    std::string TopView() {
        auto* top = DIderazodu::ViewContainer::Instance()->GetTopView();
        return top ? top->gameObject().name() : "";
    }

    TestGame_Master* master = nullptr;
    TestGame_Gameplay* gameplay = nullptr;
};

TEST_F(Pattern, TheStartCountdownCountsWholeSecondsUpThenGivesTheStartLine) {
    Build(2.5f, 60);
    MiniGameGUI& hud = Hud();
    std::vector<std::string> seen;
    // The limit of 200 frames is about 3.3 s at 60 a second, enough for the 2.5 s countdown and
    // short enough to end if the start never comes. Only a changed message is stored, so each text
    // appears once, in order.
    for (int i = 0; i < 200 && gameplay->started == 0; ++i) {
        if (seen.empty() || seen.back() != hud.message()) seen.push_back(hud.message());
        Frames(1);
    }
    // The loop ends as soon as the game has started, before the start line could be read inside
    // it, so that last message is picked up here. Seconds are rounded up: 2.5 left shows as 3, 1.5
    // as 2 and 0.5 as 1.
    if (seen.back() != hud.message()) seen.push_back(hud.message());
    EXPECT_EQ(seen, (std::vector<std::string>{"Game start in 3 second", "Game start in 2 second",
                                              "Game start in 1 second", "Run!"}));
    EXPECT_EQ(gameplay->started, 1);
}

TEST_F(Pattern, NoPrepareTimeStartsInTheFirstFrameAndTheLevelLabelCountsFromOne) {
    Build(0, 60);
    MiniGameGUI& hud = Hud();
    EXPECT_EQ(hud.message(), "Run!");
    // The record was wiped in the fixture and stands at 0, which the label shows as 1.
    EXPECT_EQ(hud.level()->_text, "Level  1");
}

TEST_F(Pattern, TheClockShowsWholeSecondsThenFinishesOnceAndClosesTheGoal) {
    Build(0, 2);
    MiniGameGUI& hud = Hud();
    EXPECT_EQ(hud.clock(), "2");
    EXPECT_TRUE(gameplay->goalOpen());
    // 0.8 s are left of the 2, rounded up to 1. The next second takes the clock past its end.
    RunSeconds(1.2);
    EXPECT_EQ(hud.clock(), "1");
    RunSeconds(1);
    EXPECT_EQ(hud.clock(), "Finish !!!");
    EXPECT_EQ(gameplay->timeOuts, 1);
    EXPECT_TRUE(gameplay->isTimeUp());
    EXPECT_FALSE(gameplay->goalOpen());
    // Running on past the end shows that the time-out does not come a second time.
    RunSeconds(2);
    EXPECT_EQ(gameplay->timeOuts, 1);
}

// Each case: the order of the round's end steps, the outcome that stands, the progress after it.
struct EndCase {
    const char* name;
    bool challenge;
    std::vector<RoundOutcome> ends;
    RoundOutcome outcome;
    int level, levelIndex;
    const char* screen;
};

class PatternEnds : public Pattern, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PatternEnds, TheFirstEndIsTheOnlyOneAndProgressRisesAtMostOnce) {
    const EndCase& c = GetParam();
    // The flag decides which progress a win raises: the run's index in a challenge, the game's own
    // level otherwise. The index starts at 3, so 4 means exactly one rise.
    DataMainGame::SetIsChallenge(c.challenge);
    DataMainGame::SetLevelIndex(3);
    Build(0, 60);
    Hud();
    for (RoundOutcome end : c.ends) {
        if (end == RoundOutcome::Win)
            gameplay->Win();
        else
            gameplay->LoseRound();
        // A frame after each end lets the first take hold, so the second one meets a round that is
        // already settled.
        Frames(1);
    }
    // Leaves time for the result screen to open and the HUD to close, so that a single view is
    // left to count.
    RunSeconds(2);
    EXPECT_EQ(master->outcome(), c.outcome) << c.name;
    EXPECT_EQ(DataTestGame::level(), c.level) << c.name;
    EXPECT_EQ(DataMainGame::levelIndex(), c.levelIndex) << c.name;
    EXPECT_EQ(Views(), 1u) << c.name << ": one result screen, the HUD closed";
    EXPECT_EQ(TopView(), c.screen) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternEnds,
    ::testing::Values(
        EndCase{
            "free-play win", false, {RoundOutcome::Win}, RoundOutcome::Win, 1, 3, "Views/TestWin"},
        EndCase{"run win", true, {RoundOutcome::Win}, RoundOutcome::Win, 0, 4, "Views/TestWin"},
        EndCase{"win twice",
                true,
                {RoundOutcome::Win, RoundOutcome::Win},
                RoundOutcome::Win,
                0,
                4,
                "Views/TestWin"},
        EndCase{"win then lose",
                false,
                {RoundOutcome::Win, RoundOutcome::Lose},
                RoundOutcome::Win,
                1,
                3,
                "Views/TestWin"},
        EndCase{"lose then win",
                true,
                {RoundOutcome::Lose, RoundOutcome::Win},
                RoundOutcome::Lose,
                0,
                3,
                "Views/TestLose"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so free-play win
        // becomes free_play_win. The names must stay distinct after the change.
        std::string n = info.param.name;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return n;
    });

TEST(ContestantNumbers, AllOfThemAreDistinctAndOutOfRangeCountsThrow) {
    // 455 distinct values with a least of 1 and a greatest of 455 can only be every number from 1
    // to 455 once. The order must be mixed as well, or contestants would be numbered in the order
    // they are made.
    const std::vector<int> all = ContestantNumbers::Unique(455, "n out of range");
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 455u);
    EXPECT_EQ(*std::min_element(all.begin(), all.end()), 1);
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), 455);
    EXPECT_FALSE(std::is_sorted(all.begin(), all.end()));
    // The values just outside the range, 0 and 456, and a negative one: each is refused with an
    // exception and not trimmed to fit.
    for (int n : {0, 456, -3})
        EXPECT_THROW(ContestantNumbers::Unique(n, "x"), std::invalid_argument) << n;
    // Labels are padded with zeros to three digits, the width of the largest number.
    EXPECT_EQ(ContestantNumbers::Label(7), "007");
    EXPECT_EQ(ContestantNumbers::Label(455), "455");
}

}  // namespace
}  // namespace Game
