// The exact ray and sweep tests against boxes, spheres and capsules agree with Bullet's general
// iterative ones, which they stand in for, and hand back what they can't tell.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>

#include "engine/physics/capsule_sweep.h"
#include "engine/physics/shape_rays.h"

namespace {

using engine::detail::RayAgainstShape;
using engine::detail::RayShapeHit;

struct Placed {
    std::unique_ptr<btCollisionShape> shape;
    btTransform pose;
};

// The tilted, shifted pose brings out mistakes in moving between world and shape space, and the
// last capsule, which lies along z, covers the choice of axis.
std::vector<Placed> Shapes() {
    std::vector<Placed> out;
    const btTransform tilted(btQuaternion(btVector3(1, 2, 0.5f).normalized(), 0.7f),
                             btVector3(0.3f, -0.2f, 0.1f));
    out.push_back({std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 2.0f)), tilted});
    out.push_back({std::make_unique<btSphereShape>(0.6f), tilted});
    out.push_back({std::make_unique<btCapsuleShape>(0.3f, 1.2f), tilted});
    out.push_back({std::make_unique<btCapsuleShapeZ>(0.4f, 0.8f), btTransform::getIdentity()});
    return out;
}

// Tests one object directly, without a collision world. The object borrows the shape from p, so p
// must outlive the call. A miss gives nullopt.
std::optional<RayShapeHit> BulletRay(const btVector3& from, const btVector3& to, const Placed& p) {
    btCollisionObject object;
    object.setCollisionShape(p.shape.get());
    object.setWorldTransform(p.pose);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object,
                                    p.shape.get(), p.pose, result);
    if (!result.hasHit()) return std::nullopt;
    return RayShapeHit{result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

// The same shape grown (or shrunk) by `by` all round.
std::unique_ptr<btCollisionShape> Grown(const btCollisionShape& shape, float by) {
    // The box constructor takes half extents with the margin included, so that is what is read
    // back. A capsule grows by its radius alone: its half height measures the straight part, and
    // the constructor wants that part's full length, hence the factor of 2. A negative `by` must
    // stay smaller than the shape's radius or half extents.
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return std::make_unique<btBoxShape>(
                static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin() +
                btVector3(by, by, by));
        case SPHERE_SHAPE_PROXYTYPE:
            return std::make_unique<btSphereShape>(
                static_cast<const btSphereShape&>(shape).getRadius() + by);
        default: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            if (c.getUpAxis() == 2)
                return std::make_unique<btCapsuleShapeZ>(c.getRadius() + by, 2 * c.getHalfHeight());
            return std::make_unique<btCapsuleShape>(c.getRadius() + by, 2 * c.getHalfHeight());
        }
    }
}

// Casts random rays at each shape and compares the exact answer with Bullet's. Where just one of
// them reports a hit, the grown or shrunk shape decides whether the ray passed close enough to the
// surface for that to be allowed.
TEST(ShapeRays, MeetTheShapesWhereBulletDoes) {
    // Bullet's cast stops within about a centimetre of the surface: near an edge it may find a
    // ray that passes just outside, or lose one that only just touches.
    constexpr float kSlack = 0.03f;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    auto direction = [&] {
        btVector3 v(unit(random), unit(random), unit(random));
        // A vector this short has no dependable direction and could divide by zero, so a fixed one
        // takes its place.
        return v.length2() < 1e-4f ? btVector3(0, 1, 0) : v.normalized();
    };
    int hits = 0, misses = 0, turned = 0;
    for (const Placed& p : Shapes()) {
        SCOPED_TRACE(p.shape->getName());
        const auto grown = Grown(*p.shape, kSlack);
        const auto shrunk = Grown(*p.shape, -kSlack);
        btVector3 lo, hi;
        p.shape->getAabb(p.pose, lo, hi);
        const btVector3 centre = (lo + hi) * 0.5f;
        for (int i = 0; i < 400; ++i) {
            // From well outside, at a point inside or well off to one side.
            const btVector3 from = centre + direction() * 6.0f;
            // Even rays aim within 0.1 of the centre, which lies inside every shape, so those 800
            // of the 1600 should hit. Odd rays aim 4 away and mostly miss. The totals at the end
            // rest on this split.
            const btVector3 target = centre + direction() * (i % 2 ? 4.0f : 0.1f);
            // Goes as far again beyond the target, so a ray aimed at the shape passes right
            // through and does not end inside it.
            const btVector3 to = from + (target - from) * 2.0f;
            std::optional<RayShapeHit> exact, wide, narrow;
            ASSERT_TRUE(RayAgainstShape(from, to, *p.shape, p.pose, exact));
            ASSERT_TRUE(RayAgainstShape(from, to, *grown, p.pose, wide));
            ASSERT_TRUE(RayAgainstShape(from, to, *shrunk, p.pose, narrow));
            const auto bullet = BulletRay(from, to, p);
            const float length = (to - from).length();
            // A hit that Bullet alone finds must lie within kSlack outside the surface, so the
            // grown shape has to be hit. One that the exact test alone finds must be a graze, so
            // the shrunk shape has to be missed. Such rays count as neither hits nor misses.
            if (!bullet || !exact) {
                if (bullet) {
                    EXPECT_TRUE(wide) << i;  // just outside
                }
                if (exact) {
                    EXPECT_FALSE(narrow) << i;  // only just touched
                }
                misses += !bullet && !exact;
                continue;
            }
            ++hits;
            // Fractions are turned into metres, so the tolerance means the same for rays of
            // different lengths.
            EXPECT_NEAR(exact->fraction * length, bullet->fraction * length, 1.2f * kSlack) << i;
            EXPECT_NEAR(exact->normal.length(), 1.0f, 1e-4f);
            EXPECT_LT(exact->normal.dot(to - from), 0.0f);  // facing the ray
            // Counts normals more than about 18 degrees apart, which may be at most a fiftieth of
            // the hits.
            turned += exact->normal.dot(bullet->normal) < 0.95f;
        }
    }
    EXPECT_GT(hits, 700);
    EXPECT_GT(misses, 600);
    EXPECT_LT(turned, hits / 50);  // only at edges, where Bullet's normal is rough
}

