/*
 * Feeds events to the input module and runs engine frames to see what a game would read. A push
 * takes effect when a frame runs, so the tests push, call Frames and then read. Presses, releases,
 * touch phases and mouse movement are reported for a single frame, which makes the exact number of
 * frames between a push and a check part of each test. ReleaseAll follows the same pattern: its
 * effects are read after the next frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace engine::testing {
namespace {

class InputQueue : public EngineTest {
protected:
    Input& input = engine.Module<Input>();
};

TEST_F(InputQueue, TouchGoesThroughItsPhasesFrameByFrame) {
    input.PushTouch(3, PointerAction::Down, Vec2(100, 200));
    Frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 200));
    EXPECT_TRUE(input.pressedThisFrame());
    // A finger also counts as mouse button 0, so code written for the mouse sees the touch.
    EXPECT_TRUE(input.GetMouseButtonDown(0));

    Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.pressedThisFrame());

    // Two moves in one frame give one Moved phase. The delta is measured from the last frame's
    // position, not from the previous event: (130, 215) less (100, 200) is (30, 15).
    input.PushTouch(3, PointerAction::Move, Vec2(110, 205));
    input.PushTouch(3, PointerAction::Move, Vec2(130, 215));
    Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(30, 15));
    EXPECT_EQ(input.GetTouch(0).startPosition, Vec2(100, 200));

    input.PushTouch(3, PointerAction::Up, Vec2(130, 215));
    Frames(1);
    // A finished touch stays listed for one frame so that its Ended phase can be read; the next
    // frame drops it.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.releasedThisFrame());
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputQueue, QuickTapIsSeenToBeginThenToEnd) {
    // Down and up between two frames: the game still sees the press, then the release.
    input.PushTouch(1, PointerAction::Down, Vec2(50, 50));
    // A touch has one phase a frame, so this Up waits for the next frame, while the Down of finger
    // 2, queued after it, is still applied in the first.
    input.PushTouch(1, PointerAction::Up, Vec2(52, 50));
    input.PushTouch(2, PointerAction::Down, Vec2(900, 500));  // another finger is not held up
    Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(52, 50));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(InputQueue, FocusLossCancelsTouchesAndReleasesKeys) {
    input.PushTouch(0, PointerAction::Down, Vec2(10, 10));
    input.PushKey(Key::D, true);
    // The second frame takes the touch and the key past their first-frame state, so both are
    // plainly held when ReleaseAll comes.
    Frames(2);
    EXPECT_TRUE(input.GetKey(Key::D));
    input.ReleaseAll();
    Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_TRUE(input.GetKeyUp(Key::D));
    EXPECT_FALSE(input.releasedThisFrame()) << "a cancel is not a release";
}

TEST_F(InputQueue, KeysDriveNamedAxesAndTheBackKey) {
    input.PushKey(Key::Right, true);
    input.PushKey(Key::W, true);
    Frames(1);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
    EXPECT_TRUE(input.GetKeyDown(Key::Right));
    Frames(1);  // the first frame has no time in it
    const float early = input.GetAxis("Horizontal");
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1) << "the axis eases in";
    // The comparison after this is exact, so the eased value must settle on 1 and not merely come
    // near it.
    RunSeconds(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1);
    EXPECT_FALSE(input.GetKeyDown(Key::Right));

    // Reversing snaps through zero.
    input.PushKey(Key::Right, false);
    input.PushKey(Key::A, true);
    Frames(1);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
    // The eased value was 1 just before; easing down from there for one frame would leave it above
    // zero, so a negative value shows the snap.
    EXPECT_LT(input.GetAxis("Horizontal"), 0);

    // As with a quick tap, the press shows in the first frame and the release is applied in the
    // second.
    input.PushKey(Key::Escape, true);
    input.PushKey(Key::Escape, false);
    Frames(1);
    EXPECT_TRUE(input.backPressed());
    Frames(1);
    EXPECT_FALSE(input.backPressed());
    EXPECT_FALSE(input.GetKey(Key::Escape));
    // An unknown axis name throws instead of reading as 0, so a misspelt name cannot pass for an
    // idle axis.
    EXPECT_THROW(input.GetAxis("Jump"), std::invalid_argument);

    EXPECT_EQ(KeyName(Key::Space), "Space");
    EXPECT_EQ(KeyFromName("W"), Key::W);
    EXPECT_FALSE(KeyFromName("Nope"));
}

TEST_F(InputQueue, MouseMovementGivesMouseAxes) {
    // Gives the next move a known starting point. The move from (100, 100) to (130, 90) is 30 and
    // -10, and the axes read a tenth of that: 3 and -1.
    input.Push(MouseMoveEvent{Vec2(100, 100)});
    Frames(1);
    input.Push(MouseMoveEvent{Vec2(130, 90)});
    Frames(1);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -1);
    EXPECT_EQ(input.mousePosition(), Vec2(130, 90));
    // No move arrives in this frame, so the axis falls back to 0 while the position stays where it
    // was.
    Frames(1);
    EXPECT_EQ(input.GetAxis("Mouse X"), 0);
}

TEST_F(InputQueue, TheMouseOtherButtonsAndItsWheel) {
    input.Push(MouseButtonEvent{1, true});
    input.Push(MouseButtonEvent{1, false});  // let go in the same frame: seen the next
    // Wheel events within a frame add up: 2 and -0.5 make 1.5 notches, which are then scaled by
    // kWheelPerNotch.
    input.Push(MouseWheelEvent{2});
    input.Push(MouseWheelEvent{-0.5f});
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(0)) << "the right button is no finger";
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 1.5f * Input::kWheelPerNotch);
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);

    input.Push(MouseButtonEvent{2, true});
    Frames(1);
    input.ReleaseAll();  // focus lost while held
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(2));
    EXPECT_FALSE(input.GetMouseButton(2));
    // A button that was never pushed reads as not held.
    EXPECT_FALSE(input.GetMouseButton(7));
}

}  // namespace
}  // namespace engine::testing
