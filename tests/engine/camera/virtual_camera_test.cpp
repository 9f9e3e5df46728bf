/*
 * Checks where a virtual camera that follows or looks at a target ends up, and how damping spreads
 * that movement over time. The tests set up a camera through its fields, run a few frames to let
 * it settle, move the target and then read the real camera that the brain drives. With a damping
 * time d, the share of the gap left after t seconds is 0.01^(t / d), and the expected positions
 * and angles follow from that.
 */
#include <gtest/gtest.h>

#include "tests/engine/camera/camera_fixture.h"

namespace engine::testing {
namespace {

using FollowTest = CameraTest;

TEST_F(FollowTest, FollowKeepsItsOffsetInTheWorldOrTheTargetsOwnAxes) {
    Transform& target = Target("Target", {3, 0, 4});
    target.SetRotation(Euler(0, 90, 0));  // facing +x
    VirtualCamera& v = Fixed("Follow", {0, 0, 0});
    v._body = CameraBody::Follow;
    v._follow = &target;
    v._lookAt = &target;
    v._aim = CameraAim::LookAt;
    v._followOffset = {0, 2, -6};
    // With both dampings at zero the camera is in place at once, so the positions can be worked
    // out exactly: (3, 0, 4) + (0, 2, -6) = (3, 2, -2).
    v._followDamping = 0;
    v._aimDamping = 0;
    Frames(2);
    EXPECT_NEAR(glm::distance(Seen(), Vec3(3, 2, -2)), 0, 1e-4f);
    v._followSpace = FollowSpace::Target;
    Frames(1);
    EXPECT_NEAR(glm::distance(Seen(), Vec3(-3, 2, 4)), 0, 1e-4f);  // 6 behind, along -x
    const Vec3 toTarget = glm::normalize(target.position() - Seen());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1, 1e-4f);
}

// Damping closes all but 1% of a gap in its time, whatever the frame rate.
TEST_F(FollowTest, DampingConvergesAtAnyFrameRate) {
    brain->_defaultBlend = {CameraBlendStyle::Cut, 0};
    Transform& target = Target("Target", {0, 0, 0});
    VirtualCamera& v = Fixed("Follow", {0, 0, 0});
    v._body = CameraBody::Follow;
    v._follow = &target;
    v._followOffset = {0, 0, 0};
    v._followDamping = 0.5f;
    float after[2];
    int i = 0;
    for (int fps : {20, 100}) {
        Time::SetTargetFrameRate(fps);
        target.SetPosition({0, 0, 0});
        // Without this the second pass would start by easing back from x = 10, where the first one
        // ended, and its gap would not be a full 10.
        v.ResetDamping();
        Frames(2);
        target.SetPosition({10, 0, 0});
        // Both rates divide by 4, so 5 and 25 frames are the same 0.25 s. That is half the damping
        // time and leaves 0.01^0.5 = 0.1 of the gap.
        Frames(fps / 4);  // a quarter second
        const float mid = Seen().x;
        EXPECT_NEAR(mid, 9, 1e-3f) << fps;  // a tenth of the gap is left halfway
        Frames(fps / 4);
        after[i++] = Seen().x;
        EXPECT_NEAR(Seen().x, 9.9f, 1e-3f) << fps;
        RunSeconds(3);
        EXPECT_NEAR(Seen().x, 10, 1e-3f);
    }
    EXPECT_NEAR(after[0], after[1], 1e-3f);
}

TEST_F(FollowTest, AimTurnsToItsTargetWithDamping) {
    Transform& target = Target("Target", {0, 0, 10});
    VirtualCamera& v = Fixed("Aim", {0, 0, 0});
    v._aim = CameraAim::LookAt;
    v._lookAt = &target;
    v._aimDamping = 0.4f;
    Frames(2);
    EXPECT_NEAR(Angle(camera->transform().forward(), axis::kForward), 0, 1e-2f);
    target.SetPosition({10, 0, 0});  // a quarter turn away
    Frames(10);                      // 0.2 s: a tenth of the turn left
    // A tenth of the 90 degree turn is 9 degrees; after the full 0.4 s, 1% is left, which is 0.9.
    EXPECT_NEAR(Angle(camera->transform().forward(), axis::kRight), 9, 0.05f);
    Frames(10);
    EXPECT_NEAR(Angle(camera->transform().forward(), axis::kRight), 0.9f, 0.05f);
}

TEST_F(FollowTest, ForcedPlacementSkipsTheDamping) {
    Transform& target = Target("Target", {0, 0, 0});
    VirtualCamera& v = Fixed("Follow", {0, 0, 0});
    v._body = CameraBody::Follow;
    v._follow = &target;
    v._followOffset = {0, 0, -5};
    v._followDamping = 1;
    Frames(2);
    target.SetPosition({20, 0, 0});
    // The forced place is the target plus the follow offset, so the camera has no gap to close.
    // With damping alone, one frame would cover only about 1.8 of the 20 units.
    v.ForceCameraPosition({20, 0, -5}, kIdentity);
    Frames(1);
    EXPECT_NEAR(glm::distance(Seen(), Vec3(20, 0, -5)), 0, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
