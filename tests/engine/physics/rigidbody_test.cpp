/*
 * Drives rigid bodies through the physics step and compares their speed, position and sleep state
 * with values worked out by hand. The tests set a body up through its fields or setters, advance
 * time with Steps, or with Frames where the poses between steps matter, and read the result from
 * the body or its transform. A step lasts 0.02 seconds, so Steps(50) is one second. Some effects
 * must show at once, such as waking or a teleport, and are checked before the next step; forces
 * are checked after it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // metres per second after one 0.02 s step of 10 units on 2 kg
    };
    // Force is 10 / 2 * 0.02 = 0.1 and Acceleration leaves out the mass, 10 * 0.02 = 0.2. Impulse
    // leaves out the time, 10 / 2 = 5, and VelocityChange leaves out both.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5},
                          {ForceMode::VelocityChange, 10}};
    float z = 0;
    std::vector<Rigidbody*> bodies;
    // Each body is pushed after its own first step, so the step for the next body carries the push
    // out. The first ball goes through several more steps, which must not apply its force again.
    for (const Case& c : cases) {
        Rigidbody& b = Body(Ball("Ball", {0, 0, z += 3}));
        b._mass = 2;
        b._useGravity = false;
        bodies.push_back(&b);
        Steps(1);
        b.AddForce({10, 0, 0}, c.mode);
    }
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expected, 1e-3f) << static_cast<int>(i);

    Rigidbody& spinner = *bodies[0];
    spinner.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(spinner.angularVelocity().y, 3, 0.05f);
}

TEST_F(RigidbodyTest, GravityKinematicAndFrozenAxesSwitchAtRunTime) {
    GameObject& free = Ball("Free", {0, 10, 0});
    GameObject& floating = Ball("Floating", {3, 10, 0});
    Body(floating).SetUseGravity(false);
    GameObject& held = Ball("Held", {6, 10, 0});
    Body(held).SetKinematic(true);
    GameObject& rail = Ball("Rail", {9, 10, 0});
    Body(rail).SetConstraints(kFreezePositionY);
    Steps(50);
    // Half a second squared times gravity gives a fall of 4.905. Adding speed before moving, step
    // by step, gives about 5.0, which the tolerance covers.
    EXPECT_NEAR(Y(free), 10 - 0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(Y(floating), 10, 1e-4f);
    EXPECT_NEAR(Y(held), 10, 1e-4f);
    EXPECT_NEAR(Y(rail), 10, 1e-4f);
    Body(held).AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(Y(held), 10, 1e-4f) << "kinematic bodies ignore forces";

    Body(floating).SetUseGravity(true);
    Body(held).SetKinematic(false);
    Body(rail).SetConstraints(kFreezeNone);
    // Half a second of falling from rest covers about 1.27 metres, enough to pass below 9.
    Steps(25);
    for (GameObject* g : {&floating, &held, &rail}) EXPECT_LT(Y(*g), 9) << g->name();
}

// No step runs between the release and the push, so the impulse must still meet the body's real
// mass: 10 / 2 = 5. The step before the release makes sure the body has been simulated as
// kinematic first.
TEST_F(RigidbodyTest, APushInTheFrameABodyIsLetGoLandsWithItsMass) {
    Rigidbody& b = Body(Ball("Thrown", {0, 0, 0}));
    b._mass = 2;
    b._useGravity = false;
    b.SetKinematic(true);
    Steps(1);
    b.SetKinematic(false);
    b.AddForce({10, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(b.velocity().x, 5, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyWithoutCollidersFallsAndDamps) {
    GameObject& point = Object("Point", {0, 0, 0});
    Rigidbody& b = point.AddComponent<Rigidbody>();
    Steps(50);
    EXPECT_NEAR(b.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(Y(point), -0.5f * 9.81f, 0.15f);

    b.SetUseGravity(false);
    b.SetDrag(0.5f);
    b.SetVelocity({10, 0, 0});
    Steps(50);
    // Drag is the share of speed lost per second, so 0.5 leaves 5 of 10. Taking 0.01 off in each
    // of the 50 steps would leave about 6.05 and fail.
    EXPECT_NEAR(b.velocity().x, 5, 0.2f) << "half the speed is lost each second";
}

TEST_F(RigidbodyTest, KinematicMovesPushLooseBodiesAndArriveExactly) {
    Floor();
    GameObject& pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 3});
    Body(pusher).SetKinematic(true);
    GameObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    for (int i = 1; i <= 50; ++i) {
        // The target advances 0.06 a step, from -3 to 0. The pusher's front then stands at 0.5, so
        // the crate's centre has to be near 1.
        Body(pusher).MovePosition({-3 + i * 0.06f, 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 0.9f) << "pushed ahead of the pusher";

    Body(pusher).MoveRotation(AngleAxis(90, axis::kUp));
    Steps(1);
    EXPECT_NEAR(Angle(pusher.transform().rotation(), AngleAxis(90, axis::kUp)), 0, 0.01f);
}

TEST_F(RigidbodyTest, MovingAParentCarriesADynamicChild) {
    GameObject& cart = Object("Cart", {0, 0, 0});
    GameObject& load = Ball("Load", {0, 1, 0}, 0.5f);
    load.transform().SetParent(&cart.transform());
    Body(load).SetUseGravity(false);
    Steps(2);
    cart.transform().SetPosition({5, 0, 0});
    RaycastHit hit;
    // No step has run since the cart moved, so the query itself has to see the child's new pose.
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider.Get(), load.GetComponent<Collider>());
    Body(load).SetVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(load.transform().position().x, 6, 0.01f) << "carried, then moved by its speed";
}

TEST_F(RigidbodyTest, TeleportJumpsAndInterpolationShowsPosesBetweenSteps) {
    Time::SetTargetFrameRate(100);  // two frames a step
    GameObject& ball = Ball("Ball", {0, 0, 0});
    Rigidbody& b = Body(ball);
    b._useGravity = false;
    b.SetInterpolation(RigidbodyInterpolation::Interpolate);
    Frames(2);
    b.SetVelocity({10, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        xs.push_back(ball.transform().position().x);
    }
    // At 10 metres per second a frame of 0.01 seconds covers 0.1. Without interpolation the ball
    // would stand still in one frame and jump 0.2 in the next.
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GT(xs[i], xs[i - 1]) << "every frame shows it further on, frame " << i;
        EXPECT_NEAR(xs[i] - xs[i - 1], 0.1f, 0.02f) << "at the speed it moves, frame " << i;
    }
    b.SetPosition({50, 0, 0});
    EXPECT_EQ(ball.transform().position().x, 50);
    Frames(1);
    // The tolerance covers one step of travel, 0.2. Blending from the pose before the jump would
    // show the ball far short of 50.
    EXPECT_NEAR(ball.transform().position().x, 50, 0.25f) << "no smear back across the jump";
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    std::vector<Rigidbody*> bodies;
    for (float x : {1.0f, 3.0f, 5.0f}) {
        Rigidbody& b = Body(Ball("Ball", {x, 0, 0}, 0.2f));
        b._useGravity = false;
        bodies.push_back(&b);
    }
    Steps(1);
    for (Rigidbody* b : bodies) b->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Impulse);
    Steps(1);
    // The strength falls off as 1 - distance / radius, measured to the ball's centre: 1 - 1 / 4 =
    // 0.75. Measuring to the near side of the 0.2 ball would give 0.8.
    EXPECT_NEAR(bodies[0]->velocity().x, 10 * 0.75f, 0.01f);
    EXPECT_NEAR(bodies[1]->velocity().x, 10 * 0.25f, 0.01f);
    EXPECT_EQ(bodies[2]->velocity().x, 0) << "beyond the radius";
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastSmallBallAtAThinWall) {
    Box("Wall", {0, 0, 5}, {4, 4, 0.05f}, false);
    GameObject& discrete = Ball("Discrete", {0, 0, 0}, 0.05f);
    GameObject& continuous = Ball("Continuous", {1, 0, 0}, 0.05f);
    Body(continuous)._collisionDetection = CollisionDetection::Continuous;
    for (GameObject* g : {&discrete, &continuous}) Body(*g)._useGravity = false;
    Steps(1);
    // 150 metres per second is 3 metres a step, so the discrete ball is at z = 3 and then 6 and
    // never overlaps the wall when a step ends.
    for (GameObject* g : {&discrete, &continuous}) Body(*g).SetVelocity({0, 0, 150});
    Steps(5);
    EXPECT_GT(discrete.transform().position().z, 5) << "a discrete ball tunnels";
    EXPECT_LT(continuous.transform().position().z, 5);
}

TEST_F(RigidbodyTest, RestingBodiesSleepAndWakeWhenPushed) {
    Floor();
    GameObject& crate = Box("Crate", {0, 0.5f, 0}, Vec3{1});
    Steps(200);
    EXPECT_TRUE(Body(crate).IsSleeping());
    Body(crate).AddForce({0, 0, 5}, ForceMode::VelocityChange);
    // Checked before any step: the push itself must wake the body, or the simulation would pass it
    // over.
    EXPECT_FALSE(Body(crate).IsSleeping());
    Steps(5);
    EXPECT_GT(crate.transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, NonFinitePosesAndVelocitiesAreRefused) {
    GameObject& ball = Ball("Ball", {0, 5, 0});
    Rigidbody& b = Body(ball);
    Steps(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    b.SetVelocity({nan, 0, 0});
    b.AddForce({0, kInfinity, 0});
    b.SetPosition({0, nan, 0});
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(std::isfinite(b.velocity().x));

    // Writing to the transform goes round the body's own setters, so the bad pose is noticed in
    // the next step, with one more error.
    ball.transform().SetPosition({kInfinity, 0, 0});
    Steps(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(std::isfinite(ball.transform().position().x)) << "the transform is put back";
    Steps(5);
    EXPECT_TRUE(std::isfinite(b.position().y));
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << "nothing further goes wrong";
}

}  // namespace
}  // namespace engine::testing
