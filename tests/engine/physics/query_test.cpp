/*
 * Checks what rays, sphere casts and overlap queries return, in which order, and how masks,
 * trigger settings and distances narrow it. Scenes are a few boxes and balls placed so that each
 * expected hit follows from simple sums on their faces. Most queries run without a physics step
 * after the scene changes, so they also show that a query sees objects as they are at the call.
 * Hits are compared by object name, which is why the names within a test differ.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaysFindTheNearestAndAllInAStableOrder) {
    Box("Far", {0, 0, 9}, Vec3{1}, false);
    Box("Near", {0, 0, 3}, Vec3{1}, false);
    Box("TieA", {0, 0, 6}, Vec3{1}, false);
    Box("TieB", {0, 0, 6}, Vec3{1}, false);  // the same place: creation order
    GameObject& zone = Box("Zone", {0, 0, 1}, Vec3{1}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    GameObject& other = Box("Other", {0, 0, 4.5f}, Vec3{0.5f}, false);
    other.SetLayer(7);

    RaycastHit hit;
    // The trigger counts by default. Its near face is at z = 0.5, so the distance from z = -5 is
    // 5.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::kForward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::kForward, hit, kInfinity, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    // Changes what a query does when it names no trigger mode. The pair of checks after it shows
    // that a mode given in the call wins over this setting.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::kForward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near") << "the world-wide setting";
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::kForward, hit, kInfinity, kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
    // Put back because the RaycastAll calls below rely on it to list the zone.
    Physics::SetQueriesHitTriggers(true);

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    };
    // Sorted by distance, not by creation: Far was made first and comes last. TieA and TieB are
    // both 10.5 away, so there creation order decides.
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, -5}, axis::kForward)),
              (std::vector<std::string>{"Zone", "Near", "Other", "TieA", "TieB", "Far"}));
    // The limit of 11 drops Far, whose near face is 13.5 away, and the mask drops Other on layer
    // 7.
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, -5}, axis::kForward, 11, ~LayerMask::Of(7))),
              (std::vector<std::string>{"Zone", "Near", "TieA", "TieB"}));
    // Reaches only z = -1, short of the zone's face at 0.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, axis::kForward, 4));
}

TEST_F(QueryTest, QueriesSeeTransformsMovedEarlierInTheFrame) {
    GameObject& post = Box("Post", {0, 0, 0}, Vec3{1}, false);
    GameObject& crate = Box("Crate", {0, 0, 0}, Vec3{1});
    // The crate is the dynamic case and the post the static one; without gravity the crate does
    // not fall during the steps.
    Body(crate)._useGravity = false;
    Steps(2);
    // No step runs from here on, so the queries themselves have to pick up the new places.
    post.transform().SetPosition({10, 0, 0});
    crate.transform().SetPosition({20, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Post");
    ASSERT_TRUE(Physics::Raycast({20, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
    // Both began at the origin, so an empty result shows that no stale copy was left behind.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.4f).empty());
    // Moved again and grown, between two queries with nothing else changing.
    post.transform().SetPosition({30, 0, 0});
    post.transform().SetLocalScale(Vec3{3});
    // At three times the size the post spans 28.5 to 31.5. The ray at 31.2 would miss the unscaled
    // one, which ends at 30.5, so the hit needs both the move and the growth.
    ASSERT_TRUE(Physics::Raycast({31.2f, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Post");
    crate.transform().SetPosition({40, 0, 0});
    EXPECT_FALSE(Physics::Raycast({20, 5, 0}, -axis::kUp, hit));
    ASSERT_TRUE(Physics::Raycast({40, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
}

// Queries skip bringing the world up to date while nothing has changed: changes that move no
// transform must still be seen by the next query.
TEST_F(QueryTest, QueriesSeeChangesThatMoveNothing) {
    GameObject& post = Box("Post", {0, 0, 0}, Vec3{2}, false);
    // At x = 0.8 the ray meets a box of size 2, which reaches 1, and misses one of size 1, which
    // reaches 0.5. The mask takes layer 0 alone, so a change of layer shows as a miss.
    auto hits = [] { return Physics::Raycast({0.8f, 5, 0}, -axis::kUp, 10, LayerMask::Of(0)); };
    ASSERT_TRUE(hits());
    EXPECT_TRUE(hits());  // asked again with nothing changed
    post.GetComponent<BoxCollider>()->SetSize(Vec3{1});
    EXPECT_FALSE(hits()) << "resized";
    // Each change is undone and the hit confirmed before the next one, so a later miss has a
    // single cause.
    post.GetComponent<BoxCollider>()->SetSize(Vec3{2});
    ASSERT_TRUE(hits());
    post.SetLayer(5);
    EXPECT_FALSE(hits()) << "moved to another layer";
    post.SetLayer(0);
    ASSERT_TRUE(hits());
    post.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(hits()) << "disabled";
    post.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(hits());
}

TEST_F(QueryTest, OverlapSphereListsCollidersByMaskAndTriggersInCreationOrder) {
    Ball("A", {0, 0, 0}, 0.5f, false);
    GameObject& zone = Box("Zone", {0.5f, 0, 0}, Vec3{1}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    GameObject& b = Box("B", {-0.9f, 0, 0}, Vec3{1}, false);
    b.SetLayer(3);
    Box("Away", {5, 0, 0}, Vec3{1}, false);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // The sphere reaches 1 from the origin: B's nearest face is at x = -0.4 and the zone begins at
    // 0, while Away starts at 4.5.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"A", "Zone", "B"}));
    // The mask removes B and the trigger mode removes the zone.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1, ~LayerMask::Of(3),
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"A"}));
}

TEST_F(QueryTest, SphereCastsStopWhereTheSphereFirstTouches) {
    Box("Wall", {0, 0, 5}, Vec3{2, 2, 1}, false);  // near face at z = 4.5
    GameObject& layered = Box("Layered", {0, 0, 3}, Vec3{2, 2, 1}, false);
    layered.SetLayer(4);
    GameObject& zone = Box("Zone", {0, 0, 2}, Vec3{2, 2, 0.2f}, false);
    zone.GetComponent<BoxCollider>()->_isTrigger = true;
    Box("Beside", {0.9f, 0, 1}, Vec3{1}, false);  // a ray along z misses it, the sphere does not

    RaycastHit hit;
    // Beside begins at x = 0.4, so a radius of 0.5 catches it, while 0.3 in the next cast slips
    // past with 0.1 to spare.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20, ~LayerMask::Of(4),
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Beside");
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 20, ~LayerMask::Of(4),
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.2f, 0.02f);  // centre stops a radius short of the face
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);

    std::vector<std::string> names;
    // With no mask or mode given, the zone and the layered box count too. The sphere touches them
    // after 1.6 and 2.2, and the wall after 4.2.
    for (const RaycastHit& h : Physics::SphereCastAll({0, 0, 0}, 0.3f, {0, 0, 1}, 20))
        names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Layered", "Wall"}));
    // The wall would be touched after 4.2, just beyond the limit of 4.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 4, ~LayerMask::Of(4),
                                     QueryTriggerInteraction::Ignore));

    // A ball off to the side, met at a slant: the centres end up the two radii apart.
    Ball("Ball", {-5, 0, 0.4f}, 0.5f, false);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {-1, 0, 0}, hit, 20));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
    // The radii add up to 0.8 and the ball lies 0.4 off the path, so contact comes sqrt(0.64 -
    // 0.16) = 0.69 short of x = -5, at a distance of about 4.31.
    EXPECT_NEAR(glm::distance(Vec3{-hit.distance, 0, 0}, Vec3{-5, 0, 0.4f}), 0.8f, 0.01f);
    // A sphere that starts in a box still finds what lies beyond it.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 4.6f}, 0.5f, {0, 0, -1}, hit, 20, ~LayerMask::Of(4),
                                    QueryTriggerInteraction::Ignore));
    // The sphere overlaps the wall at the start, yet the wall is not the answer. The mask and the
    // trigger mode take out what lies between, which leaves Beside.
    EXPECT_EQ(hit.collider->gameObject().name(), "Beside");
}

TEST_F(QueryTest, LayersHaveNames) {
    LayerMask::SetLayerName(3, "Character");
    LayerMask::SetLayerName(6, "Dead");
    EXPECT_EQ(LayerMask::NameToLayer("Dead"), 6);
    // Layer 0 has this name without being given one here.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
    // A name without a layer adds no bit, so the mask is 8 + 64 = 72. Its index of -1 could not be
    // used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Character", "Dead", "Nobody"}), (1u << 3) | (1u << 6));
    EXPECT_EQ(LayerMask::LayerToName(6), "Dead");
    // An index with no layer behind it gives an empty name and no failure.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

}  // namespace
}  // namespace engine::testing
