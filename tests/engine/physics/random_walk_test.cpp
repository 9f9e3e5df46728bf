// Many characters walking and jumping at random in a closed, cluttered room.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/engine/physics/motor_fixture.h"

namespace engine::testing {
namespace {

// WalkTheRoom fills this in. The two step counts add up over the whole cast, so two characters
// outside for three steps make escaped 6. final holds just those that end on stable ground, in the
// order they were created, so its size is also the number left standing.
struct Outcome {
    std::vector<Vec3> final;
    int escaped = 0;      // steps a character spent outside the room
    int sunk = 0;         // steps a character spent below the floor
    int stuck = 0;        // characters that could move in no direction
    float restDrift = 0;  // metres a standing character moved in its last second
};

// Builds its own clock, engine and room on each call, and draws the clutter, the ramps and the
// walkers' input from one generator. Adding, removing or moving a draw therefore changes the room
// and the whole walk after it.
Outcome WalkTheRoom(uint64_t seed, int count, float seconds) {
    VirtualClock clock;
    Engine engine(clock);
    Time::SetTargetFrameRate(50);
    World& world = engine.world();
    auto box = [&](Vec3 at, Vec3 size, float yaw = 0) {
        GameObject& g = world.CreateObject("Clutter");
        g.transform().SetPositionAndRotation(at, AngleAxis(yaw, axis::kUp));
        g.AddComponent<BoxCollider>()._size = size;
    };
    const float half = 10, height = 4;
    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0, the level that sunk
    // is judged by. Floor and ceiling are 2 wider than the room so that they reach under and over
    // the walls.
    box({0, -0.5f, 0}, {2 * half + 2, 1, 2 * half + 2});
    box({0, height + 0.5f, 0}, {2 * half + 2, 1, 2 * half + 2});
    box({half + 0.5f, height / 2, 0}, {1, height, 2 * half});
    box({-half - 0.5f, height / 2, 0}, {1, height, 2 * half});
    box({0, height / 2, half + 0.5f}, {2 * half, height, 1});
    box({0, height / 2, -half - 0.5f}, {2 * half, height, 1});
    Random random(seed);
    for (int i = 0; i < 14; ++i) {
        const Vec3 size{random.Range(0.5f, 2.5f), random.Range(0.2f, 1.2f),
                        random.Range(0.5f, 2.5f)};
        box({random.Range(-8.0f, 8.0f), size.y / 2, random.Range(-8.0f, 8.0f)}, size,
            random.Range(0.0f, 90.0f));
    }
    for (int i = 0; i < 3; ++i) {  // slabs leaning on the floor
        GameObject& g = world.CreateObject("Ramp");
        // The tilt applies first and the turn about the up axis second, so each ramp keeps its 20
        // degree slope whichever way it faces. The low end dips below the floor and leaves no lip
        // to climb.
        g.transform().SetPositionAndRotation(
            {random.Range(-7.0f, 7.0f), 0.6f, random.Range(-7.0f, 7.0f)},
            AngleAxis(random.Range(0.0f, 360.0f), axis::kUp) * AngleAxis(-20, axis::kRight));
        g.AddComponent<BoxCollider>()._size = {2, 0.3f, 4};
    }
    std::vector<GameObject*> walkers;
    for (int i = 0; i < count; ++i) {
        GameObject& g = world.CreateObject("Walker");
        // Six to a row, 3.2 apart: walker 29 starts at x = 8, z = 4.8. A start at 1.6 clears the
        // tallest clutter (1.2) and the high end of a ramp (about 1.43).
        g.transform().SetPosition({-8.0f + (i % 6) * 3.2f, 1.6f, -8.0f + (i / 6) * 3.2f});
        auto& cap = g.AddComponent<CapsuleCollider>();
        cap._radius = 0.4f;
        cap._height = 1.6f;
        // Half the height, so the object's position is at the capsule's feet.
        cap._center = {0, 0.8f, 0};
        g.AddComponent<CharacterMotor>()._interpolate = false;
        g.AddComponent<Walker>();
        walkers.push_back(&g);
    }
    Outcome out;
    auto watch = [&] {
        for (GameObject* g : walkers) {
            const Vec3 p = g->GetComponent<CharacterMotor>()->transientPosition();
            // A capsule of radius 0.4 touching a wall has its centre at 9.6, so the limit of 9.61
            // allows a centimetre of overlap.
            if (std::abs(p.x) > half - 0.39f || std::abs(p.z) > half - 0.39f || p.y > height)
                ++out.escaped;
            if (p.y < -0.005f) ++out.sunk;
        }
    };
    const int steps = static_cast<int>(seconds * 50);
    engine.RunFrames(1);
    for (int s = 0; s < steps; ++s) {
        if (s % 25 == 0)
            for (GameObject* g : walkers) {
                Walker& w = *g->GetComponent<Walker>();
                const float a = random.Range(0.0f, 2 * kPi);
                // The angle is drawn even for a character that then stands still, so every walker
                // makes the same calls on the generator.
                w.input = random.Chance(0.8f) ? Vec3{std::cos(a), 0, std::sin(a)} : Vec3{0};
                w.jump = random.Chance(0.15f);
            }
        engine.RunFrames(1);
        watch();
    }
    // Every character can still get somewhere, in one of four directions.
    std::vector<bool> moved(walkers.size(), false);
    for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
        std::vector<Vec3> before;
        for (GameObject* g : walkers) {
            g->GetComponent<Walker>()->input = dir;
            g->GetComponent<Walker>()->jump = false;
            before.push_back(g->GetComponent<CharacterMotor>()->transientPosition());
        }
        engine.RunFrames(25);
        watch();
        for (size_t i = 0; i < walkers.size(); ++i) {
            const Vec3 d =
                walkers[i]->GetComponent<CharacterMotor>()->transientPosition() - before[i];
            // Height is left out, so falling or sliding straight down does not count as getting
            // somewhere.
            if (glm::length(Vec3{d.x, 0, d.z}) > 0.3f) moved[i] = true;
        }
    }
    out.stuck = static_cast<int>(std::count(moved.begin(), moved.end(), false));
    // Standing still stands still.
    for (GameObject* g : walkers) g->GetComponent<Walker>()->input = Vec3{0};
    engine.RunFrames(100);
    std::vector<Vec3> settled;
    for (GameObject* g : walkers)
        settled.push_back(g->GetComponent<CharacterMotor>()->transientPosition());
    engine.RunFrames(50);
    watch();
    for (size_t i = 0; i < walkers.size(); ++i) {
        const CharacterMotor& m = *walkers[i]->GetComponent<CharacterMotor>();
        // Characters in the air or on a slope too steep to stand on may still be moving, so they
        // count towards neither the drift nor the final positions.
        if (!m.groundingStatus().isStableOnGround) continue;
        out.restDrift = std::max(out.restDrift, glm::length(m.transientPosition() - settled[i]));
        out.final.push_back(m.transientPosition());
    }
    return out;
}

TEST(RandomWalkRoom, NoCharacterLeavesSinksJittersOrGetsStuckAndTheSeedDecidesAll) {
    const Outcome a = WalkTheRoom(11, 30, 20);
    EXPECT_EQ(a.escaped, 0);
    EXPECT_EQ(a.sunk, 0);
    EXPECT_EQ(a.stuck, 0);
    EXPECT_LT(a.restDrift, 1e-3f);
    EXPECT_GE(a.final.size(), 25u) << "most end standing";
    // The positions must match exactly, with no tolerance, so state carried over from the first
    // run would show here too.
    const Outcome b = WalkTheRoom(11, 30, 20);
    EXPECT_EQ(a.final, b.final) << "one seed, one result";
}

}  // namespace
}  // namespace engine::testing
