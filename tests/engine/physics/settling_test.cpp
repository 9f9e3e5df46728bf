/*
 * Lets bodies come to rest and checks that they stay upright, stop and fall asleep. Each test sets
 * up its scene, runs it for several simulated seconds and then reads tilt, height, speed and sleep
 * state. Sleep is the strictest check, since a body that keeps trembling stays awake.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class SettlingTest : public PhysicsTest {};

// A pin: a twelve-sided column, wide at the base and narrow at the neck.
std::shared_ptr<CollisionMesh> Pin() {
    auto m = std::make_shared<CollisionMesh>();
    // Pairs of height and radius. Only vertices are filled in, without triangles, so the collider
    // that uses the mesh is marked convex.
    const float rings[][2] = {{0, 0.05f}, {0.1f, 0.06f}, {0.25f, 0.03f}, {0.38f, 0.025f}};
    for (auto [y, r] : rings)
        for (int i = 0; i < 12; ++i) {
            const float a = i * kPi / 6;
            m->vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
        }
    return m;
}

TEST_F(SettlingTest, PinsStandUnaided) {
    Floor();
    std::vector<GameObject*> pins;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i) {
            // Rows of one to four pins form a triangle, each row centred on x = 0: the last runs
            // from -0.45 to 0.45.
            GameObject& g = Object("Pin", {(i - row * 0.5f) * 0.3f, 0.002f, row * 0.26f});
            auto& mesh = g.AddComponent<MeshCollider>();
            mesh._mesh = Pin();
            mesh._convex = true;
            g.AddComponent<Rigidbody>()._mass = 1.5f;
            pins.push_back(&g);
        }
    Steps(250);
    for (GameObject* p : pins) {
        EXPECT_LT(Angle(p->transform().up(), axis::kUp), 1.0f);
        EXPECT_NEAR(p->transform().position().y, 0, 0.01f);
        EXPECT_TRUE(Body(*p).IsSleeping());
    }
}

TEST_F(SettlingTest, ARolledBallComesToRest) {
    Floor(0, {10, 1, 200});
    GameObject& ball = Ball("Ball", {0, 0.11f, -90}, 0.11f);
    Body(ball)._mass = 6;
    Body(ball)._rollingFriction = 0.01f;
    Steps(2);
    Body(ball).SetVelocity({0, 0, 5});
    // Rolling without slipping needs a spin of speed over radius, about 45 radians per second. Its
    // sign makes the contact point stand still on the floor.
    Body(ball).SetAngularVelocity({5 / 0.11f, 0, 0});
    Steps(50);
    EXPECT_GT(Body(ball).velocity().z, 2) << "rolling, not skidding to a stop";
    Steps(1500);
    EXPECT_LT(glm::length(Body(ball).velocity()), 0.01f);
    EXPECT_TRUE(Body(ball).IsSleeping());
    EXPECT_NEAR(Y(ball), 0.11f, 0.01f);
}

TEST_F(SettlingTest, AHundredAndFiftyLooseBlocksSettleAndSleep) {
    Floor();
    Random random(150);
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 150; ++i) {
        // Six levels of five by five: block 37 is column 12 on level 1, near x = 2.6, y = 1.55, z
        // = 2.6. Levels are 1.05 apart, so blocks start with a small gap above one another.
        const int column = i % 25, level = i / 25;
        const Vec3 at{(column % 5) * 1.3f + random.Range(-0.1f, 0.1f), 0.5f + level * 1.05f,
                      (column / 5) * 1.3f + random.Range(-0.1f, 0.1f)};
        GameObject& b = Box("Block", at, Vec3{1});
        b.transform().SetRotation(AngleAxis(random.Range(-20.0f, 20.0f), axis::kUp));
        blocks.push_back(&b);
    }
    Steps(500);
    int asleep = 0;
    for (GameObject* b : blocks) {
        asleep += Body(*b).IsSleeping();
        EXPECT_GT(Y(*b), 0.45f) << "above the floor";
        EXPECT_LT(glm::length(Body(*b).velocity()), 0.05f);
    }
    EXPECT_EQ(asleep, 150);
}

}  // namespace
}  // namespace engine::testing
