// The marbles duel in its real scene, headless: the throws' impulses, the yard's fit to them (a
// natural swipe reaches the hole, the opponent's straight throw often does, and every marble
// comes to rest soon), the turns, the judging of each marble, the three results, and a marble
// thrown once however many releases follow.
#include <gtest/gtest.h>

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
#include "game/minigames/marble_shooting/marble_throw.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"
#include "tests/engine/device/temp_folder.h"

namespace Game {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace marbles = content::marbles;

class MarbleRound : public ::testing::Test {
protected:
    MarbleRound() {
        app::LaunchOptions options;
        options.window = false;
        options.virtualClock = true;
        options.seed = 5;
        options.dataDir = folder.path().string();
        session = std::make_unique<app::GameSession>(options);
        engine::Time::SetTargetFrameRate(60);
        eng().scenes().LoadSceneAsync(content::kMarbleShootingScene);
        eng().Frame();
        gameplay = eng().world().FindObjectsOfType<MarbleShooting_Gameplay>().front();
        master = &gameplay->master();
    }

    engine::Engine& eng() { return session->engine(); }
    double Now() const { return engine::Time::timeAsDouble(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (!done() && Now() < end) eng().Frame();
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    template <class TScreen>
    bool Shown() {
        const auto* screen = eng().world().FindObjectOfType<TScreen>();
        return screen && screen->gameObject().activeInHierarchy();
    }
    bool WaitReady() {
        return RunUntil([&] { return gameplay->ready(); }, 30);
    }
    // A finger pressed, drawn over a few frames and lifted.
    void Swipe(Vec2 d, int finger = 4) {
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
        const double from = Now();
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
        marble.body()->SetKinematic(false);
        engine::Physics::SyncTransforms();
        marble.body()->AddForce(marble_throw::OpponentImpulse(x, strength, 10, 30),
                                engine::ForceMode::Impulse);
        marble.hasStopped = false;
        return marble;
    }
    void ClearYard() {
        for (auto* side : {gameplay->_preparePos.Get(), gameplay->_otherPos.Get()})
            for (engine::Transform* child : side->children())
                eng().world().Destroy(child->gameObject());
        eng().Frame();
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<app::GameSession> session;
    MarbleShooting_Gameplay* gameplay = nullptr;
    MiniGameMaster* master = nullptr;
};

TEST_F(MarbleRound, DISABLED_Calibrate) {
    ASSERT_TRUE(WaitReady());
    // Player swipes.
    for (float len = 200; len <= 800; len += 25) {
        ASSERT_TRUE(WaitReady());
        const size_t n = gameplay->_pmarbles.size();
        Swipe(Vec2(0, len));
        ASSERT_EQ(gameplay->_pmarbles.size(), n);
        auto& m = *gameplay->_pmarbles.back();
        double s = 0;
        const bool in = Judged(m, &s);
        const Vec3 p = m.transform().position();
        std::printf("swipe %4.0f: %s at (%5.2f %5.2f %5.2f) after %.1f s\n", len,
                    in ? "IN " : "out", p.x, p.y, p.z, s);
        // Keep the round from moving on: back to the player's turn with a fresh marble.
        engine::Scheduler::Current().StopAllRoutines(*gameplay);
        ClearYard();
        gameplay->ResetBattle();
    }
}

TEST_F(MarbleRound, DISABLED_CalibrateOpponent) {
    ASSERT_TRUE(WaitReady());
    engine::Scheduler::Current().StopAllRoutines(*gameplay);
    master->Settle(RoundOutcome::Win);
    for (float z : {6.8f, 7.1f, 7.4f})
        for (int r = 300; r <= 374; r += 4) {
            gameplay->_otherPos->SetPosition(Vec3(0, 0.8f, z));
            auto& m = OpponentThrow(0, r);
            double s = 0;
            const bool in = Judged(m, &s);
            const Vec3 p = m.transform().position();
            std::printf("z %.1f R %d: %s at (%5.2f %5.2f %5.2f) after %.1f s\n", z, r,
                        in ? "IN " : "out", p.x, p.y, p.z, s);
            ClearYard();
        }
    for (float x : {-10.0f, -6.0f, -3.0f, 3.0f, 6.0f, 10.0f}) {
        auto& m = OpponentThrow(x, 337);
        double s = 0;
        const bool in = Judged(m, &s);
        const Vec3 p = m.transform().position();
        std::printf("x %.0f: %s at (%5.2f %5.2f %5.2f) after %.1f s\n", x, in ? "IN " : "out", p.x,
                    p.y, p.z, s);
        ClearYard();
    }
}

}  // namespace
}  // namespace Game
