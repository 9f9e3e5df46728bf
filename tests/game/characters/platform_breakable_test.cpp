/*
 * Breaks glass panes by direct call, by hand-made collision and by trigger entry, then checks the
 * splinters, the lifetime of their bodies and the health budget. Pane builds a configured object,
 * and the tests run a frame before touching it, so the component has started by then. Breaking
 * hands back the splinters, which the pane also keeps in its own list, and simulated time then
 * shows them falling and losing their bodies.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/characters/platform_breakable.h"
#include "tests/support/engine_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec3;

class PlatformBreakableTest : public engine::testing::EngineTest {
protected:
    // The box collider keeps its default size, so the scale alone gives the pane its 2 by 2 face
    // and its thinness along local z.
    PlatformBreakable& Pane(bool preCalculate, Vec3 position = Vec3(0), Vec3 euler = Vec3(0),
                            Vec3 scale = Vec3(2, 2, 0.05f)) {
        engine::World::BuildScope build(world());
        engine::GameObject& g = world().CreateObject("Pane");
        g.transform().SetPosition(position);
        g.transform().SetEulerAngles(euler);
        g.transform().SetLocalScale(scale);
        g.AddComponent<engine::BoxCollider>();
        auto& renderer = g.AddComponent<engine::MeshRenderer>();
        renderer._materials = {engine::Material::Toon(engine::Color(0.7f, 0.9f, 1, 0.5f))};
        auto& pane = g.AddComponent<PlatformBreakable>();
        pane.preCalculate = preCalculate;
        pane.layer = 9;
        return pane;
    }

    // Destroyed splinters are skipped, and one that has merely lost its rigidbody is not counted
    // either.
    static int Bodies(const PlatformBreakable& pane) {
        int n = 0;
        for (const auto& s : pane.splinters)
            if (s && s->GetComponent<engine::Rigidbody>()) ++n;
        return n;
    }

    // Carries nothing but an impulse, pointing along y, so its length is the number passed in for
    // positive values.
    static engine::Collision Hit(float impulse) {
        engine::Collision c;
        c.impulse = Vec3(0, impulse, 0);
        return c;
    }
};

TEST_F(PlatformBreakableTest, ADefaultPaneShattersIntoThirtyTwoFallingSplinters) {
    PlatformBreakable& pane = Pane(false);
    Frames(1);
    int breaks = 0;
    pane.onBreak.Add(DIderazodu::Delegate<>::Lambda(&breaks, 0, [&breaks] { ++breaks; }));

    const auto splinters = pane.breakWindow();
    ASSERT_EQ(splinters.size(), 32u);
    for (const auto& s : splinters) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->name(), "Glass Splinter");
        EXPECT_EQ(s->layer(), 9);
        EXPECT_EQ(s->transform().parent(), nullptr) << "made at the scene root";
        // Three vertices mean that each splinter is a single triangle.
        EXPECT_EQ(s->GetComponent<engine::MeshRenderer>()->_mesh->data().vertexCount(), 3u);
        EXPECT_EQ(s->GetComponent<engine::MeshRenderer>()->_materials,
                  pane.gameObject().GetComponent<engine::MeshRenderer>()->_materials);
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(pane.isBroken);
    // Splinters share layer 9, and the break makes that layer ignore itself so they do not push
    // each other apart. The setting belongs to the physics system, not to this pane.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 9));
    Frames(1);
    EXPECT_EQ(pane.gameObject().GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(pane.gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_FALSE(pane.gameObject().destroyed()) << "the pane's object stays";

    const float heightBefore = splinters[0]->transform().position().y;
    RunSeconds(1);
    EXPECT_LT(splinters[0]->transform().position().y, heightBefore - 1) << "splinters fall";
    EXPECT_EQ(Bodies(pane), 32);
    // With the frame and the second already run, this reaches a little over 5.1 s after the break,
    // just past the removal of the bodies.
    RunSeconds(4.1);
    EXPECT_EQ(Bodies(pane), 0) << "bodies go 5 s after the break";
    EXPECT_TRUE(splinters[0]) << "the splinter itself stays";

    // Broken already: no second break event.
    pane.breakWindow();
    EXPECT_EQ(breaks, 1);
}

TEST_F(PlatformBreakableTest, SplintersCoverThePaneWhereverItIsTurned) {
    // Lying flat and turned, as on a bridge: every splinter corner stays in the pane's plane and
    // within a cell of its edge.
    PlatformBreakable& pane = Pane(false, Vec3(3, 2, -1), Vec3(90, 30, 0));
    Frames(1);
    const auto splinters = pane.breakWindow();
    const engine::Transform& t = pane.transform();
    for (const auto& s : splinters) {
        const auto& points = s->GetComponent<engine::MeshRenderer>()->_mesh->data().positions;
        for (Vec3 p : points) {
            // Corners go from splinter space to world space and back into the pane's space, where
            // the pane spans -0.5 to 0.5 whatever its position, turn or scale.
            const Vec3 local = t.InverseTransformPoint(s->transform().TransformPoint(p));
            // Local z is scaled by 0.05, so this tolerance is about 0.000005 world units.
            EXPECT_NEAR(local.z, 0, 1e-4f);
            // Half the pane is 0.5, and the 0.25 allows for a corner shifted by up to one cell, a
            // quarter of the side.
            EXPECT_LE(std::abs(local.x), 0.5f + 0.25f + 1e-4f);
            EXPECT_LE(std::abs(local.y), 0.5f + 0.25f + 1e-4f);
        }
    }
}

TEST_F(PlatformBreakableTest, PreBuiltSplintersWaitHiddenAndLoseTheirBodiesFromTheStart) {
    PlatformBreakable& pane = Pane(true);
    Frames(1);
    ASSERT_TRUE(pane.allreadyCalculated);
    ASSERT_EQ(pane.splinters.size(), 32u);
    ASSERT_TRUE(pane.splinterParent);
    EXPECT_EQ(pane.splinterParent->name(), "Splinters");
    EXPECT_FALSE(pane.splinterParent->activeSelf());
    EXPECT_EQ(pane.splinters[0]->transform().parent(), &pane.splinterParent->transform());

    // No break has happened yet, so the bodies' 5 s must run from the pane's start. A pane broken
    // after that shows its splinters without bodies to make them fall.
    RunSeconds(5.1);
    EXPECT_EQ(Bodies(pane), 0) << "the bodies' clock started with the pane";
    pane.breakWindow();
    EXPECT_TRUE(pane.splinterParent->activeSelf());
}

TEST_F(PlatformBreakableTest, ImpactsSpendTheHealthBudgetBeforeBreaking) {
    struct Case {
        const char* name;
        float health;
        std::vector<float> impulses;
        std::vector<bool> brokenAfter;
        std::vector<float> healthAfter;
    };
    // Each impulse is taken from the health, and the pane breaks when the impulse exceeds what is
    // left: 10 - 4 leaves 6, then 7 is too much and health stops at 0. An impulse of exactly 10
    // empties the budget without breaking, so the next 0.1 does it.
    const Case cases[] = {
        {"4 then 7 of 10", 10, {4, 7}, {false, true}, {6, 0}},
        {"exactly 10 then more", 10, {10, 0.1f}, {false, true}, {0, 0}},
        {"no budget", 0, {0.5f}, {true}, {0}},
    };
    for (const Case& c : cases) {
        PlatformBreakable& pane = Pane(false);
        // Health is set before the first frame, as a configured pane would have it.
        pane.health = c.health;
        Frames(1);
        for (size_t i = 0; i < c.impulses.size(); ++i) {
            pane.OnCollisionEnter(Hit(c.impulses[i]));
            EXPECT_EQ(pane.isBroken, c.brokenAfter[i]) << c.name << ", contact " << i;
            EXPECT_FLOAT_EQ(pane.health, c.healthAfter[i]) << c.name << ", contact " << i;
        }
    }
}

TEST_F(PlatformBreakableTest, WithoutCollisionOnlyATriggerEntryBreaks) {
    PlatformBreakable& pane = Pane(false);
    pane.useCollision = false;
    Frames(1);
    pane.OnCollisionEnter(Hit(100));
    EXPECT_FALSE(pane.isBroken);
    // The pane's own collider serves as the visitor, which is enough because the test is about the
    // entry itself and not about who enters.
    pane.OnTriggerEnter(*pane.gameObject().GetComponent<engine::Collider>());
    EXPECT_TRUE(pane.isBroken);
}

}  // namespace
}  // namespace Game::testing
