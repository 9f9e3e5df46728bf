#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class Rigidbody2DTest : public PhysicsTest {
public:
    Rigidbody2D& Body2D(Vec2 at, float mass = 1, float gravityScale = 0) {
        GameObject& g = Object("Flat", {at.x, at.y, 3});
        auto& b = g.AddComponent<Rigidbody2D>();
        b._mass = mass;
        b._gravityScale = gravityScale;
        return b;
    }
};

TEST_F(Rigidbody2DTest, ForcesImpulsesAndGravityMoveAPointMass) {
    Rigidbody2D& pushed = Body2D({0, 0}, 2);
    Rigidbody2D& kicked = Body2D({0, 5}, 2);
    Rigidbody2D& falling = Body2D({0, 10}, 2, 1);
    Rigidbody2D& heavier = Body2D({0, 20}, 2, 2);
    Steps(1);
    pushed.AddForce({10, 0});
    kicked.AddForce({10, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(kicked.velocity().x, 5, 1e-5f) << "an impulse changes the speed at once";
    EXPECT_EQ(pushed.velocity().x, 0) << "a force waits for the step";
    Steps(1);
    EXPECT_NEAR(pushed.velocity().x, 10 / 2.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(kicked.transform().position().x, 5 * 0.02f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(pushed.velocity().x, 0.1f, 1e-5f) << "a force lasts one step";
    EXPECT_EQ(kicked.transform().position().z, 3) << "stays in its plane";

    const float v0 = falling.velocity().y, y0 = falling.position().y;
    EXPECT_LT(v0, 0);
    Steps(50);  // a second: each step gains speed, then moves by it
    EXPECT_NEAR(falling.velocity().y, v0 - 9.81f, 1e-3f);
    EXPECT_NEAR(falling.position().y, y0 + v0 - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
    EXPECT_NEAR(heavier.velocity().y, 2 * falling.velocity().y, 1e-3f);
    EXPECT_EQ(pushed.velocity().y, 0) << "no gravity at a scale of 0";

    LogCapture log;
    pushed.AddForce({std::nanf(""), 0});
    pushed.SetVelocity({0, INFINITY});
    Steps(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(std::isfinite(pushed.position().x) && std::isfinite(pushed.velocity().y));
}

TEST_F(Rigidbody2DTest, AnExplosionPushesAwayFromItselfAndFadesToItsRadius) {
    struct Case {
        Vec2 at;
        float upwards;
        Vec2 expected;  // metres per second after an impulse of 10 within 4 metres, on 1 kg
    };
    const float d = 5 * 0.70710678f;
    const Case cases[] = {
        {{1, 0}, 0, {7.5f, 0}},    // three quarters of the way in
        {{-3, 0}, 0, {-2.5f, 0}},  // the other side, further out
        {{0, -2}, 0, {0, -5}},     // below: pushed down, not pulled up
        {{5, 0}, 0, {0, 0}},       // beyond the radius
        {{0, 0}, 0, {0, 0}},       // at the blast itself, with no way to go
        {{2, 0}, 2, {d, d}},       // lifted
        {{0, 0}, 1, {0, 10}},      // at the blast, lifted straight up at full strength
    };
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) bodies.push_back(&Body2D(c.at));
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i)
        bodies[i]->AddExplosionForce(10, {0, 0}, 4, cases[i].upwards, ForceMode2D::Impulse);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expected.x, 1e-4f) << "case " << i;
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].expected.y, 1e-4f) << "case " << i;
    }

    Rigidbody2D& near = Body2D({1, 0});
    Rigidbody2D& unreached = Body2D({1, 0});
    Steps(1);
    near.AddExplosionForce(10, {0, 0}, 4);  // as a force over the next step
    unreached.AddExplosionForce(10, {0, 0}, 0);
    Steps(1);
    EXPECT_NEAR(near.velocity().x, 7.5f * 0.02f, 1e-5f);
    EXPECT_EQ(unreached.velocity(), Vec2(0));
}

}  // namespace
}  // namespace engine::testing