// Checks the two ways of finding nothing: returning true with an empty hit, when the ray is known
// to miss, and returning false, when the shape is not one the exact test handles.
TEST(ShapeRays, MissFromInsideAsBulletDoesAndLeaveOtherShapesToIt) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    // A random point no further than radius from the origin: the last factor maps -1..1 to 0..1. A
    // vector too short to normalise is already near the centre and is used as it is.
    auto ball = [&](float radius) {
        const btVector3 v(unit(random), unit(random), unit(random));
        return v.length2() < 1e-6f ? v : v.normalized() * radius * (unit(random) + 1) / 2;
    };
    for (const Placed& p : Shapes()) {
        SCOPED_TRACE(p.shape->getName());
        for (int i = 0; i < 200; ++i) {
            btVector3 local;  // a point well inside, in the shape's own space
            switch (p.shape->getShapeType()) {
                case BOX_SHAPE_PROXYTYPE: {
                    const btVector3 he =
                        static_cast<const btBoxShape&>(*p.shape).getHalfExtentsWithMargin();
                    // The product is taken component by component, so the point stays within 95
                    // percent of each half extent.
                    local = btVector3(unit(random), unit(random), unit(random)) * he * 0.95f;
                    break;
                }
                case SPHERE_SHAPE_PROXYTYPE:
                    local = ball(static_cast<const btSphereShape&>(*p.shape).getRadius() * 0.95f);
                    break;
                default: {
                    const auto& c = static_cast<const btCapsuleShape&>(*p.shape);
                    local = ball(c.getRadius() * 0.95f);
                    // Moving a point of the ball along the straight part keeps it in the capsule.
                    // With radius 0.3 and half height 0.6 it reaches at most 0.885 of the 0.9 to
                    // the tip.
                    local[c.getUpAxis()] += unit(random) * c.getHalfHeight();
                }
            }
            const btVector3 from = p.pose * local;
            // Five units is longer than any of these shapes is across, so the ray does cross the
            // surface on its way out, and that crossing must not count as a hit.
            const btVector3 to =
                from + btVector3(unit(random), unit(random), unit(random)).normalized() * 5;
            std::optional<RayShapeHit> exact;
            ASSERT_TRUE(RayAgainstShape(from, to, *p.shape, p.pose, exact));
            EXPECT_FALSE(exact) << i;
            EXPECT_FALSE(BulletRay(from, to, p)) << i;
        }
    }
    // Starts with a value in it so that a refusal can be seen to leave the caller's result alone.
    std::optional<RayShapeHit> hit = RayShapeHit{0.5f, btVector3(0, 1, 0)};
    btCylinderShape cylinder(btVector3(1, 1, 1));
    EXPECT_FALSE(RayAgainstShape(btVector3(5, 0, 0), btVector3(0, 0, 0), cylinder,
                                 btTransform::getIdentity(), hit));
    ASSERT_TRUE(hit);  // untouched
    EXPECT_EQ(hit->fraction, 0.5f);
    // Ending short of the shape is a miss.
    btBoxShape box(btVector3(1, 1, 1));
    // The ray stops at x = 1.5, half a unit before the face at 1. hit still holds the earlier
    // value here, so this also checks that a known miss clears it.
    EXPECT_TRUE(RayAgainstShape(btVector3(5, 0.3f, 0), btVector3(1.5f, 0.3f, 0), box,
                                btTransform::getIdentity(), hit));
    EXPECT_FALSE(hit);
}

using engine::detail::SweepAgainstBox;
using engine::detail::SweepHit;
using engine::detail::SweptCapsule;

