/*
 * Checks the maths under the tweens: easing functions, keyframe curves and paths through space.
 * Expected values are worked out by hand from the formulas or follow from symmetry between related
 * functions, so no engine, world or clock is needed. Eases map progress 0 to 1 onto 0 to 1, curves
 * interpolate between keys with Hermite segments, and paths can be read either by parameter or by
 * share of their length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"

using namespace engine;

namespace {

// The name serves only the failure messages; atHalf is the ease's value at progress 0.5.
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// The halves follow from the formulas: InQuad is 0.5 squared, 0.25, and OutQuad is 1 - 0.25;
// InExpo is 2 to the power -5, 0.03125. Back and elastic leave the 0 to 1 range on purpose. Each
// in-out ease gives 0.5, where its two halves meet.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

}  // namespace

TEST(Eases, StartAtZeroEndAtOneAndPassTheirHalfwayValue) {
    for (const EaseCase& c : kEases) {
        // The start has the wider tolerance because a curve of the form 2^(10(t - 1)) gives about
        // 0.00098 at 0, not exactly 0.
        EXPECT_NEAR(ApplyEase(c.ease, 0), 0, 1e-3f) << c.name;
        EXPECT_NEAR(ApplyEase(c.ease, 1), 1, 1e-6f) << c.name;
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5f) << c.name;
        // Exact equality holds here because a clamped input is the same input as the end itself.
        EXPECT_EQ(ApplyEase(c.ease, -1), ApplyEase(c.ease, 0)) << c.name << " clamps below";
        EXPECT_EQ(ApplyEase(c.ease, 2), ApplyEase(c.ease, 1)) << c.name << " clamps above";
    }
}

TEST(Eases, OutIsInMirroredAndInOutIsInAtDoubleSpeed) {
    // Each family: in, out, in-out. Back and elastic shape their in-out halves on their own.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        const bool ownHalves = f[0] == Ease::InBack || f[0] == Ease::InElastic;
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // With quad at t = 0.3: In(0.7) is 0.49, so Out(0.3) must be 0.51.
            EXPECT_NEAR(ApplyEase(f[1], t), 1 - ApplyEase(f[0], 1 - t), 1e-5f)
                << static_cast<int>(f[0]) << " at " << t;
            // Only the first half is compared, where the in-out ease is the in ease at twice the
            // speed and half the height: quad at 0.3 gives In(0.6) / 2 = 0.18.
            if (!ownHalves && t < 0.5f) {
                EXPECT_NEAR(ApplyEase(f[2], t), ApplyEase(f[0], 2 * t) / 2, 1e-5f)
                    << static_cast<int>(f[2]) << " at " << t;
            }
        }
    }
}

TEST(Curves, HermiteSegmentsFollowTheKeysAndTheirSlopes) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1), 2, 1e-6f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With flat slopes at both keys the segment is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // Leaving the first key at slope 1, arriving flat: the h10 term adds 0.125 at the middle.
    const AnimationCurve lifted({{1, 1, 0, 0}, {0, 0, 0, 1}});  // given out of order
    // Keys are sorted by time on construction, since evaluation needs neighbouring keys in order.
    EXPECT_EQ(lifted.keys().front().time, 0);
    EXPECT_NEAR(lifted.Evaluate(0.5f), 0.625f, 1e-6f);

    // No keys gives 0, and a single key gives its value at any time, even before it.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-5), 7);

    // Several keys: each segment is its own.
    AnimationCurve steps = AnimationCurve::Linear(0, 0, 1, 1);
    // AddKey returns the index the key ends up at, here after the two existing ones.
    EXPECT_EQ(steps.AddKey(Keyframe{2, 3, 2, 2}), 2);
    steps.AddKey(Keyframe{1, 1, 1, 2});  // same time: replaces the key's slopes
    EXPECT_EQ(steps.length(), 3);
    // Slope 2 at both ends makes the segment from (1, 1) to (2, 3) straight, so its middle is 2.
    // With an outgoing slope of 1 at the first key it would be 1.875.
    EXPECT_NEAR(steps.Evaluate(1.5f), 2, 1e-6f);
    steps.RemoveKey(2);
    // An index past the end is ignored, so the count drops by one only.
    steps.RemoveKey(9);
    EXPECT_EQ(steps.length(), 2);
}

TEST(Curves, WrapModesHoldRepeatOrRunBackAndForth) {
    // Loop carries -0.25 round to 0.75, while PingPong mirrors it to 0.25. Clamp holds the nearest
    // end.
    struct Case {
        WrapMode mode;
        float time, expected;
    } cases[] = {
        {WrapMode::Clamp, -1, 0},           {WrapMode::Clamp, 3, 1},
        {WrapMode::Loop, 1.25f, 0.25f},     {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::Loop, 3.5f, 0.5f},       {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f}, {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        // On this line the value equals the time, so the result is the wrapped time itself. Both
        // wrap modes are set because the cases lie on either side of the keys.
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(Paths, CurvesGoThroughTheirPointsAndMeasureTheirLength) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {3, 1, 0}};
    const Path spline(PathType::CatmullRom, points);
    for (size_t i = 0; i < points.size(); ++i) {
        // The parameter gives every segment an equal share whatever its length, so point i of four
        // sits at i / 3.
        const Vec3 p = spline.PointAt(static_cast<float>(i) / 3);
        EXPECT_NEAR(glm::length(p - points[i]), 0, 1e-5f) << "point " << i;
    }
    EXPECT_GT(spline.length(), 4.0f);  // the chords add up to 4; the curve is longer

    const Path line(PathType::Linear, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    EXPECT_NEAR(line.length(), 4, 1e-6f);
    // Half of the 4 units of length lies 2 along the first leg, but half of the parameter is the
    // joint between the two legs, at (3, 0, 0).
    EXPECT_NEAR(glm::length(line.PointAtDistance(0.5f) - Vec3(2, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(line.PointAt(0.5f) - Vec3(3, 0, 0)), 0, 1e-5f);

    // Start, then the end and the two control points; measured finely, for the speed below.
    const Path bezier(PathType::CubicBezier, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 50);
    EXPECT_EQ(bezier.segmentCount(), 1);
    // The cubic's weights at the middle are 1, 3, 3, 1 over 8: x is (3 + 1) / 8 = 0.5 and y is (3
    // + 3) / 8 = 0.75.
    EXPECT_NEAR(glm::length(bezier.PointAt(0.5f) - Vec3(0.5f, 0.75f, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(bezier.end() - Vec3(1, 0, 0)), 0, 1e-6f);
    EXPECT_NEAR(glm::length(bezier.PointAt(1) - bezier.end()), 0, 1e-6f);
    // Constant speed: equal steps of length are equal steps along the arc; equal steps of the
    // parameter are not, since this curve runs twice as fast at its ends as in its middle.
    auto spread = [&](auto at) {
        // The result is the longest of 20 steps over the shortest, so 1 means perfectly even
        // speed.
        float lo = 1e9f, hi = 0;
        for (int k = 0; k < 20; ++k) {
            const float d = glm::length(at((k + 1) / 20.0f) - at(k / 20.0f));
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return hi / lo;
    };
    EXPECT_LT(spread([&](float f) { return bezier.PointAtDistance(f); }), 1.05f);
    // The speed is 3 at the ends and 1.5 in the middle. Averaging over whole steps brings the
    // ratio a little under 2, so the limit is 1.5.
    EXPECT_GT(spread([&](float f) { return bezier.PointAt(f); }), 1.5f);
}
