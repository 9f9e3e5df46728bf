/*
 * Checks the extension helpers for 2D bodies and animators against live components in a test
 * world. Explosion cases apply one impulse to a fresh body and read the resulting velocity at
 * once, without stepping the physics. The animator case builds a small graph and looks up clip
 * lengths by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics_world.h"
#include "framework/extensions/extensions_animator.h"
#include "framework/extensions/extensions_rigidbody_2d.h"
#include "tests/support/engine_fixture.h"

namespace {

using DIderazodu::ExtensionsRigidbody2D;
using engine::Vec2;

class ExtensionsBodyTest : public engine::testing::EngineTest {
protected:
    // Asks for the physics module up front, so it is there before a test adds its first body.
    ExtensionsBodyTest() { engine.Module<engine::PhysicsWorld>(); }
};

TEST_F(ExtensionsBodyTest, AnExplosionPushesAwayAndFadesWithDistance) {
    // The push is 10 * (1 - distance / 6): at distance 3 that is 5, at 1.5 it is 7.5. The lift is
    // added to the direction before it is normalised and does not alter the distance: (3, 0)
    // lifted by 4 points along (3, 4), and with strength 5 gives (3, 4). At the centre there is no
    // direction unless a lift supplies one.
    const struct {
        const char* what;
        Vec2 body;
        float upwards;
        Vec2 velocity;  // after an impulse of 10 from the origin, radius 6, mass 1
    } cases[] = {
        {"to the right", {3, 0}, 0, {5, 0}},
        {"to the left", {-3, 0}, 0, {-5, 0}},
        {"below", {0, -1.5f}, 0, {0, -7.5f}},
        {"at the explosion", {0, 0}, 0, {0, 0}},
        {"at the radius", {6, 0}, 0, {0, 0}},
        {"beyond the radius", {0, 9}, 0, {0, 0}},
        {"lifted", {3, 0}, 4, {3, 4}},
        {"lifted from the explosion itself", {0, 0}, 2, {0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& o = world().CreateObject("crate");
        o.transform().SetPosition({c.body.x, c.body.y, 0});
        engine::Rigidbody2D& body = o.AddComponent<engine::Rigidbody2D>();
        ExtensionsRigidbody2D::AddExplosionForce(body, 10, {0, 0}, 6, c.upwards,
                                                 engine::ForceMode2D::Impulse);
        EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4f);
    }
}

TEST_F(ExtensionsBodyTest, AnExplosionOfNoRadiusPushesNothing) {
    engine::Rigidbody2D& body = world().CreateObject("crate").AddComponent<engine::Rigidbody2D>();
    // The falloff divides by the radius, so zero has to be handled apart or the velocity would
    // become NaN.
    ExtensionsRigidbody2D::AddExplosionForce(body, 10, {0, 0}, 0, 0, engine::ForceMode2D::Impulse);
    EXPECT_EQ(body.velocity(), Vec2(0));
}

TEST_F(ExtensionsBodyTest, AClipLengthIsFoundByNameInTheAnimatorsGraph) {
    auto graph = std::make_shared<engine::AnimationGraph>("figure");
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.0f, true);
    auto walk = std::make_shared<engine::AnimationClip>("Walk", 0.8f, true);
    auto run = std::make_shared<engine::AnimationClip>("Run", 0.5f, true);
    graph->AddFloat("speed");
    engine::AnimationLayer& base = graph->AddLayer("Base");
    base.AddState("idle", idle);
    // Run exists only inside a blend state, so finding it shows that the search looks into blends
    // as well as single-clip states.
    base.AddBlendState("move", "speed", {{walk, 0}, {run, 1}});
    engine::Animator& animator = world().CreateObject("figure").AddComponent<engine::Animator>();
    animator._graph = graph;
    EXPECT_FLOAT_EQ(DIderazodu::ExtensionsAnimator::GetLength(animator, "Idle"), 2);
    EXPECT_FLOAT_EQ(DIderazodu::ExtensionsAnimator::GetLength(animator, "Run"), 0.5f);
    // An unknown name gives 0 and not an error, so callers cannot tell it from a clip of no
    // length.
    EXPECT_EQ(DIderazodu::ExtensionsAnimator::GetLength(animator, "Swim"), 0);
}

}  // namespace
