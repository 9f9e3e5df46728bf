/*
 * Checks which virtual camera a brain makes live, which blend it picks and where the view stands
 * at chosen moments. The tests add cameras with the fixture's Fixed, step the engine with Frames,
 * then read the brain's state or Seen, the position of the real camera. A frame lasts 0.02 s, so
 * frame counts stand for blend times. A new blend spends its first frame at its starting view,
 * which is why counts such as 1 + 25 mean half a second of blending.
 */
#include <gtest/gtest.h>

#include "tests/engine/camera/camera_fixture.h"

namespace engine::testing {
namespace {

using BrainTest = CameraTest;

TEST_F(BrainTest, HighestPriorityIsLiveAndTheLatestEnabledWinsTies) {
    // With a cut the view reaches the new camera in the frame it wins, so Seen can be compared
    // exactly.
    brain->_defaultBlend = {CameraBlendStyle::Cut, 0};
    VirtualCamera& a = Fixed("A", {1, 0, 0});
    VirtualCamera& b = Fixed("B", {2, 0, 0});
    VirtualCamera& low = Fixed("Low", {3, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &b);  // same priority as A, enabled after it
    EXPECT_EQ(Seen(), Vec3(2, 0, 0));

    a._priority = 20;
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    // Back at 10 the priorities tie again and B is the later one enabled. Switching A off and on
    // is what moves it ahead, even with no frame between the two calls.
    a._priority = 10;
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);  // enabled again: now the latest of the tie
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    EXPECT_EQ(Seen(), Vec3(1, 0, 0));

    a.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);  // the only one left
    EXPECT_FALSE(brain->isBlending());
    low.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    EXPECT_EQ(Seen(), Vec3(3, 0, 0));  // with none live the camera stays put
}

TEST_F(BrainTest, BlendsFollowTheirEaseAtKnownTimes) {
    struct Case {
        CameraBlendStyle style;
        float atQuarter, atHalf;  // the incoming camera's weight
    };
    // The eased weight is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 0.5 it
    // is 0.5, the same as linear.
    for (Case c : {Case{CameraBlendStyle::Linear, 0.25f, 0.5f},
                   Case{CameraBlendStyle::EaseInOut, 0.15625f, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        VirtualCamera& from = Fixed("From", {0, 0, 0});
        from._lens.fieldOfView = 40;
        // The first camera must be live before the second is added, or there would be no view to
        // blend from.
        Frames(2);
        brain->_defaultBlend = {c.style, 0.8f};
        VirtualCamera& to = Fixed("To", {8, 0, 0}, 11);
        to._lens.fieldOfView = 80;
        Frames(1);  // the blend begins, showing where it leaves
        ASSERT_TRUE(brain->isBlending());
        EXPECT_EQ(brain->activeVirtualCamera(), &to);
        EXPECT_FLOAT_EQ(brain->activeBlend()->duration(), 0.8f);
        EXPECT_NEAR(Seen().x, 0, 1e-4f);
        Frames(10);  // 0.2 s
        EXPECT_NEAR(brain->activeBlend()->progress(), 0.25f, 1e-3f);
        // A quarter of the way in time, the view is at x = 2 for the linear blend and at 1.25 for
        // the eased one.
        EXPECT_NEAR(Seen().x, 8 * c.atQuarter, 1e-2f);
        Frames(10);  // 0.4 s
        EXPECT_NEAR(brain->activeBlend()->progress(), 0.5f, 1e-3f);
        EXPECT_NEAR(Seen().x, 8 * c.atHalf, 1e-2f);
        // The lens blends with the same weight as the position: halfway between 40 and 80 degrees
        // is 60.
        EXPECT_NEAR(camera->_fieldOfView, 60, 1e-3f);
        Frames(20);  // 0.8 s
        EXPECT_FALSE(brain->isBlending());
        EXPECT_EQ(Seen(), Vec3(8, 0, 0));
        EXPECT_EQ(camera->_fieldOfView, 80);
        world().DestroyImmediate(from.gameObject());
        world().DestroyImmediate(to.gameObject());
        Frames(1);  // a frame with none: the next camera cuts in
    }
}

TEST_F(BrainTest, PairOverridesAndCutsAreChosenByName) {
    brain->_defaultBlend = {CameraBlendStyle::Linear, 2};
    brain->_customBlends = {{"", "Result", {CameraBlendStyle::Linear, 0.5f}},
                            {"Play", "Result", {CameraBlendStyle::Cut, 0}},
                            {"Result", "", {CameraBlendStyle::EaseInOut, 3}}};
    VirtualCamera& play = Fixed("Play", {0, 0, 0});
    VirtualCamera& other = Fixed("Other", {1, 0, 0}, 1);
    VirtualCamera& result = Fixed("Result", {5, 0, 0}, 1);
    // BlendBetween is a plain lookup and needs no frame to have run. No row fits Play to Other, so
    // that pair gets the default time of 2.
    EXPECT_EQ(brain->BlendBetween(&other, &result).time, 0.5f);
    EXPECT_EQ(brain->BlendBetween(&result, &play).time, 3);
    EXPECT_EQ(brain->BlendBetween(&play, &other).time, 2);
    Frames(1);
    result._priority = 20;
    // The Cut row must win although the row listed before it also ends at Result, so naming both
    // cameras counts for more than list order.
    Frames(1);
    EXPECT_FALSE(brain->isBlending());  // a cut: the result is there at once
    EXPECT_EQ(Seen(), Vec3(5, 0, 0));
    result._priority = 1;
    Frames(1);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->definition.style, CameraBlendStyle::EaseInOut);
}

TEST_F(BrainTest, SwitchingMidBlendStartsFromTheViewOfTheMoment) {
    brain->_defaultBlend = {CameraBlendStyle::Linear, 1};
    Fixed("A", {0, 0, 0});
    Frames(2);
    VirtualCamera& b = Fixed("B", {10, 0, 0}, 11);
    Frames(1 + 25);  // halfway: at x = 5
    EXPECT_NEAR(Seen().x, 5, 1e-3f);
    // Priority 0 is below A's 10. Leaving from B's own place would make the view jump to x = 10;
    // it has to leave from 5 and be at 2.5 halfway back to 0.
    b._priority = 0;  // back to A, from where the view stands
    Frames(1);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_NEAR(Seen().x, 5, 1e-3f);
    Frames(25);
    EXPECT_NEAR(Seen().x, 2.5f, 1e-3f);
}

TEST_F(BrainTest, LosingTheLiveCameraBlendsFromItsLastView) {
    brain->_defaultBlend = {CameraBlendStyle::Linear, 1};
    Fixed("Stays", {0, 0, 0}, 1);
    VirtualCamera& goes = Fixed("Goes", {6, 0, 0});
    Frames(2);
    EXPECT_EQ(Seen(), Vec3(6, 0, 0));
    // The reference goes is dangling after this. The blend's from handle reads null, yet the view
    // still leaves from x = 6, so it is at 3 halfway to Stays.
    world().DestroyImmediate(goes.gameObject());
    Frames(1 + 25);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->from.Get(), nullptr);
    EXPECT_NEAR(Seen().x, 3, 1e-3f);
}

TEST_F(BrainTest, UnscaledBrainsBlendWhileTimeStandsStill) {
    for (bool unscaled : {false, true}) {
        brain->_ignoreTimeScale = unscaled;
        brain->_defaultBlend = {CameraBlendStyle::Linear, 1};
        VirtualCamera& a = Fixed("A", {0, 0, 0});
        Frames(2);
        // The scale is set to zero after A is live, so the blend to B is the part that runs while
        // scaled time stands still.
        Time::SetTimeScale(0);
        VirtualCamera& b = Fixed("B", {4, 0, 0}, 11);
        Frames(1 + 25);
        ASSERT_TRUE(brain->isBlending());
        EXPECT_NEAR(brain->activeBlend()->progress(), unscaled ? 0.5f : 0, 1e-3f) << unscaled;
        // Restored before the clean-up so that the next pass starts at normal speed. If the ASSERT
        // above ends the test early, the fixture's destructor restores it.
        Time::SetTimeScale(1);
        world().DestroyImmediate(a.gameObject());
        world().DestroyImmediate(b.gameObject());
        // A frame with no camera lets the next pass's A cut in and not blend from the old view.
        Frames(1);
    }
}

}  // namespace
}  // namespace engine::testing