// Bullet's general sweep of the same capsule against the same box.
std::optional<float> BulletSweep(const btCapsuleShape& capsule, const btTransform& from,
                                 const btVector3& motion, const btBoxShape& box,
                                 const btTransform& pose) {
    btCollisionObject object;
    // Bullet's setter wants a non-const pointer; the sweep only reads the box.
    object.setCollisionShape(const_cast<btBoxShape*>(&box));
    object.setWorldTransform(pose);
    // The capsule keeps its rotation and only its origin moves, as in the exact sweep it is
    // compared with.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&capsule, from, to, &object, &box, pose, result, 0);
    if (!result.hasHit()) return std::nullopt;
    return result.m_closestHitFraction;
}

TEST(BoxSweep, FindsTheFirstTouchOfACapsuleAsBulletDoes) {
    btCapsuleShape capsule(0.3f, 1.0f);  // up the y axis
    btBoxShape box(btVector3(2, 0.5f, 1.5f));
    // Lowered by its half height, so the top of the box is at y = 0 and its bottom at -1. The
    // capsule reaches 0.8 below its centre, so from 1.5 it falls 0.7 of the 2 before touching: a
    // fraction of 0.35.
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(0, -0.5f, 0));
    struct Case {
        const char* name;
        btVector3 start;
        btVector3 motion;
        bool hits;
    };
    const Case cases[] = {
        {"down onto the middle of the top", {0.2f, 1.5f, 0.1f}, {0, -2, 0}, true},
        {"down onto the top near an edge", {1.6f, 1.5f, 0.0f}, {0, -2, 0}, true},
        {"down past the edge, onto its rounding", {2.1f, 1.5f, -0.6f}, {0, -2, 0}, true},
        {"down well clear of the side", {3.5f, 1.5f, 0.0f}, {0, -2, 0}, false},
        {"down, stopping short", {0.0f, 3.5f, 0.0f}, {0, -1, 0}, false},
        {"up from under the box", {0.0f, -2.5f, 0.5f}, {0, 2, 0}, true},
        {"down beside a side it is nearer than its foot", {2.6f, -0.2f, 0.0f}, {0, -1, 0}, false},
        {"sideways into a side", {4.0f, -0.3f, 0.2f}, {-3, 0, 0}, true},
        {"sideways into a corner, at a slant", {3.0f, -0.3f, 3.0f}, {-2, 0, -1.5f}, true},
        {"sideways over the top", {4.0f, 1.2f, 0.0f}, {-6, 0, 0}, false},
        {"sideways and down onto the top", {3.5f, 1.5f, 0.0f}, {-3, -1.5f, 0.5f}, true},
        {"sideways past the side", {4.0f, -0.3f, 3.0f}, {0, 0, -6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const btTransform from(btQuaternion::getIdentity(), c.start);
        const SweptCapsule swept = SweptCapsule::Of(capsule, from, c.motion);
        std::optional<SweepHit> exact;
        // The margin goes in on its own, so the half extents must leave it out or it would count
        // twice.
        ASSERT_TRUE(SweepAgainstBox(swept, box.getHalfExtentsWithoutMargin(), box.getMargin(), pose,
                                    0.001f, exact));
        const auto bullet = BulletSweep(capsule, from, c.motion, box, pose);
        // Both sweeps are held to the expected outcome, so a mistake they shared would still fail.
        // It also makes reading the two results below valid.
        ASSERT_EQ(exact.has_value(), c.hits);
        ASSERT_EQ(bullet.has_value(), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(exact->fraction * c.motion.length(), *bullet * c.motion.length(), 0.003f);
        EXPECT_NEAR(exact->normal.length(), 1.0f, 1e-4f);
        EXPECT_LT(exact->normal.dot(c.motion), 0.0f);
    }
}

TEST(BoxSweep, LeavesACapsuleThatStartsInTheBoxToTheGeneralSweep) {
    btCapsuleShape capsule(0.3f, 1.0f);
    const btVector3 inner(1, 0.5f, 1);
    const btTransform pose = btTransform::getIdentity();
    // Says whether the exact sweep can answer at all, not whether it hits.
    auto tells = [&](btVector3 start, btVector3 motion) {
        const SweptCapsule s =
            SweptCapsule::Of(capsule, btTransform(btQuaternion::getIdentity(), start), motion);
        std::optional<SweepHit> hit;
        return SweepAgainstBox(s, inner, 0.04f, pose, 0.001f, hit);
    };
    // The straight part of the axis reaches 0.5 either way from the centre, here from y = -0.7 to
    // 0.3. In the next case its lower end is at 0.45, just under the inner top of 0.5.
    EXPECT_FALSE(tells({0, -0.2f, 0}, {0, 1, 0}));        // its axis starts inside
    EXPECT_FALSE(tells({0.9f, 0.95f, 0.9f}, {1, 0, 0}));  // its lower end starts inside
    // From y = 2 the axis ends at 1.5, clear of the box. The first of these motions meets the box
    // and the second passes over it; a clear miss is an answer too.
    EXPECT_TRUE(tells({0, 2, 0}, {0, -1, 0}));
    EXPECT_TRUE(tells({0, 2, 0}, {1, 0, 0}));
}

}  // namespace
