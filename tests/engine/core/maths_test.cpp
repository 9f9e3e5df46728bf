/*
 * Checks the rotation and vector helpers against values that can be worked out by hand. Angles are
 * in degrees and the frame is left-handed. Rotations are compared by the vectors they turn or by
 * the angle between them, not by their components, because a quaternion and its negative are the
 * same rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/maths.h"

using namespace engine;

namespace {
// The tolerance holds for each component on its own, not for the distance between the vectors.
void ExpectVec(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Maths, EulerReadsBackInZeroTo360) {
    // The list covers negative angles and two whole turns, 720, which must also read back below
    // 360.
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-30, 45, -60}, {80, 350, 5}, {0, 720, 0}};
    for (Vec3 in : cases) {
        const Vec3 out = EulerAngles(Euler(in));
        SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
        // Same rotation, whatever the angles read back as.
        EXPECT_NEAR(Angle(Euler(out), Euler(in)), 0.0f, 0.05f);
    }
    // Negative angles come back a full turn higher: -30 + 360 = 330 and -60 + 360 = 300, while 45
    // stays.
    ExpectVec(EulerAngles(Euler(-30, 45, -60)), {330, 45, 300});
}

TEST(Maths, EulerAppliesZThenXThenYLeftHanded) {
    // A quarter turn about y takes forward to right.
    ExpectVec(Euler(0, 90, 0) * axis::kForward, axis::kRight);
    // A quarter turn about x takes forward to down.
    ExpectVec(Euler(90, 0, 0) * axis::kForward, -axis::kUp);
    // The z turn comes first and takes right to up, which the y turn leaves alone. In the other
    // order the result would point backward.
    ExpectVec(Euler(0, 90, 90) * axis::kRight, Euler(0, 90, 0) * (Euler(0, 0, 90) * axis::kRight));
}

TEST(Maths, LookRotationFacesTheDirection) {
    ExpectVec(LookRotation({1, 0, 0}) * axis::kForward, {1, 0, 0});
    ExpectVec(LookRotation({0, 0, -1}) * axis::kUp, {0, 1, 0});
    // Straight up still gives a valid rotation.
    ExpectVec(LookRotation({0, 1, 0}) * axis::kForward, {0, 1, 0});
    ExpectVec(FromToRotation({1, 0, 0}, {0, 0, 1}) * Vec3{1, 0, 0}, {0, 0, 1});
}

TEST(Maths, RotateTowardsStopsAtTheLimit) {
    const Quat a = kIdentity, b = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(a, RotateTowards(a, b, 30)), 30.0f, 0.01f);
    // The limit of 200 exceeds the 90 degrees between a and b, so the turn must end at b and not
    // go past it.
    EXPECT_NEAR(Angle(b, RotateTowards(a, b, 200)), 0.0f, 0.01f);
}

TEST(Maths, RoundsHalfToEven) {
    // Ties show the rule: 0.5, 1.5 and 2.5 give 0, 2 and 2, where rounding halves up would give 1,
    // 2 and 3.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},
                                           {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [in, out] : cases) EXPECT_EQ(RoundToInt(in), out) << in;
}

TEST(Maths, VectorHelpers) {
    ExpectVec(ProjectOnPlane({1, 2, 3}, {0, 1, 0}), {1, 0, 3});
    EXPECT_NEAR(Angle(Vec3{1, 0, 0}, Vec3{0, 0, 1}), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, axis::kUp), 90.0f, 1e-3f);
    // The short way from 350 to 10 crosses zero, so the answer is 20 and not -340.
    EXPECT_NEAR(DeltaAngle(350, 10), 20.0f, 1e-4f);
    ExpectVec(MoveTowards(Vec3{0}, {10, 0, 0}, 3), {3, 0, 0});
    // A zero vector has no direction, so the second argument comes back instead.
    ExpectVec(SafeNormalize(Vec3{0}, axis::kUp), axis::kUp);
}
