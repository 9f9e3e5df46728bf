/*
 * Drives an NPC brain through its Stop, Idle and Chase states on small floors built for one test
 * at a time, and reads back its state, its input vector and its events. A test builds the floor,
 * spawns and revives the NPC, lets it settle on the ground, gives an order and then advances
 * frames, because timers, walking and events progress with simulated time. Revive itself puts the
 * brain into Idle, so tests that need another state order it afterwards. The parameterised part at
 * the end builds one obstacle course per case and asks once whether a jump is wanted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/recording_vibrator.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/ai_states.h"
#include "game/shell/game_constants.h"
#include "tests/game/characters/npc_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;
using State = AI::State;

class AITest : public NpcTest {
protected:
    // The reference is taken before the pointer is moved into the ports. From then on the engine's
    // device module owns the vibrator, so the reference is good for as long as that module lives.
    engine::RecordingVibrator& ConnectVibrator() {
        engine::DevicePorts ports;
        auto v = std::make_unique<engine::RecordingVibrator>();
        engine::RecordingVibrator& vibrator = *v;
        ports.vibrator = std::move(v);
        engine.AddModule(std::make_unique<engine::Device>(engine, engine::DataFolder("/nowhere"),
                                                          std::move(ports)));
        return vibrator;
    }

    // Counts the brain's completions.
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    };
    // The delegate is bound to the counter's address, so the counter has to outlive any raise of
    // the event.
    void Count(DIderazodu::Event<>& event, Counter& counter) {
        event.Add(DIderazodu::Delegate<>::Bind<&Counter::Hit>(&counter));
    }
};

TEST_F(AITest, ANewBrainStandsInStopAndAChaseWalksToItsGoalAndReportsEachFrameThere) {
    Slab({0, 0, 0}, {40, 1, 40});
    Npc npc = SpawnNpc({0, 0, 0});
    npc.c.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    // Revive leaves the brain in Idle, so the Stop state checked below has to be ordered
    // explicitly.
    npc.ai->Stop();
    Settle(npc.c);
    EXPECT_EQ(npc.ai->state(), State::Stop);
    EXPECT_EQ(npc.ai->inputAI().moveVector, Vec3{0});

    Counter done;
    Count(npc.ai->eventChaseComplete, done);
    npc.ai->Chase(nullptr);
    EXPECT_EQ(npc.ai->state(), State::Stop) << "a chase of nothing is ignored";
    npc.ai->Chase(Vec3{4, 0, 6});
    EXPECT_EQ(npc.ai->state(), State::Chase);
    // The goal is sqrt(16 + 36) = 7.2 m away, about 1.6 s at a 4.5 m/s walk. That leaves over two
    // seconds at the goal, far more than the 30 frames counted below.
    RunSeconds(4);
    EXPECT_NEAR(npc.position().x, 4, 0.2f);
    EXPECT_NEAR(npc.position().z, 6, 0.2f);
    EXPECT_GT(done.n, 30) << "raised every frame at the goal";
    EXPECT_EQ(npc.ai->inputAI().moveVector, Vec3{0});

    // Height plays no part in reaching.
    const Vec3 p = npc.position();
    // The reach limit applies per axis, not as a radius: 0.19 on both x and z is 0.27 m along the
    // diagonal and still counts as reached, while 0.21 on x alone does not.
    EXPECT_TRUE(npc.ai->MoveTo(p + Vec3{0.19f, 5, -0.19f}));
    EXPECT_FALSE(npc.ai->MoveTo(p + Vec3{0.21f, 0, 0}));

    // Stopped while walking, it walks on along its last direction.
    npc.ai->Chase(Vec3{4, 0, -10});
    RunSeconds(0.5);
    npc.ai->Stop();
    const Vec3 stoppedAt = npc.position();
    RunSeconds(1);
    // A second at 4.5 m/s would cover about 4.5 m, so a margin of 3 m tells walking on from merely
    // sliding to a halt.
    EXPECT_LT(npc.position().z, stoppedAt.z - 3) << "kept walking";
}

TEST_F(AITest, AnIdleEndsOnTheFirstGroundedFrameAfterItsTimeOutOrWhenItsTargetComesNear) {
    Slab({0, 0, 0}, {40, 1, 40});
    Npc npc = SpawnNpc({0, 0, 0});
    // Equal ends fix the idle time at 0.5 s, so the windows of 0.45 s and 0.55 s below enclose it.
    npc.ai->_idleDurationRange = {0.5f, 0.5f};
    npc.c.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    Settle(npc.c);
    Counter done;
    Count(npc.ai->eventIdleComplete, done);

    // Chasing its own position takes the brain out of the idle that Revive began without walking
    // it away, so Idle is then entered from another state.
    npc.ai->Chase(npc.position());
    Frames(1);
    npc.ai->Idle();
    RunSeconds(0.45);
    EXPECT_EQ(done.n, 0);
    RunSeconds(0.1);
    EXPECT_GE(done.n, 1) << "grounded at its time-out";

    // Airborne at the time-out: thrown up 0.3 s in, it lands well after 0.5 s.
    npc.ai->Idle();
    done.n = 0;
    RunSeconds(0.3);
    npc.c.motor->ForceUnground();
    // Under g = 30 a throw of 8 m/s stays up for 2 * 8 / 30 = 0.53 s. Thrown 0.3 s into the idle,
    // the NPC lands at about 0.83 s and is still in the air at the 0.6 s check.
    npc.c.motor->SetBaseVelocity({0, 8, 0});
    RunSeconds(0.3);
    ASSERT_FALSE(npc.c.motor->groundingStatus().isStableOnGround);
    EXPECT_EQ(done.n, 0) << "no completion in the air";
    // The bound of 120 frames keeps a body that fails to land from hanging the test. The further
    // frame after the loop lets the brain run once with the grounded status.
    for (int i = 0; i < 120 && !npc.c.motor->groundingStatus().isStableOnGround; ++i) Frames(1);
    Frames(1);
    EXPECT_GE(done.n, 1) << "on the first grounded frame";

    // Waiting for a target: it ends when the target comes within the distance.
    engine::GameObject& other = world().CreateObject("Other");
    other.transform().SetPosition({0, 0, 8});
    npc.ai->IdleWaitForDistance(other.transform(), 3);
    done.n = 0;
    // Two seconds is far beyond the 0.5 s of _idleDurationRange, which shows that waiting for a
    // target does not use that time-out.
    RunSeconds(2);
    EXPECT_EQ(done.n, 0);
    other.transform().SetPosition(npc.position() + Vec3{0, 0, 2.5f});
    Frames(1);
    EXPECT_EQ(done.n, 1);
    // ... or after ten seconds when it never comes.
    other.transform().SetPosition({0, 0, 30});
    npc.ai->IdleWaitForDistance(other.transform(), 3);
    done.n = 0;
    // 9.9 s and then 10.1 s enclose the ten-second limit, with the target kept far outside the 3 m
    // distance.
    RunSeconds(9.9);
    EXPECT_EQ(done.n, 0);
    RunSeconds(0.2);
    EXPECT_GE(done.n, 1);
}

TEST_F(AITest, AChaserSidestepsAContestantOnItsLineAndThenReachesItsGoal) {
    Slab({0, 0, 0}, {40, 1, 40});
    Npc npc = SpawnNpc({0, 0, -4}, "Chaser");
    Contestant blocker = Spawn({0, 0, 0}, "Blocker");
    blocker.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    npc.c.character->Revive({0, 0, -4}, engine::Quat{1, 0, 0, 0});
    Settle(npc.c);
    npc.ai->Chase(Vec3{0, 0, 6});
    bool sawEvade = false;
    // The 4 m gap takes about 0.9 s at walking speed, so a second of frames is enough for the
    // blocker to be noticed.
    for (int i = 0; i < 60 && !sawEvade; ++i) {
        Frames(1);
        sawEvade = npc.ai->stateChase().evading();
    }
    ASSERT_TRUE(sawEvade) << "the blocker was met on the line";
    const Vec3 evade = npc.ai->stateChase().evadePosition();
    const Vec3 from = blocker.position();
    // The sidestep point lies on a circle of 2 m round the blocker. Height is removed from both
    // points because the distance is measured on the ground.
    EXPECT_NEAR(glm::distance(Vec3{evade.x, 0, evade.z}, Vec3{from.x, 0, from.z}), 2, 0.01f);
    const Vec3 goalward = glm::normalize(Vec3{0, 0, 6} - from);
    // A dot product of 0 is straight sideways and a negative one is backwards. A point beyond the
    // blocker toward the goal would give up to 1 and fail.
    EXPECT_LE(glm::dot(glm::normalize(evade - from), goalward), 1e-3f)
        << "sideways or back from the goal line";
    RunSeconds(6);
    EXPECT_NEAR(npc.position().x, 0, 0.2f);
    EXPECT_NEAR(npc.position().z, 6, 0.2f);
    EXPECT_LT(glm::distance(blocker.position(), Vec3{0, 0, 0}), 0.5f)
        << "walked round, not through";
}

TEST_F(AITest, ASidestepNeverAimsOverADrop) {
    Slab({-4.5f, 0, 0}, {10, 1, 40});  // the floor ends at x = 0.5
    Npc npc = SpawnNpc({0, 0, -3}, "Chaser");
    Contestant blocker = Spawn({0, 0, 0}, "Blocker");
    blocker.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    // With the blocker at x = 0, a 2 m sidestep toward +x would aim at x = 2, past the edge at
    // 0.5. Repeating the meeting gives a choice of side that varies between runs more chances to
    // go wrong.
    for (int attempt = 0; attempt < 8; ++attempt) {
        npc.c.character->Revive({-0.2f, 0, -3}, engine::Quat{1, 0, 0, 0});
        Settle(npc.c);
        npc.ai->Chase(Vec3{0, 0, 6});
        for (int i = 0; i < 60 && !npc.ai->stateChase().evading(); ++i) Frames(1);
        ASSERT_TRUE(npc.ai->stateChase().evading()) << "attempt " << attempt;
        EXPECT_LT(npc.ai->stateChase().evadePosition().x, 0.5f)
            << "over the floor, attempt " << attempt;
        npc.ai->Stop();
    }
}

TEST_F(AITest, ASidestepWaitsForTheGroundSoThatAJumpIsCarriedThrough) {
    Slab({0, 0, 0}, {40, 1, 40});
    Npc npc = SpawnNpc({0, 0, -0.6f}, "Jumper");
    Contestant blocker = Spawn({0, 0, 0.3f}, "Blocker");
    blocker.character->Revive({0, 0, 0.3f}, engine::Quat{1, 0, 0, 0});
    npc.c.character->Revive({0, 0, -0.6f}, engine::Quat{1, 0, 0, 0});
    npc.ai->Stop();
    Settle(npc.c);
    // The motor is kept off the ground for 0.3 s, or 18 frames, which is longer than the ten
    // frames watched. The blocker stands 0.9 m ahead, so there is a reason to sidestep from the
    // start.
    npc.c.motor->ForceUnground(0.3f);
    npc.c.motor->SetBaseVelocity({0, 6, 0});
    npc.ai->Chase(Vec3{0, 0, 6});
    bool airborne = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        if (npc.c.motor->groundingStatus().isStableOnGround) break;
        airborne = true;
        EXPECT_FALSE(npc.ai->stateChase().evading()) << "frame " << i << " in the air";
    }
    // Without this check the test would also pass if the NPC had not left the ground and the loop
    // had ended at once.
    EXPECT_TRUE(airborne);
}

TEST_F(AITest, BeingCaughtKillsOnceAfterADelayAndDeathAndReviveDriveTheStates) {
    engine::RecordingVibrator& vibrator = ConnectVibrator();
    Slab({0, 0, 0}, {40, 1, 40});
    Npc npc = SpawnNpc({0, 0, 0});
    engine::GameObject& aim = world().CreateObject("Aim", &npc.c.root->transform());
    // The marker starts inactive so that its activation by SetTarget can be seen.
    aim.SetActive(false);
    npc.ai->_aim = &aim;
    npc.c.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    Settle(npc.c);
    EXPECT_EQ(npc.ai->state(), State::Idle) << "a revive idles";
    npc.ai->Chase(Vec3{0, 0, 10});

    int deaths = 0;
    struct Deaths {
        int* n;
        void Hit() { ++*n; }
    } counter{&deaths};
    npc.c.character->eventDie.Add(DIderazodu::Delegate<>::Bind<&Deaths::Hit>(&counter));
    npc.ai->SetTarget();
    // The second call arrives while _isDead is set and must add nothing: one pulse and one death
    // are expected from the pair.
    npc.ai->SetTarget();
    EXPECT_TRUE(npc.ai->_isDead);
    EXPECT_TRUE(aim.activeSelf());
    EXPECT_EQ(vibrator.requests().size(), 1u) << "one pulse";
    RunSeconds(0.45);
    EXPECT_EQ(deaths, 0) << "never before half a second";
    // Together with the 0.45 s before it this makes 2.15 s, so the delay is held between half a
    // second and two seconds.
    RunSeconds(1.7);
    EXPECT_EQ(deaths, 1) << "one timed death within two seconds";
    EXPECT_FALSE(aim.activeSelf());
    EXPECT_EQ(npc.ai->state(), State::Stop) << "death stops the brain";
    // A second death timer, had the repeated SetTarget started one, would run out within this
    // wait.
    RunSeconds(2);
    EXPECT_EQ(deaths, 1);

    npc.c.character->Revive({3, 0, 0}, engine::Quat{1, 0, 0, 0});
    EXPECT_FALSE(npc.ai->_isDead);
    EXPECT_EQ(npc.ai->state(), State::Idle);

    // Freezing switches the motor off and makes the body kinematic, so neither moves the
    // character. Thawing has to undo both.
    npc.ai->FreezeCharacter();
    EXPECT_FALSE(npc.c.motor->enabled());
    EXPECT_TRUE(npc.c.motor->rigidbody().isKinematic());
    npc.ai->DeFreezeCharacter();
    EXPECT_TRUE(npc.c.motor->enabled());
    EXPECT_FALSE(npc.c.motor->rigidbody().isKinematic());
}

// One obstacle course: build lays it out round an NPC that stands at the origin facing +z, and
// jump is the answer expected there. A plain function pointer is enough because the builders
// capture nothing.
struct Course {
    const char* name;
    void (*build)(NpcTest&);
    bool jump;
};

const Course kCourses[] = {
    {"flat_ground",
     [](NpcTest& t) {
         t.Slab({0, 0, 0}, {20, 1, 20});
     },
     false},
    {"a_ramp_of_30_degrees",
     [](NpcTest& t) {
         t.Slab({0, 0, 0}, {20, 1, 20});
         t.Ramp(30, 0.5f);
     },
     false},
    {"a_wall_0_9_ahead",
     [](NpcTest& t) {
         t.Slab({0, 0, 0}, {20, 1, 20});
         // The box is 0.5 deep, so a centre at 0.9 + 0.25 puts its near face exactly 0.9 ahead.
         t.Box("Wall", {0, 0.5f, 0.9f + 0.25f}, {4, 1, 0.5f});
     },
     true},
    {"a_drop_0_2_ahead",
     [](NpcTest& t) {
         // Half of the 20 m slab is 10, so the floor ends at z = -9.8 + 10 = 0.2.
         t.Slab({0, 0, -9.8f}, {20, 1, 20});
     },
     true},
    {"a_trigger_zone_ahead",
     [](NpcTest& t) {
         t.Slab({0, 0, 0}, {20, 1, 20});
         t.Box("Checkpoint", {0, 1, 2}, {4, 2, 2.5f})
             .GetComponent<engine::BoxCollider>()
             ->SetTrigger(true);
     },
     false},
    {"a_lethal_trigger_over_the_floor",
     [](NpcTest& t) {
         t.Slab({0, 0, 0}, {20, 1, 20});
         engine::GameObject& lava = t.Box("Lava", {0, 0.1f, 2}, {4, 0.2f, 3.2f});
         lava.GetComponent<engine::BoxCollider>()->SetTrigger(true);
         lava.SetTag(std::string(GameConstants::tagKill));
     },
     true},
    {"lethal_ground_under_the_probe",
     [](NpcTest& t) {
         t.Slab({0, 0, -9.8f}, {20, 1, 20});
         // This slab runs from z = 0.2 to 20.2 and closes the gap level with the first. There is
         // neither wall nor drop, so the tag is the sole reason to jump.
         t.Slab({0, 0, 10.2f}, {20, 1, 20}, "Lava").SetTag(std::string(GameConstants::tagKill));
     },
     true},
};

// GoogleTest finds this by argument-dependent lookup and prints the course name in place of raw
// bytes, so it must stay in the namespace of Course.
void PrintTo(const Course& course, std::ostream* os) { *os << course.name; }

class JumpTest : public NpcTest, public ::testing::WithParamInterface<Course> {};

TEST_P(JumpTest, AJumpIsAskedForExactlyWhenAWallADropOrLethalGroundLiesAhead) {
    GetParam().build(*this);
    Npc npc = SpawnNpc({0, 0, 0});
    npc.c.character->Revive({0, 0, 0}, engine::Quat{1, 0, 0, 0});
    npc.ai->Stop();  // a revive idles, and an idle would take the jump itself
    Settle(npc.c);
    ASSERT_TRUE(npc.c.motor->groundingStatus().isStableOnGround);
    // Called directly and once, so the answer can be read from the input before another frame
    // changes it.
    npc.ai->JumpIfNecessery();
    EXPECT_EQ(npc.ai->inputAI().jump, GetParam().jump) << GetParam().name;
}

// The course names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Courses, JumpTest, ::testing::ValuesIn(kCourses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::testing
