/*
 * Checks the prefab pools behind PoolPrefabShared: prewarming, getting, releasing, clearing, and
 * what becomes of idle instances that are destroyed. Each test works with one template that counts
 * how often it is built, so an unchanged count proves reuse. A listener on a child object records
 * the notices it hears and whether the object was active at that moment, which pins the order of
 * activation and notice. The pools are reached through static calls and looked up by the
 * template's address.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "framework/pool/pool_callbacks.h"
#include "framework/pool/pool_prefab_shared.h"
#include "support/engine_fixture.h"

using namespace DIderazodu::Pool;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

struct Listener : engine::Component, IPoolCallbackReceiver {
    std::vector<std::string> heard;
    void OnGet() override {
        heard.push_back(gameObject().activeInHierarchy() ? "get, active" : "get, inactive");
    }
    void OnRelease() override {
        heard.push_back(gameObject().activeInHierarchy() ? "release, active" : "release, inactive");
    }
};

class Pools : public engine::testing::EngineTest {
protected:
    // Init comes first so that the pools are ready before a test body uses them. A second scene is
    // registered so that a test can leave "arena" and lose the idle instances in it.
    Pools() {
        PoolPrefabShared::Init();
        engine.scenes().Register("arena", [](engine::Scene&) {});
        engine.scenes().Register("next", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
    }

    int built = 0;
    // A spark with a listener on a child, so that notices must reach down the tree.
    const engine::Template spark{
        "Spark", [this](GameObject& root) {
            // Runs for each instance really constructed, whether through Prewarm or through a Get
            // that finds nothing idle.
            ++built;
            root.world().CreateObject("Glow", &root.transform()).AddComponent<Listener>();
        }};
    // The argument true makes the search cover inactive objects, needed because a released
    // instance is inactive when its listener is read.
    static Listener& ListenerOf(GameObject& g) { return *g.GetComponentInChildren<Listener>(true); }
};

}  // namespace

TEST_F(Pools, GetAfterPrewarmReusesAPrewarmedInstance) {
    PoolPrefabShared::Prewarm(&spark, 3);
    EXPECT_EQ(built, 3);
    ASSERT_NE(PoolPrefabShared::GetPool(&spark), nullptr);
    EXPECT_EQ(PoolPrefabShared::GetPool(&spark)->idleCount(), 3u);

    GameObject& a = PoolPrefabShared::Get(&spark);
    // Three were built by Prewarm and the get took one of them, so the count stays at 3.
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(ListenerOf(a).heard, (std::vector<std::string>{"get, active"}))
        << "prewarming tells no receiver; a get does, once the instance is active";

    PoolPrefabShared::Release(&a);
    EXPECT_FALSE(a.activeSelf());
    // The notice of a release comes after the object is switched off, the mirror of a get, where
    // it comes after switching on.
    EXPECT_EQ(ListenerOf(a).heard.back(), "release, inactive");
    EXPECT_EQ(&PoolPrefabShared::Get(&spark), &a) << "the instance just given back comes first";
    EXPECT_EQ(built, 3);
}

TEST_F(Pools, ReleasingTwiceDoesNotPutAnInstanceInThePoolTwice) {
    GameObject& a = PoolPrefabShared::Get(&spark);
    PoolPrefabShared::Release(&a);
    // The second release must do nothing at all: one idle entry, and one release notice in the
    // listener.
    PoolPrefabShared::Release(&a);
    EXPECT_EQ(PoolPrefabShared::GetPool(&spark)->idleCount(), 1u);
    EXPECT_EQ(ListenerOf(a).heard, (std::vector<std::string>{"get, active", "release, inactive"}));

    // Had the instance been stored twice, both gets would return it and two users would share one
    // object. With one entry, the second get has to build another.
    GameObject& first = PoolPrefabShared::Get(&spark);
    GameObject& second = PoolPrefabShared::Get(&spark);
    EXPECT_NE(&first, &second) << "two gets after a double release share one instance";

    GameObject& stranger = world().CreateObject("stranger");
    PoolPrefabShared::Release(&stranger);
    EXPECT_TRUE(stranger.activeSelf()) << "an object these pools didn't hand out is left alone";
}

TEST_F(Pools, IdleInstancesDestroyedWithTheirSceneArePassedOver) {
    GameObject& a = PoolPrefabShared::Get(&spark);
    GameObject& b = PoolPrefabShared::Get(&spark);
    Ref<GameObject> survivor = &b;
    PoolPrefabShared::Release(&b);
    PoolPrefabShared::Release(&a);  // on top of the idle ones
    // Destroying the instance on top leaves a dead entry above b in the idle stack. The next get
    // must skip it and return b, so the build count stays at 2.
    engine::Destroy(a);
    Frames(1);
    EXPECT_EQ(&PoolPrefabShared::Get(&spark), survivor.Get());
    EXPECT_EQ(built, 2);

    PoolPrefabShared::Release(survivor.Get());
    // Idle instances live in the scene, so leaving it destroys them while the pool still has them
    // recorded.
    engine.scenes().LoadScene("next");
    Frames(1);
    ASSERT_FALSE(survivor);
    GameObject& fresh = PoolPrefabShared::Get(&spark);
    EXPECT_EQ(built, 3) << "with every idle instance gone, a new one is built";
    EXPECT_TRUE(fresh.activeInHierarchy());
    EXPECT_EQ(fresh.scene().name(), "next");
}

TEST_F(Pools, PlacedGetsParentFirstSoThePoseIsInWorldSpace) {
    GameObject& holder = world().CreateObject("holder");
    // The holder is moved and turned so that world and local poses differ. Read as local, {1, 2,
    // 3} would end at {13, 2, -1} and the yaw at 135 degrees instead of 45.
    holder.transform().SetPosition({10, 0, 0});
    holder.transform().SetRotation(engine::Euler(0, 90, 0));

    GameObject& placed =
        PoolPrefabShared::Get(&spark, Vec3{1, 2, 3}, engine::Euler(0, 45, 0), &holder.transform());
    EXPECT_EQ(placed.transform().parent(), &holder.transform());
    const Vec3 p = placed.transform().position();
    EXPECT_NEAR(glm::distance(p, Vec3{1, 2, 3}), 0, 1e-5f);
    EXPECT_NEAR(engine::Angle(placed.transform().rotation(), engine::Euler(0, 45, 0)), 0, 1e-3f);

    PoolPrefabShared::Release(&placed);
    // This get passes a parent but no pose, so the instance keeps the world pose it had when
    // released, even though it is placed under the holder.
    GameObject& kept = PoolPrefabShared::Get(&spark, &holder.transform());
    EXPECT_EQ(&kept, &placed);
    EXPECT_NEAR(glm::distance(kept.transform().position(), Vec3{1, 2, 3}), 0, 1e-5f)
        << "parenting keeps the world pose";

    EXPECT_EQ(PoolPrefabShared::Get<Listener>(&spark), nullptr) << "the listener is on a child";
}

TEST_F(Pools, ClearingAPoolDestroysItsIdleInstancesAndKeepsThePool) {
    GameObject& out = PoolPrefabShared::Get(&spark);
    Ref<GameObject> idle = &PoolPrefabShared::Get(&spark);
    // One instance is now idle and one still in use, so the test can tell what clearing does to
    // each.
    PoolPrefabShared::Release(idle.Get());

    PoolPrefabShared::ClearPool(&spark);
    // Destruction takes effect within a frame, so the Ref is only tested afterwards.
    Frames(1);
    EXPECT_FALSE(idle) << "an idle instance let go of can never be reached again";
    PoolPrefab* pool = PoolPrefabShared::GetPool(&spark);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->idleCount(), 0u);
    // The pool still knows the instance it handed out before the clear; a forgotten one would be
    // left alone like the stranger above and the idle count would stay 0.
    PoolPrefabShared::Release(&out);
    EXPECT_EQ(pool->idleCount(), 1u) << "an instance that was out is still recorded";

    // Clearing a template that was never pooled must not create a pool for it as a side effect.
    const engine::Template never{"Never", [](GameObject&) {}};
    PoolPrefabShared::ClearPool(&never);
    EXPECT_EQ(PoolPrefabShared::GetPool(&never), nullptr);
}

TEST_F(Pools, MissingArgumentsAreArgumentErrorsThatNameTheParameter) {
    // Returns the error text of a call. "no error" contains no quoted parameter name, so a call
    // that doesn't throw fails the search too, and an exception of another type isn't caught and
    // fails the test.
    auto message = [](auto call) -> std::string {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_NE(message([] { PoolPrefabShared::Get(nullptr); }).find("'prefab'"), std::string::npos);
    EXPECT_NE(message([] { PoolPrefabShared::Prewarm(nullptr, 1); }).find("'prefab'"),
              std::string::npos);
    EXPECT_NE(message([] { PoolPrefabShared::Release(nullptr); }).find("'instance'"),
              std::string::npos);
}
