/*
 * Lets NPCs roam small waypoint graphs and checks the route, the pauses, and what combat, a
 * revival or an order from outside does to them. Each test places its waypoints under the manager
 * and links them, and only then calls SpawnRoamer, which constructs the manager and adds the
 * roaming component to a freshly revived NPC. From there the frames drive everything: the roamer
 * gives orders to the AI, the AI walks and goes idle, and the tests compare its state and goal
 * with the waypoints the roamer holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "tests/game/characters/npc_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class RoamTest : public NpcTest {
protected:
    void SetUp() override {
        Slab({0, 0, 0}, {60, 1, 60});
        manager = &world().CreateObject("Waypoints").AddComponent<AIWaypointManager>();
    }

    AIWaypoint& Waypoint(const char* name, Vec3 at, float size = 2) {
        engine::GameObject& g = world().CreateObject(name, &manager->transform());
        g.transform().SetPosition(at);
        AIWaypoint& w = g.AddComponent<AIWaypoint>();
        // The default size of 2 gives a square that reaches 1 to each side of the waypoint's
        // origin.
        w.SetSize(size, size);
        return w;
    }

    struct Roamer {
        Npc npc;
        AIFollowWaypoint* roam;
    };
    Roamer SpawnRoamer(Vec3 at) {
        // Done here and not in SetUp, because the tests add their waypoints in between.
        manager->Construct();
        Npc npc = SpawnNpc(at);
        // The NPC is revived before the roaming component exists, so the starting waypoint does
        // not come from this revival.
        npc.c.character->Revive(at, engine::Quat{1, 0, 0, 0});
        AIFollowWaypoint& roam = npc.c.root->AddComponent<AIFollowWaypoint>();
        // One frame lets the roamer take its first waypoint, which tests read as soon as this
        // returns.
        Frames(1);
        return {npc, &roam};
    }

    AIWaypointManager* manager = nullptr;
};

TEST_F(RoamTest, ARoamerWalksTheGraphAlongItsEdgesAndStopsInsideEachRectangle) {
    AIWaypoint& a = Waypoint("A", {-6, 0, 0});
    AIWaypoint& b = Waypoint("B", {6, 0, 0});
    AIWaypoint& c = Waypoint("C", {0, 0, 8});
    a.SetNext({&b});
    // The edges run one way and only B offers a choice, so A to C or C to B would be a wrong step.
    b.SetNext({&c, &a});
    c.SetNext({&a});
    Roamer r = SpawnRoamer({-5, 0, -1});
    EXPECT_EQ(r.roam->waypoint(), &a) << "starts at the nearest";

    std::vector<AIWaypoint*> visited{r.roam->waypoint()};
    int idles = 0;
    // 40 seconds at 60 frames a second, long enough to go round the graph several times.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        // Read before the step, so the frame in which a chase turns into an idle can be
        // recognised.
        const AI::State before = r.npc.ai->state();
        Frames(1);
        AIWaypoint* now = r.roam->waypoint();
        if (now != visited.back()) {
            // The last entry is still the waypoint just left, so its successors are the only ones
            // allowed as the new one.
            const auto& next = visited.back()->next();
            EXPECT_NE(std::find(next.begin(), next.end(), engine::Ref<AIWaypoint>(now)), next.end())
                << visited.back()->gameObject().name() << " -> " << now->gameObject().name();
            visited.push_back(now);
        }
        if (before == AI::State::Chase && r.npc.ai->state() == AI::State::Idle) {
            ++idles;
            // The point is inside; reaching it allows the threshold on either axis.
            const Vec3 local = now->transform().InverseTransformPoint(r.npc.position());
            // Half the side of 2 plus the threshold, tested on each axis by itself and in the
            // waypoint's own space, as the area is a rectangle and not a circle.
            EXPECT_LE(std::abs(local.x), 1 + AI::s_distanceThreshold) << "the chase ended there";
            EXPECT_LE(std::abs(local.z), 1 + AI::s_distanceThreshold) << "the chase ended there";
        }
    }
    EXPECT_GT(visited.size(), 8u);
    for (AIWaypoint* w : {&a, &b, &c})
        EXPECT_NE(std::find(visited.begin(), visited.end(), w), visited.end());
    // The last waypoint may not have been reached when time ran out, so one idle fewer than the
    // number of visits is accepted.
    EXPECT_GE(idles, static_cast<int>(visited.size()) - 1) << "an idle at each waypoint";
}

TEST_F(RoamTest, AWaitingWaypointIsLeftAfterTenSecondsForTheNextOnesOrigin) {
    AIWaypoint& wait = Waypoint("Wait", {0, 0, 0});
    AIWaypoint& far = Waypoint("Far", {0, 0, 12});
    wait._type = AIWaypointType::WaitForDistance;
    wait._radius = 1;
    wait.SetNext({&far});
    Roamer r = SpawnRoamer({0.5f, 0, 0.5f});
    // Gives the NPC up to 5 seconds to arrive. The ten seconds are counted from its going idle,
    // not from the spawn.
    for (int i = 0; i < 300 && r.npc.ai->state() != AI::State::Idle; ++i) Frames(1);
    ASSERT_EQ(r.npc.ai->state(), AI::State::Idle);
    // The successor is already drawn on arrival, long before the roamer leaves.
    EXPECT_EQ(r.roam->waypointNext(), &far);
    RunSeconds(9.8);
    EXPECT_EQ(r.roam->waypoint(), &wait) << "still waiting";
    // 9.8 and 0.4 seconds make 10.2, so the two checks close in on the ten second limit from both
    // sides.
    RunSeconds(0.4);
    EXPECT_EQ(r.roam->waypoint(), &far);
    EXPECT_EQ(r.npc.ai->positionGoal(), far.transform().position()) << "heads for its origin";
    far.transform().SetPosition({3, 0, 12});
    // No frame runs after the move, so the goal must be read from the waypoint's transform and not
    // from a stored position.
    EXPECT_EQ(r.npc.ai->positionGoal(), Vec3(3, 0, 12)) << "and follows it when it moves";
}

TEST_F(RoamTest, CombatHoldsTheRoamerOffAndARevivePicksTheWaypointNearestThePlace) {
    AIWaypoint& a = Waypoint("A", {-8, 0, 0});
    AIWaypoint& b = Waypoint("B", {8, 0, 0});
    a.SetNext({&b});
    b.SetNext({&a});
    Roamer r = SpawnRoamer({-8, 0, 0});
    r.roam->isCombat = true;
    r.npc.ai->Chase(Vec3{0, 0, 5});
    RunSeconds(5);
    // The NPC has arrived by now, yet the state stays Chase, because the roamer does not act on
    // the arrival while in combat.
    EXPECT_EQ(r.npc.ai->state(), AI::State::Chase) << "the mini-game's order stands";
    EXPECT_NEAR(r.npc.position().z, 5, 0.2f);
    EXPECT_EQ(r.roam->waypoint(), &a);

    r.roam->isCombat = false;
    Frames(1);
    EXPECT_EQ(r.npc.ai->state(), AI::State::Idle) << "the next completion resumes roaming";

    r.npc.c.character->Kill();
    // The place is about 1.4 from B and 15 from A, so the route must restart at B although the
    // roamer was last at A.
    r.npc.c.character->Revive({7, 0, 1}, engine::Quat{1, 0, 0, 0});
    EXPECT_EQ(r.roam->waypoint(), &b);
    // A revival starts a new route, so no previous waypoint may be left over from the old one.
    EXPECT_EQ(r.roam->waypointPrevious(), nullptr);
    // The goal is some point within B's rectangle, not necessarily its origin.
    EXPECT_TRUE(b.IsReached(r.npc.ai->positionGoal()));
}

TEST_F(RoamTest, AnIdleOrderedFromOutsideDrawsTheMissingSuccessor) {
    AIWaypoint& a = Waypoint("A", {0, 0, 0});
    AIWaypoint& b = Waypoint("B", {0, 0, 10});
    a.SetNext({&b});
    Roamer r = SpawnRoamer({0, 0, 0});
    r.npc.ai->Idle();  // before the roamer reached its point and drew a successor
    EXPECT_EQ(r.roam->waypointNext(), nullptr);
    // The idle ends within this time, and the successor that was never drawn has to be chosen
    // then; B is the only candidate.
    RunSeconds(1.1);
    EXPECT_EQ(r.roam->waypoint(), &b);
    EXPECT_EQ(r.roam->waypointPrevious(), &a);
}

TEST_F(RoamTest, WithoutWaypointsARoamerHoldsItsPlace) {
    Roamer r = SpawnRoamer({3, 0, 4});
    EXPECT_EQ(r.roam->waypoint(), nullptr);
    // The NPC is standing before its place is noted, so settling on the floor is not taken for
    // drift.
    Settle(r.npc.c);
    const Vec3 start = r.npc.position();
    RunSeconds(5);
    EXPECT_LT(glm::distance(r.npc.position(), start), 0.05f);
    EXPECT_EQ(r.npc.ai->inputAI().moveVector, Vec3{0});
}

}  // namespace
}  // namespace Game::testing
