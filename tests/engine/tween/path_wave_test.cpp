/*
 * Checks tweens that move a Transform along a path, punch it or shake it. They are set to manual
 * update and stepped with Advance, so each test picks the exact moment it looks at and no frames
 * are run. Path tests compare positions and facing with hand-worked points; punches and shakes are
 * held to their limits on the way and must end where they began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class PathsAndWaves : public EngineTest {
protected:
    // Every call makes a new object with no parent, so one case can't start from where another
    // ended.
    Transform& NewTransform(Vec3 at = Vec3{0}) {
        Transform& t = world().CreateObject("mover").transform();
        t.SetPosition(at);
        return t;
    }
};

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

}  // namespace

TEST_F(PathsAndWaves, APathStartsWhereTheMoverIsAndGoesThroughItsPoints) {
    // The path is 4 metres in 2 seconds. At constant speed that is 2 m/s, so 1.5 s gives 3 metres.
    // By segment, each leg takes 1 second, so 1.5 s is half way up the short leg, at y 0.5.
    struct Case {
        bool constantSpeed;
        float at;
        Vec3 expected;
    } cases[] = {
        {true, 1, {2, 0, 0}},  // 2 of the 4 metres
        {true, 1.5f, {3, 0, 0}},
        {false, 1, {3, 0, 0}},  // each segment takes half the time
        {false, 1.5f, {3, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        Transform& t = NewTransform({0, 0, 0});
        PathSettings settings;
        settings.constantSpeed = c.constantSpeed;
        // The first waypoint lies where the mover already is and must not add a segment of its
        // own: with three segments, half the time would end at x 1.5 instead of 3.
        Tweens::Path(t, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 2, settings)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual)
            .Advance(c.at);
        EXPECT_LT(Distance(t.position(), c.expected), 1e-4f)
            << (c.constantSpeed ? "constant speed" : "by segment") << " at " << c.at;
    }

    // Relative waypoints, through a Catmull-Rom curve; in local space under a moved parent.
    Transform& parent = NewTransform({5, 0, 0});
    Transform& t = NewTransform();
    // Passing false keeps the local position at zero under the parent at x 5, so the relative
    // waypoints are also the local ones, and the end at local x 2 is x 7 in the world.
    t.SetParent(&parent, false);
    PathSettings curve;
    curve.type = PathType::CatmullRom;
    Tween tw = Tweens::LocalPath(t, {{1, 1, 0}, {2, 0, 0}}, 1, curve)
                   .SetRelative()
                   .SetEase(Ease::Linear)
                   .SetUpdate(UpdateType::Manual);
    std::vector<Vec3> seen;
    for (int i = 0; i < 100; ++i) {
        tw.Advance(0.01f);
        seen.push_back(t.localPosition());
    }
    EXPECT_LT(Distance(seen.back(), {2, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(t.position(), {7, 0, 0}), 1e-4f);
    float nearest = 1e9f;
    // The steps needn't land exactly on the waypoint, so the closest sample is compared with some
    // slack.
    for (Vec3 p : seen) nearest = std::min(nearest, Distance(p, {1, 1, 0}));
    EXPECT_LT(nearest, 0.05f) << "the curve passes its middle point";
}

TEST_F(PathsAndWaves, AMoverCanTurnAlongItsPath) {
    Transform& t = NewTransform();
    PathSettings full;
    full.orientation = PathOrientation::Full3D;
    Tween a = Tweens::Path(t, {{0, 0, 4}, {4, 0, 4}}, 2, full).SetUpdate(UpdateType::Manual);
    a.Advance(0.5f);
    EXPECT_LT(Distance(t.forward(), {0, 0, 1}), 1e-3f);
    // This brings the time to 1.7 s, well onto the second leg, where the mover must face +x.
    a.Advance(1.2f);
    EXPECT_LT(Distance(t.forward(), {1, 0, 0}), 1e-3f);

    // A side view turns about z only: +x along the way.
    Transform& side = NewTransform();
    PathSettings flat;
    flat.orientation = PathOrientation::SideView2D;
    flat.type = PathType::CubicBezier;
    // The list is the end point followed by the two control points. The curve leaves the origin
    // towards (0, 4, 0), so the mover's right side must point up, not towards the end.
    Tweens::Path(side, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 1, flat)
        .SetUpdate(UpdateType::Manual)
        .Advance(0.01f);
    EXPECT_LT(Distance(side.right(), {0, 1, 0}), 0.05f)
        << "leaving towards its first control point";
    EXPECT_LT(Distance(side.forward(), {0, 0, 1}), 1e-4f);
}

TEST_F(PathsAndWaves, PunchesSwingOutAndSettleWhereTheyBegan) {
    Transform& t = NewTransform({1, 2, 3});
    Tween p = Tweens::PunchPosition(t, {0, 1, 0}, 1, 4, 0.5f).SetUpdate(UpdateType::Manual);
    // The extremes start beyond any expected swing, so the first sample replaces both.
    float highest = -1, lowest = 1;
    for (int i = 0; i < 100; ++i) {
        p.Advance(0.01f);
        const float y = t.position().y - 2;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        // Only the punched axis may move.
        EXPECT_LT(std::abs(t.position().x - 1) + std::abs(t.position().z - 3), 1e-5f);
    }
    EXPECT_GT(highest, 0.8f);
    EXPECT_LT(lowest, -0.3f);
    EXPECT_GT(lowest, -0.5f) << "swings back by half, as elastic as asked";
    EXPECT_LT(Distance(t.position(), {1, 2, 3}), 1e-5f);

    Transform& r = NewTransform();
    // One step covers the whole duration, so the tween must settle even when no moment in between
    // is seen.
    Tweens::PunchRotation(r, {0, 0, 30}, 0.5f).SetUpdate(UpdateType::Manual).Advance(0.5f);
    EXPECT_LT(Angle(r.rotation(), kIdentity), 1e-3f);
    Transform& s = NewTransform();
    Tweens::PunchScale(s, Vec3{0.5f}, 0.5f).SetUpdate(UpdateType::Manual).Advance(0.5f);
    EXPECT_LT(Distance(s.localScale(), Vec3{1}), 1e-5f);
}

TEST_F(PathsAndWaves, ShakesStayWithinTheirStrengthAndReplayFromTheSeed) {
    auto shake = [&](uint64_t seed) {
        // The seed is set before the shake is made, so everything it draws at random repeats with
        // the same seed.
        Random::SetSeed(seed);
        Transform& t = NewTransform();
        Tween tw = Tweens::ShakePosition(t, 1, Vec3{0.5f, 0.25f, 0}).SetUpdate(UpdateType::Manual);
        std::vector<Vec3> seen;
        for (int i = 0; i < 50; ++i) {
            tw.Advance(0.02f);
            seen.push_back(t.localPosition());
        }
        return seen;
    };
    const auto first = shake(11);
    float farthest = 0;
    for (Vec3 p : first) {
        EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 0.25f + 1e-5f);
        // A strength of 0 must leave the axis at exactly 0, not merely near it.
        EXPECT_EQ(p.z, 0);
        farthest = std::max(farthest, glm::length(p));
    }
    // Without a lower limit, a shake that never moved would pass the checks above.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LT(glm::length(first.back()), 1e-5f) << "a shake ends where it began";
    // Replays are compared for exact equality over all 50 samples, with no tolerance.
    EXPECT_EQ(shake(11), first);
    EXPECT_NE(shake(12), first);

    Transform& r = NewTransform();
    // The random state carries on from the shake with seed 12, so changing the calls above also
    // changes the angle seen at 0.2 s.
    Tween spin = Tweens::ShakeRotation(r, 0.5f, 20).SetUpdate(UpdateType::Manual);
    spin.Advance(0.2f);
    EXPECT_GT(Angle(r.rotation(), kIdentity), 0.5f);
    spin.Advance(0.3f);
    EXPECT_LT(Angle(r.rotation(), kIdentity), 1e-3f);
}
