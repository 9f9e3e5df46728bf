/*
 * Tests waypoints, which are rectangles on the ground, and the manager that collects them and
 * finds the nearest. The fixture's helper builds a waypoint at a position with a given size,
 * optionally under a parent. The first two tests check the rectangle alone, as a containment test
 * and as a source of random points. The last one builds a small hierarchy, lets the manager
 * collect it, and then queries and changes the collected list.
 */
#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "tests/support/engine_fixture.h"

namespace Game {
namespace {

using engine::Vec3;

class WaypointTest : public engine::testing::EngineTest {
protected:
    // The sizes are full widths: 2 by 4 reaches 1 to each side in x and 2 in z. Without a parent
    // the waypoint stands outside any manager's hierarchy.
    AIWaypoint& Waypoint(std::string name, Vec3 at, float x, float z,
                         engine::Transform* parent = nullptr) {
        auto& w = engine::Build(std::move(name), parent).At(at).Add<AIWaypoint>();
        w.SetSize(x, z);
        return w;
    }
};

TEST_F(WaypointTest, ARectangleHoldsItsEdgesAndIgnoresHeight) {
    AIWaypoint& plain = Waypoint("Plain", {0, 0, 0}, 2, 4);
    AIWaypoint& turned = Waypoint("Turned", {10, 0, 0}, 2, 4);
    turned.transform().SetLocalEulerAngles({0, 90, 0});  // local x now points along -z
    turned.transform().SetLocalScale({2, 1, 1});         // 4 wide along local x

    struct Case {
        AIWaypoint* waypoint;
        Vec3 point;
        bool inside;
        const char* what;
    };
    // Edges count as inside. For the turned waypoint, width 2 times scale 2 reaches 2 along world
    // z, so z = 1.9 is inside only because the scale is applied; unscaled, it would end at 1.
    const Case cases[] = {
        {&plain, {1, 7, 2}, true, "a corner, far above"},
        {&plain, {1.01f, 0, 0}, false, "just past the x edge"},
        {&plain, {0, 0, -2.01f}, false, "just past the z edge"},
        {&plain, {-1, -3, -2}, true, "the opposite corner, below"},
        {&turned, {10, 0, 1.9f}, true, "inside the widened, turned x extent"},
        {&turned, {10, 0, 2.1f}, false, "past the widened, turned x extent"},
        {&turned, {11.9f, 0, 0}, true, "along world x is the local z extent"},
        {&turned, {12.1f, 0, 0}, false, "past the local z extent"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.waypoint->IsReached(c.point), c.inside) << c.what;
}

TEST_F(WaypointTest, RandomPointsFillTheTurnedRectangleOnItsGround) {
    AIWaypoint& w = Waypoint("W", {5, 1, -3}, 3, 1);
    w.transform().SetLocalEulerAngles({0, 30, 0});
    // The bounds start inverted, so the first draw replaces both.
    Vec3 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 400; ++i) {
        const Vec3 p = w.GetRandomPosition();
        ASSERT_TRUE(w.IsReached(p)) << "draw " << i;
        ASSERT_NEAR(p.y, 1, 1e-5f) << "on the waypoint's ground";
        // Local space undoes the offset and the 30 degree turn, so the draws can be compared with
        // the plain half sizes of 1.5 and 0.5. Coming close to all four limits shows that the
        // whole rectangle is used.
        const Vec3 local = w.transform().InverseTransformPoint(p);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    EXPECT_LT(lo.x, -1.3f);
    EXPECT_GT(hi.x, 1.3f);
    EXPECT_LT(lo.z, -0.4f);
    EXPECT_GT(hi.z, 0.4f);
}

TEST_F(WaypointTest, TheManagerCollectsActiveWaypointsAndPicksTheNearestFirstListedOnTies) {
    auto& manager = engine::Build("Waypoints").Add<AIWaypointManager>();
    engine::Transform* root = &manager.transform();
    AIWaypoint& a = Waypoint("A", {-2, 0, 0}, 1, 1, root);
    AIWaypoint& hidden = Waypoint("Hidden", {0, 0, 0.5f}, 1, 1, root);
    // Hidden lies nearest to the origin, so it would win the first query if inactive waypoints
    // were collected.
    hidden.gameObject().SetActive(false);
    auto group = engine::Build("Group", root);
    AIWaypoint& b = Waypoint("B", {2, 0, 0}, 1, 1, &group.transform());
    AIWaypoint& c = Waypoint("C", {0, 0, 9}, 1, 1, root);
    Waypoint("Elsewhere", {0, 0, 0}, 1, 1);  // not under the manager

    // Collecting comes after the hierarchy is complete and after Hidden is switched off.
    manager.Construct();
    ASSERT_EQ(manager._waypoints.size(), 3u);
    EXPECT_EQ(manager._waypoints[0], &a);
    EXPECT_EQ(manager._waypoints[1], &b) << "hierarchy order, through the group";
    EXPECT_EQ(manager._waypoints[2], &c);

    EXPECT_EQ(manager.GetNearestWaypoint({0, 0, 0}), &a) << "a tie goes to the one listed first";
    // A small step breaks the tie: B is now 1.9 away and A 2.1.
    EXPECT_EQ(manager.GetNearestWaypoint({0.1f, 0, 0}), &b);
    EXPECT_EQ(manager.GetNearestWaypoint({0, 0, 6}), &c);
    EXPECT_EQ(manager.GetNearestWaypoint({0, 50, 0}), &a) << "straight distance, height included";

    // The list is not collected again, so the entry for A is still there and has to be skipped,
    // even for a query at its old position.
    world().DestroyImmediate(a.gameObject());
    EXPECT_EQ(manager.GetNearestWaypoint({-2, 0, 0}), &b) << "a destroyed waypoint is passed over";
    manager._waypoints.clear();
    EXPECT_EQ(manager.GetNearestWaypoint({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace Game
