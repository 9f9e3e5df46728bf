/*
 * Soaks a crowd of roaming NPCs in the undressed arena and judges them by what they did over the
 * whole run. The test spawns the roamers, steps the engine frame by frame, and after each frame
 * updates one log per roamer from its waypoint, position, state and ground. The logs pair up with
 * the roamers by index. Once the time is up they are checked roamer by roamer, then summed to show
 * that all three crossings and the sidestepping were really used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_states.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/character.h"
#include "tests/content/characters/roam_arena.h"
#include "tests/support/engine_fixture.h"

namespace content::testing {
namespace {

using engine::Vec3;

// What one roamer did over the run.
struct Log {
    // The target seen last; a change of this pointer is how a reached waypoint is noticed.
    Game::AIWaypoint* waypoint = nullptr;
    double waypointSince = 0;  // seconds
    double longestOnOneWaypoint = 0;
    int waypointsReached = 0;
    int crossings = 0;
    // The side last stood on clear of the divider, which stays unchanged while the roamer is over
    // it.
    bool north = false;
    std::map<RoamArena::Crossing, int> crossed;
    int sidesteps = 0;
    bool evading = false;
    // Starts far above the arena so that the first frame replaces it. The whole position is kept,
    // so that a failure can tell at which x the roamer went down.
    Vec3 lowest{0, 1e9f, 0};
    bool onLava = false;
};

class NpcRoamTest : public engine::testing::EngineTest {
protected:
    // A fixed rate of 60 frames a second makes the five minutes about 18,000 passes of the loop
    // below.
    NpcRoamTest() { engine::Time::SetTargetFrameRate(60); }
};

TEST_F(NpcRoamTest, RoamersCrossTheArenaForFiveMinutesWithoutGettingStuckOrLost) {
    constexpr int kRoamers = 14;
    constexpr double kMinutes = 5;
    const RoamArena arena = BuildRoamArena(world(), false);
    std::vector<Roamer> roamers = SpawnRoamers(arena, kRoamers);
    std::vector<Log> logs(roamers.size());
    // One frame runs before the logs are filled, so a first target picked in that frame is not
    // counted as a waypoint reached.
    Frames(1);
    for (size_t i = 0; i < roamers.size(); ++i) {
        logs[i].waypoint = roamers[i].roam->waypoint();
        logs[i].north = roamers[i].ai->character().transform().position().z > 0;
    }

    while (engine::Time::timeAsDouble() < kMinutes * 60) {
        Frames(1);
        const double now = engine::Time::timeAsDouble();
        for (size_t i = 0; i < roamers.size(); ++i) {
            Log& log = logs[i];
            Game::AI& ai = *roamers[i].ai;
            const Vec3 p = ai.character().transform().position();
            if (Game::AIWaypoint* w = roamers[i].roam->waypoint(); w != log.waypoint) {
                log.longestOnOneWaypoint =
                    std::max(log.longestOnOneWaypoint, now - log.waypointSince);
                log.waypoint = w;
                log.waypointSince = now;
                ++log.waypointsReached;
            }
            // The band within 0.6 m of the centre line belongs to neither side. Going from z =
            // -0.7 through 0.2 to 0.7 counts once, at 0.7, and a roamer that turns back over the
            // divider counts nothing.
            const bool north = p.z > RoamArena::kDivider;
            const bool south = p.z < -RoamArena::kDivider;
            if ((north && !log.north) || (south && log.north)) {
                // The x on landing tells which part was crossed: -8 is the wall, 0 the pit, 8 the
                // lava.
                ++log.crossed[RoamArena::CrossingAt(p.x)];
                log.north = north;
            }
            const bool evading = ai.state() == Game::AI::State::Chase && ai.stateChase().evading();
            // Counts the frame in which evading begins, so one long sidestep is one, however many
            // frames it lasts.
            if (evading && !log.evading) ++log.sidesteps;
            log.evading = evading;
            if (p.y < log.lowest.y) log.lowest = p;
            const auto& ground = ai.character().motor()->groundingStatus();
            if (ground.foundAnyGround && ground.groundCollider &&
                &ground.groundCollider->gameObject() == arena.lava)
                log.onLava = true;
        }
    }

    int sidesteps = 0;
    std::map<RoamArena::Crossing, int> crossed;
    for (size_t i = 0; i < roamers.size(); ++i) {
        const Log& log = logs[i];
        const std::string who = roamers[i].root->name();
        Game::AI& ai = *roamers[i].ai;
        // The waypoint held at the end has not been closed by a change, so its time is added here;
        // otherwise a roamer stuck until the finish would go unnoticed.
        const double stayed =
            std::max(log.longestOnOneWaypoint, engine::Time::timeAsDouble() - log.waypointSince);
        EXPECT_FALSE(ai.character().isDead()) << who;
        EXPECT_GT(log.lowest.y, -0.5f) << who << " fell into the pit at x " << log.lowest.x;
        EXPECT_FALSE(log.onLava) << who << " stood on the lava";
        EXPECT_LT(std::abs(ai.character().transform().position().x), RoamArena::kHalf) << who;
        EXPECT_LT(std::abs(ai.character().transform().position().z), RoamArena::kHalf) << who;
        EXPECT_LT(stayed, 20) << who << " was held on one waypoint";
        // 40 in 300 s is one every 7.5 s on average.
        EXPECT_GE(log.waypointsReached, 40) << who;
        sidesteps += log.sidesteps;
        for (auto [kind, n] : log.crossed) crossed[kind] += n;
    }
    // A crossing nobody made is missing from the map, and operator[] then gives 0, which fails the
    // check.
    EXPECT_GT(crossed[RoamArena::Crossing::Wall], 20) << "jumps over the low wall";
    EXPECT_GT(crossed[RoamArena::Crossing::Pit], 20) << "jumps over the pit";
    EXPECT_GT(crossed[RoamArena::Crossing::Lava], 20) << "jumps over the lava";
    EXPECT_GT(sidesteps, 20) << "steps round each other";
    std::printf(
        "[ roam     ] %d roamers, %.0f s: wall %d, pit %d, lava %d crossings, %d sidesteps\n",
        kRoamers, engine::Time::timeAsDouble(), crossed[RoamArena::Crossing::Wall],
        crossed[RoamArena::Crossing::Pit], crossed[RoamArena::Crossing::Lava], sidesteps);
}

}  // namespace
}  // namespace content::testing
