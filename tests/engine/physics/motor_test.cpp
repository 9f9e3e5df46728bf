/*
 * Sends capsule characters through small scenes and checks where they end up, what they report and
 * which contacts are heard. A table of courses pairs a scene with a start, a constant input and a
 * check, and one parameterised test runs a row by its index; the other tests each set up a feature
 * by hand. A Walker turns its input into velocity inside the motor's step, so a test sets fields
 * first, then calls Steps, then reads the result. A step lasts 0.02 s, in which a walk at 4.5
 * units a second covers 0.09.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/contacts.h"
#include "tests/engine/physics/motor_fixture.h"

namespace engine::testing {
namespace {

// One row of the table. The scene is built before the walker exists, the input is held unchanged
// for the whole run, and path gets one position for each of the steps, so a check can judge the
// journey as well as its end.
struct Course {
    const char* name;
    std::function<void(MotorTest&)> build;
    Vec3 start;
    Vec3 input;
    int steps;
    std::function<void(GameObject& walker, const std::vector<Vec3>& path)> check;
};

// The parameter is an index into Courses(). Deriving from MotorTest lets a row build its scene on
// the running fixture itself.
class CourseTest : public MotorTest, public ::testing::WithParamInterface<int> {};

// Built on the first call and then kept, so the count, the test names and the test bodies read the
// same rows and a reference to a row stays valid. A new row needs no other change, as the range
// below takes its length from here.
const std::vector<Course>& Courses() {
    static const std::vector<Course> courses = {
        {"a ramp of 30 degrees is walked up",
         [](MotorTest& t) {
             t.Floor();
             t.Ramp(30, 2);
         },
         {0, 0, 0},
         {0, 0, 1},
         100,
         [](GameObject& w, const std::vector<Vec3>&) {
             const Vec3 p = w.transform().position();
             EXPECT_GT(p.z, 6);
             // A round-bottomed capsule touches a slope beside its lowest point, so its feet hang
             // a little above the surface: 0.5 * (1 / cos 30 - 1) = 0.077, which the tolerance of
             // 0.1 has to cover.
             EXPECT_NEAR(p.y, std::tan(30 * kDeg2Rad) * (p.z - 2), 0.1f) << "on the surface";
             EXPECT_TRUE(w.GetComponent<CharacterMotor>()->groundingStatus().isStableOnGround);
         }},
        {"a ramp of 70 degrees stops a walker",
         [](MotorTest& t) {
             t.Floor();
             t.Ramp(70, 2);
         },
         {0, 0, 0},
         {0, 0, 1},
         100,
         [](GameObject& w, const std::vector<Vec3>&) {
             const Vec3 p = w.transform().position();
             // The ramp's foot is at z = 2. In 100 steps the walker has time for 9 units, so
             // staying short of it means that the slope held it back.
             EXPECT_LT(p.y, 0.3f);
             EXPECT_LT(p.z, 2);
         }},
        {"stairs are climbed",
         [](MotorTest& t) {
             t.Floor();
             t.Stairs(6, 0.3f, 0.5f, 2);
             // Six steps of 0.3 by 0.5 end at height 1.8 and z = 5, where the landing begins level
             // with the last one. It runs on to z = 25, beyond the 13.5 units that 150 steps can
             // cover.
             t.Box("Landing", {0, 0.9f, 15}, {4, 1.8f, 20}, false);
         },
         {0, 0, 0},
         {0, 0, 1},
         150,
         [](GameObject& w, const std::vector<Vec3>& path) {
             const Vec3 p = w.transform().position();
             EXPECT_GT(p.z, 6);
             EXPECT_NEAR(p.y, 1.8f, 0.02f);
             // From just before the first riser to the landing, at walking speed.
             auto reach = [&](float z) {
                 // Index of the first recorded position at or past z, or path.size() if the walker
                 // never got there.
                 return std::find_if(path.begin(), path.end(), [&](Vec3 q) { return q.z >= z; }) -
                        path.begin();
             };
             const auto from = reach(1.5f), to = reach(5);
             // Has to hold before path[to] is read. The index from needs no check of its own,
             // because the first position past 1.5 cannot come later than the first past 5.
             ASSERT_LT(to, static_cast<long>(path.size()));
             // 3.5 units at walking speed take about 39 steps, so the 3 percent allowed below is
             // roughly one step lost on the whole flight.
             const float speed = (path[to].z - path[from].z) / ((to - from) * 0.02f);
             EXPECT_GT(speed, 0.97f * 4.5f) << "metres a second up the stairs";
         }},
        {"a corner holds a walker still",
         [](MotorTest& t) {
             t.Floor();
             t.Box("WallX", {3, 1, 0}, {1, 2, 10}, false);
             t.Box("WallZ", {0, 1, 3}, {10, 2, 1}, false);
         },
         {0, 0, 0},
         {0.7071f, 0, 0.7071f},
         100,
         [](GameObject& w, const std::vector<Vec3>& path) {
             const Vec3 p = w.transform().position();
             // The near faces of both walls are at 2.5, and the capsule's axis stops its radius
             // short of each.
             EXPECT_NEAR(p.x, 2.5f - 0.5f, 0.03f);
             EXPECT_NEAR(p.z, 2.5f - 0.5f, 0.03f);
             // A walker bounced from wall to wall could end in the right place and still be
             // moving, so the last 20 positions must agree with the final one. The unsigned
             // subtraction needs a course of at least 20 steps.
             for (size_t i = path.size() - 20; i < path.size(); ++i)
                 EXPECT_LT(glm::length(path[i] - p), 1e-3f) << "no jitter at step " << i;
         }},
        {"seams between floor tiles go unnoticed",
         [](MotorTest& t) {
             for (int i = -2; i < 14; ++i) t.Box("Tile", {0, -0.5f, i + 0.5f}, {3, 1, 1}, false);
         },
         {0, 0, 0},
         {0, 0, 1},
         120,
         [](GameObject& w, const std::vector<Vec3>& path) {
             EXPECT_GT(w.transform().position().z, 9);
             // The feet ride kSkin above the tiles. Catching on a seam would show as a bump in a
             // single step, so the whole path is checked and not just its end.
             for (const Vec3& p : path) EXPECT_NEAR(p.y, CharacterMotor::kSkin, 4e-3f);
         }},
        {"a fall from 50 units lands on the floor",
         [](MotorTest& t) { t.Floor(); },
         {0, 50, 0},
         {0, 0, 0},
         200,
         [](GameObject& w, const std::vector<Vec3>& path) {
             EXPECT_NEAR(w.transform().position().y, 0, 0.02f);
             // The walker lands after about 91 steps at some 55 units a second, which is 1.1 units
             // a step and more than the floor's thickness of 1. A motor that looked only at where
             // a step ends could miss the floor.
             for (const Vec3& p : path) EXPECT_GT(p.y, -0.02f) << "never below the floor";
             EXPECT_TRUE(w.GetComponent<CharacterMotor>()->groundingStatus().isStableOnGround);
         }},
        {"a walk off a ledge falls to the ground below",
         [](MotorTest& t) {
             t.Floor(-3);
             t.Box("Ledge", {0, -0.5f, 0}, {4, 1, 4}, false);
         },
         {0, 0, 0},
         {0, 0, 1},
         100,
         [](GameObject& w, const std::vector<Vec3>&) {
             // The ledge ends at z = 2, some 22 steps away, and a drop of 3 units takes about 22
             // more, so the walk is long enough to have landed.
             EXPECT_NEAR(w.transform().position().y, -3, 0.02f);
         }},
    };
    return courses;
}

TEST_P(CourseTest, IsPassed) {
    const Course& c = Courses()[static_cast<size_t>(GetParam())];
    c.build(*this);
    GameObject& w = Character("Walker", c.start);
    Walk(w).input = c.input;
    std::vector<Vec3> path;
    // Not recorded, so path[0] is the position after the second step. The seam course relies on
    // this: it starts at y = 0 and compares each recorded height with kSkin.
    Steps(1);
    for (int i = 0; i < c.steps; ++i) {
        Steps(1);
        path.push_back(w.transform().position());
    }
    // The checks run inside the table's lambdas, so the trace puts the course's name into a
    // failure message.
    SCOPED_TRACE(c.name);
    c.check(w, path);
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseTest,
                         ::testing::Range(0, static_cast<int>(Courses().size())),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in a test name,
                             // so "stairs are climbed" becomes stairs_are_climbed. Names must
                             // still differ after this, or two tests would clash.
                             std::string n = Courses()[static_cast<size_t>(info.param)].name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

class MotorFeatureTest : public MotorTest {};

TEST_F(MotorFeatureTest, HooksRunInTheirOrderEachStep) {
    Floor();
    Box("Wall", {0, 1, 1}, {4, 2, 0.5f}, false);
    GameObject& w = Character("Walker", {0, 0, 0});
    Walk(w).input = {0, 0, 1};
    // The wall's near face is at z = 0.75, so the walker is stopped near 0.25 after a few steps.
    // Notes are switched on only then, to record a single step spent pressing against the wall.
    Steps(20);
    Walk(w).noteHooks = true;
    Steps(1);
    // Comparing the whole list also catches a hook that runs twice or a second hit in the same
    // step.
    EXPECT_EQ(Walk(w).hooks, (std::vector<std::string>{"before", "grounding", "rotation",
                                                       "velocity", "hit", "after"}));
}

TEST_F(MotorFeatureTest, MovingAndTurningPlatformsCarryTheirRiders) {
    Floor(-5);
    GameObject& lift = Box("Lift", {0, -0.25f, 0}, {4, 0.5f, 4}, false);
    lift.AddComponent<Rigidbody>();
    // The mover goes on before the Conveyor, whose OnCreate looks it up on the same object.
    lift.AddComponent<PhysicsMover>();
    lift.AddComponent<Conveyor>().velocity = {2, 0.5f, 0};
    GameObject& disc = Box("Disc", {20, -0.25f, 0}, {8, 0.5f, 8}, false);
    disc.AddComponent<Rigidbody>();
    disc.AddComponent<PhysicsMover>();
    disc.AddComponent<Conveyor>().spin = {0, 90, 0};
    GameObject& rider = Character("Rider", {0, 0, 0});
    GameObject& spinner = Character("Spinner", {22, 0, 0});
    // Neither character has any input, so whatever moves them from here on is the platform. The
    // starting values are taken once both are riding, and the expected ones are worked out from
    // those, because the disc has already begun to turn.
    Steps(5);
    const Vec3 riderStart = rider.transform().position();
    const Vec3 liftStart = lift.transform().position();
    const Vec3 spinnerStart = spinner.transform().position();
    const Quat spinnerFacing = Motor(spinner).transientRotation();
    Steps(50);  // one second
    EXPECT_LT(glm::length((rider.transform().position() - riderStart) -
                          (lift.transform().position() - liftStart)),
              0.02f);
    EXPECT_NEAR(lift.transform().position().x - liftStart.x, 2, 0.01f);
    // A quarter turn about the disc's centre, facing turned with it.
    const Vec3 expected =
        Vec3{20, 0, 0} + AngleAxis(90, axis::kUp) * (spinnerStart - Vec3{20, 0, 0});
    EXPECT_LT(glm::length(spinner.transform().position() - expected), 0.05f);
    EXPECT_NEAR(Angle(Motor(spinner).transientRotation(), AngleAxis(90, axis::kUp) * spinnerFacing),
                0, 0.5f);

    // Leaving a moving platform keeps its speed.
    Walk(rider).jump = true;
    // The default of 10 would take away a fifth of the sideways speed in each step in the air (10
    // * 0.02 = 0.2) and hide what the jump kept from the lift.
    Walk(rider).airControl = 0;
    Steps(3);
    EXPECT_NEAR(Motor(rider).baseVelocity().x, 2, 0.2f);
}

TEST_F(MotorFeatureTest, TeleportMoveToPositionLookAtAndSwitches) {
    Floor();
    GameObject& w = Character("Walker", {0, 0, 0});
    CharacterMotor& m = Motor(w);
    Steps(2);
    m.SetPosition({5, 0, 5});
    EXPECT_EQ(w.transform().position(), (Vec3{5, 0, 5})) << "at once";
    for (int i = 0; i < 5; ++i) {
        // A teleport repeated each frame must show the new point itself and not a blend of the
        // last two.
        m.SetPosition({5.0f + i, 0, 5});  // every frame
        Steps(1);
        EXPECT_NEAR(w.transform().position().x, 5.0f + i, 1e-4f);
    }
    Box("Block", {0, 1, 10}, {4, 2, 1}, false);
    m.SetPosition({0, 0, 7});
    // Carried out by the next step as a sweep: the block's near face at 9.5 stops the axis at 9,
    // short of the 12 asked for.
    m.MoveCharacter({0, 0, 12});
    Steps(1);
    EXPECT_NEAR(m.transientPosition().z, 9.5f - 0.5f, 0.02f) << "a move to a point collides";
    // Seen from about (0, 0, 9) the target lies along +x, a quarter turn from facing +z. The
    // result is read with no step in between.
    m.LookAt({10, 0, 9});
    EXPECT_NEAR(Angle(m.transientRotation(), AngleAxis(90, axis::kUp)), 0, 0.1f);

    m.SetMovementCollisionsSolving(false);
    // The block's far face is at 10.5, so at 12 the capsule is clear of it when collision solving
    // comes back on.
    m.MoveCharacter({0, 0, 12});
    Steps(1);
    EXPECT_NEAR(m.transientPosition().z, 12, 0.02f) << "with collisions off it passes";
    m.SetMovementCollisionsSolving(true);

    m.SetGroundSolving(false);
    m.SetPosition({0, 3, 0});
    Steps(10);
    EXPECT_FALSE(m.groundingStatus().foundAnyGround);
    m.SetGroundSolving(true);

    m.SetEnabled(false);  // left to the physics: the body falls
    m.SetPosition({0, 5, 0});
    EXPECT_NEAR(w.transform().position().y, 5, 1e-4f) << "teleport while off";
    Steps(60);
    EXPECT_NEAR(w.transform().position().y, 0, 0.05f);
    // The disabled character fell because its body was dynamic. Once it is kinematic, neither the
    // motor nor gravity moves it, and the teleport is the last thing to place it.
    m.rigidbody().SetKinematic(true);
    m.SetPosition({0, 5, 0});
    Steps(20);
    EXPECT_NEAR(w.transform().position().y, 5, 1e-4f) << "a kinematic body stays off the motor";
}

TEST_F(MotorFeatureTest, ForcedUngroundingLetsAJumpLeaveTheGround) {
    Floor();
    GameObject& w = Character("Walker", {0, 0, 0});
    Steps(5);
    EXPECT_TRUE(Motor(w).groundingStatus().isStableOnGround);
    Walk(w).jump = true;
    // The first step rises at 11 units a second and each later one is 0.6 slower, so ten steps
    // gain about 1.66. The whole flight takes some 37 steps, which the 60 below outlast.
    Steps(10);
    EXPECT_GT(w.transform().position().y, 1);
    EXPECT_FALSE(Motor(w).groundingStatus().isStableOnGround);
    Steps(60);
    EXPECT_NEAR(w.transform().position().y, 0, 0.02f);
    EXPECT_TRUE(Motor(w).groundingStatus().isStableOnGround);
}

TEST_F(MotorFeatureTest, AnyUpDirectionWorks) {
    // A wall to stand on, gravity towards it.
    Box("Wall", {-0.5f, 0, 0}, {1, 40, 40}, false);
    GameObject& w = Character("Walker", {3, 0, 0});
    Walk(w).gravity = {-30, 0, 0};
    // Turns the character's up from +y to +x, away from the wall whose face is at x = 0. From then
    // on x is its height above the wall, and input along +y is a walk on the level.
    Motor(w).SetRotation(AngleAxis(-90, axis::kForward));
    Walk(w).input = {0, 1, 0};
    Steps(100);
    const Vec3 p = w.transform().position();
    EXPECT_NEAR(p.x, 0, 0.02f) << "standing on the wall";
    EXPECT_GT(p.y, 5) << "walking along it";
    EXPECT_TRUE(Motor(w).groundingStatus().isStableOnGround);
}

TEST_F(MotorFeatureTest, InterpolationShowsTheCapsuleBetweenSteps) {
    // Two frames to each fixed step, so every other frame has no step of its own.
    Time::SetTargetFrameRate(100);
    Floor();
    GameObject& w = Character("Walker", {0, 0, 0});
    Walk(w).input = {0, 0, 1};
    Frames(40);
    std::vector<float> zs;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        zs.push_back(w.transform().position().z);
    }
    // Walking speed is 0.045 a frame. Positions taken straight from the steps would advance by 0
    // and 0.09 in turn, and the tolerance refuses both.
    for (size_t i = 1; i < zs.size(); ++i) EXPECT_NEAR(zs[i] - zs[i - 1], 0.045f, 0.01f) << i;
}

// Writes down collision and trigger changes it hears.
struct Ear final : Component, ICollisionListener, ITriggerListener {
    // Entries hold the name of the other object in the order heard, so objects sharing a name
    // cannot be told apart.
    std::vector<std::string> heard;
    // Belongs to the latest enter alone, as any new contact overwrites it.
    float lastImpulse = 0;
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("enter " + c.gameObject().name());
        lastImpulse = glm::length(c.impulse);
    }
    void OnCollisionExit(const Collision& c) override {
        heard.push_back("exit " + c.gameObject().name());
    }
    void OnTriggerEnter(Collider& o) override {
        heard.push_back("trigger " + o.gameObject().name());
    }
    void OnTriggerExit(Collider& o) override {
        heard.push_back("untrigger " + o.gameObject().name());
    }
    bool Has(const std::string& s) const { return std::count(heard.begin(), heard.end(), s) > 0; }
    // Tells a contact that ended and began again from one that merely lasted, which Has cannot.
    int Count(const std::string& s) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), s));
    }
};

TEST_F(MotorFeatureTest, MotorContactsAreHeardOnBothSides) {
    GameObject& floor = Floor();
    auto& floorEar = floor.AddComponent<Ear>();
    GameObject& wall = Box("Wall", {0, 1, 3}, {4, 2, 1}, false);
    auto& wallEar = wall.AddComponent<Ear>();
    GameObject& a = Character("A", {0, 0, 0});
    auto& aEar = a.AddComponent<Ear>();
    Steps(3);
    EXPECT_TRUE(aEar.Has("enter Floor"));
    EXPECT_TRUE(floorEar.Has("enter A"));
    Walk(a).input = {0, 0, 1};
    Steps(40);
    EXPECT_TRUE(aEar.Has("enter Wall"));
    EXPECT_TRUE(wallEar.Has("enter A"));
    EXPECT_GT(aEar.lastImpulse, 0) << "walking into it";

    // Death: the motor off and the body moved away; revival back at the wall.
    Motor(a).SetEnabled(false);
    // Kinematic, the body stays at (10, 5, 0) with no motor to hold it, instead of falling.
    Motor(a).rigidbody().SetKinematic(true);
    Motor(a).SetPosition({10, 5, 0});
    Steps(3);
    EXPECT_TRUE(aEar.Has("exit Wall"));
    // The motor comes back last, when the body is dynamic again and in place. At z = 2 the capsule
    // just reaches the wall's face at 2.5.
    Motor(a).rigidbody().SetKinematic(false);
    Motor(a).SetPosition({0, 0, 2});
    Motor(a).SetEnabled(true);
    Steps(5);
    EXPECT_EQ(aEar.Count("enter Wall"), 2) << "heard again after a revival";

    // Two characters walking into each other.
    GameObject& b = Character("B", {-5, 0, -5});
    GameObject& c = Character("C", {5, 0, -5});
    auto& bEar = b.AddComponent<Ear>();
    auto& cEar = c.AddComponent<Ear>();
    Walk(b).input = {1, 0, 0};
    Walk(c).input = {-1, 0, 0};
    // They start 10 apart and close 0.18 a step, so they meet after about 50 steps and press on
    // each other for the rest.
    Steps(80);
    EXPECT_TRUE(bEar.Has("enter C"));
    EXPECT_TRUE(cEar.Has("enter B"));
    EXPECT_GT(glm::length(b.transform().position() - c.transform().position()), 0.99f);

    // A block moved by its transform into a character standing still.
    GameObject& d = Character("D", {-10, 0, 10});
    auto& dEar = d.AddComponent<Ear>();
    GameObject& block = Box("Block", {-13, 1, 10}, {1, 2, 1}, false);
    Steps(2);
    for (int i = 0; i < 30; ++i) {
        // Jumps 0.1 a step with no Rigidbody to give it a speed. Its leading face ends at -10.1 +
        // 0.5 = -9.6, past the -10 where D stood, so D must have been moved to be beyond it.
        block.transform().SetPosition({-13 + i * 0.1f, 1, 10});
        Steps(1);
    }
    EXPECT_TRUE(dEar.Has("enter Block"));
    EXPECT_GT(d.transform().position().x, -9.6f) << "pushed out of the block's way";

    // Triggers hear a character, also with its motor off.
    GameObject& zone = Box("Zone", {20, 1, 0}, {2, 2, 2}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    auto& zoneEar = zone.AddComponent<Ear>();
    Motor(d).SetPosition({20, 0, 0});
    Steps(2);
    Motor(d).SetEnabled(false);
    Motor(d).rigidbody().SetKinematic(true);
    Motor(d).SetPosition({30, 0, 0});
    Steps(2);
    // The exact list means one enter and one exit: switching the motor off inside the zone adds
    // neither.
    EXPECT_EQ(zoneEar.heard, (std::vector<std::string>{"trigger D", "untrigger D"}));
    EXPECT_TRUE(dEar.Has("trigger Zone"));
}

TEST_F(MotorFeatureTest, ACrowdPressedAgainstAWallNeitherSinksNorOverlaps) {
    Floor();
    Box("Wall", {0, 1.5f, 5.5f}, {20, 3, 1}, false);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 24; ++i) {
        // Four rows of six, 1.2 apart, so capsules with a diameter of 1 start 0.2 clear of each
        // other.
        GameObject& g = Character("Member", {-3.0f + (i % 6) * 1.2f, 0, -2.0f + (i / 6) * 1.2f});
        Walk(g).input = glm::normalize(Vec3{-0.2f + (i % 6) * 0.08f, 0, 1});
        crowd.push_back(&g);
    }
    Steps(200);
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 p = crowd[i]->transform().position();
        EXPECT_NEAR(p.y, 0, 0.02f) << i;
        EXPECT_LT(p.z, 5 - 0.5f + 0.01f) << i;
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            const Vec3 q = crowd[j]->transform().position();
            // Measured across the floor only, so a member standing on another would count as an
            // overlap too. Two radii make 1, of which 0.02 may be lost.
            EXPECT_GT(glm::length(Vec3{p.x - q.x, 0, p.z - q.z}), 0.98f) << i << " and " << j;
        }
    }
}

// A controller that, in the middle of its character's step, puts another character in the way.
struct Blocker final : Component, ICharacterController {
    CharacterMotor* motor = nullptr;
    CharacterMotor* other = nullptr;
    void OnCreate() override {
        motor = gameObject().GetComponent<CharacterMotor>();
        // Character has already added a Walker, which set itself as the controller; this later
        // call takes its place.
        motor->SetController(this);
    }
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& v, float) override {
        v = {0, 0, 50};  // a metre a step
        // Axes 1.5 apart less two radii leave a gap of 0.5, half of what this step sets out to
        // cover. Clearing the pointer afterwards makes it happen once.
        if (other) other->SetPosition(motor->transientPosition() + Vec3{0, 0, 1.5f});
        other = nullptr;
    }
};

TEST_F(MotorFeatureTest, SweepsSeeWhatMovedIntoTheWayDuringTheStep) {
    Floor();
    GameObject& runner = Character("Runner", {0, 0, 0});
    GameObject& far = Character("Far", {15, 0, 15});
    auto& blocker = runner.AddComponent<Blocker>();
    Steps(3);  // running, so its step gathers what is around with room for a metre's move
    blocker.other = &Motor(far);
    const float before = Motor(runner).transientPosition().z;
    Steps(1);
    EXPECT_NEAR(Motor(runner).transientPosition().z - before, 0.5f - CharacterMotor::kSkin, 0.01f)
        << "stopped by the character put half a metre ahead";
}

TEST_F(MotorFeatureTest, NonFiniteInputIsRefusedAndGoesNoFurther) {
    Floor();
    GameObject& w = Character("Walker", {0, 0, 0});
    Steps(2);
    LogCapture log;
    // The Walker scales its velocity by the input's length, so the NaN reaches the motor as a
    // velocity.
    Walk(w).input = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    Steps(1);
    Walk(w).input = {0, 0, 0};
    Motor(w).SetPosition({kInfinity, 0, 0});
    Steps(5);
    // Two bad values went in, so at least two errors; reporting one of them again is allowed.
    EXPECT_GE(log.Count(LogLevel::Error), 2);
    const Vec3 p = w.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // In the air the Walker adds to the velocity it is handed, so a NaN that the motor had kept
    // would never go away by itself.
    EXPECT_TRUE(std::isfinite(Motor(w).baseVelocity().x));
}

}  // namespace
}  // namespace engine::testing
