/*
 * Checks that parent and child Transforms agree on world and local poses through moves,
 * reparenting, degenerate scales, sibling changes and batched sets. Each test builds a small tree
 * in the fixture's world, changes nodes through their setters and reads the effect on the nodes
 * below. The version tests rest on one rule: the number moves when a node or an ancestor changes,
 * and stays put when a set brings nothing new.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildFollowsItsParentThroughTheCache) {
    Transform& p = world().CreateObject("p").transform();
    Transform& c = world().CreateObject("c", &p).transform();
    // The child's offset is set first and the parent moves afterwards, so a world position kept
    // from before those sets would fail the reads below.
    c.SetLocalPosition({0, 0, 2});
    p.SetPosition({1, 0, 0});
    p.SetRotation(Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    ExpectNear(c.position(), {5, 0, 0});  // forward 2 turned to +x and doubled
    ExpectNear(c.forward(), {1, 0, 0});
    ExpectNear(c.InverseTransformPoint(c.position()), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform& a = world().CreateObject("a").transform();
    Transform& b = world().CreateObject("b").transform();
    a.SetPosition({3, 0, 0});
    b.SetPosition({0, 1, 0});
    // Keeping the world pose rewrites the local one: (0, 1, 0) minus the parent's (3, 0, 0) is
    // (-3, 1, 0). Detaching with false then takes those same local numbers as the world position.
    b.SetParent(&a, true);
    ExpectNear(b.position(), {0, 1, 0});
    ExpectNear(b.localPosition(), {-3, 1, 0});
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {-3, 1, 0});
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
}

TEST_F(TransformTest, NegativeAndZeroScaleStayFinite) {
    Transform& p = world().CreateObject("p").transform();
    Transform& c = world().CreateObject("c", &p).transform();
    c.SetLocalPosition({1, 2, 3});
    p.SetLocalScale({-1, 1, 1});
    ExpectNear(c.position(), {-1, 2, 3});
    EXPECT_LT(c.lossyScale().x, 0);
    p.SetLocalScale({0, 1, 1});
    ExpectNear(c.position(), {0, 2, 3});
    c.SetPosition({5, 5, 5});  // can't reach x through a flat parent, but stays finite
    // Undoing a parent scale of 0 on x would divide by zero, and an infinite local x times 0 would
    // turn the world position into NaN.
    EXPECT_TRUE(std::isfinite(c.localPosition().x));
    ExpectNear(c.position(), {0, 5, 5});
}

TEST_F(TransformTest, SiblingOrderIsKeptAndChangeable) {
    Transform& p = world().CreateObject("p").transform();
    Transform& a = world().CreateObject("a", &p).transform();
    Transform& b = world().CreateObject("b", &p).transform();
    world().CreateObject("c", &p);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(&p.GetChild(0), &b);
    // Moving b to the front pushes a from 0 to 1 and leaves c at 2, so index 3 is the first one
    // out of range.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(p.Find("c")->gameObject().name(), "c");
    EXPECT_THROW(p.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, VersionMovesWhenAnAncestorMovesAndNotForASetThatChangesNothing) {
    Transform& p = world().CreateObject("p").transform();
    Transform& c = world().CreateObject("c", &p).transform();
    auto before = c.version();
    p.SetLocalPosition({1, 0, 0});
    EXPECT_NE(c.version(), before);
    before = c.version();
    p.SetLocalPosition({1, 0, 0});
    // p has no parent, so this world pose equals the local pose it already has and must count as
    // no change.
    p.SetPositionAndRotation({1, 0, 0}, Quat{1, 0, 0, 0});
    c.SetLocalScale(c.localScale());
    EXPECT_EQ(c.version(), before) << "set to what they were";
    c.SetRotation(AngleAxis(10, axis::kRight));
    EXPECT_NE(c.version(), before);
}

TEST_F(TransformTest, PosesSetTogetherMoveTheVersionsOfWhatChanged) {
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    Transform& root = world().CreateObject("root").transform();
    Transform& arm = world().CreateObject("arm", &root).transform();
    Transform& hand = world().CreateObject("hand", &arm).transform();
    Transform& held = world().CreateObject("held", &hand).transform();  // not in the list
    Transform& other = world().CreateObject("other", &root).transform();
    // Poses match transforms by index, so the null entry is skipped but still uses up poses[1];
    // the hand takes poses[2].
    Transform* list[] = {&arm, nullptr, &hand, &other};
    auto versions = [&] {
        return std::vector<uint64_t>{root.version(), arm.version(), hand.version(), held.version(),
                                     other.version()};
    };
    std::vector<Pose> poses(4);
    poses[0].position = {0, 1, 0};
    // Four components of 1 have length 2, so the stored rotation must come out as 0.5 in each.
    poses[2].rotation = Quat{0.5f, 0.5f, 0.5f, 0.5f} * 2.0f;  // stored normalised
    poses[3].scale = {2, 2, 2};
    auto before = versions();
    Transform::SetLocalPoses(std::span<Transform* const>(list), std::span<const Pose>(poses));
    auto after = versions();
    EXPECT_EQ(after[0], before[0]);
    // held is not in the list, yet its version must move because the arm and the hand above it
    // changed.
    for (size_t i = 1; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
    ExpectNear(held.position(), {0, 1, 0});
    EXPECT_NEAR(glm::length(hand.localRotation()), 1.0f, 1e-6f);
    ExpectNear(other.localScale(), {2, 2, 2});

    // Only the hand changes: the arm and the others keep theirs, what it holds follows.
    poses[2].position = {0, 0, 1};
    before = after;
    Transform::SetLocalPoses(std::span<Transform* const>(list), std::span<const Pose>(poses));
    after = versions();
    // The arm is handed the same pose again, so neither it nor other may move its version, while
    // the hand's new offset reaches held.
    EXPECT_EQ(after[1], before[1]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_EQ(after[4], before[4]);
    EXPECT_NEAR(held.position().y, 1.0f, 1e-4f);
}
