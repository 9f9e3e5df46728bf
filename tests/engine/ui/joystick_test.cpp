/*
 * Steers a floating joystick with fingers and keys and checks its two axes along with where its
 * ring and knob are drawn. The fixture builds an invisible touch zone holding the ring, which
 * holds the knob, and connects them to the stick. The tests then send input through the event
 * system and compare canvas positions, so the reading and the picture are checked together. The
 * finger that pressed first owns the stick until it lifts or the stick is released in code, and
 * keys count while no finger holds it.
 */
#include <gtest/gtest.h>

#include "engine/ui/floating_joystick.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class JoystickTest : public UiTest {
protected:
    // The left half of the screen is the zone; the ring rests at (250, 250).
    JoystickTest() {
        Canvas& canvas = NewCanvas();
        World::BuildScope build(world());
        UiImage& zone = NewImage(canvas, "Zone", {{0, 0}, {960, 1080}});
        zone._color.a = 0;  // an invisible area that still catches fingers
        UiImage& ring = NewImage(zone, "Ring", {{150, 150}, {350, 350}});
        // With the pivot in the middle, the anchored position is the ring's centre, so (250, 250)
        // is the centre of the 150 to 350 square.
        ring.rectTransform()._pivot = Vec2{0.5f};
        ring.rectTransform()._anchoredPosition = {250, 250};
        UiImage& knob = NewImage(ring, "Knob", {{0, 0}, {80, 80}});
        knob.rectTransform()._pivot = Vec2{0.5f};
        stick = &zone.gameObject().AddComponent<FloatingJoystick>();
        stick->_background = &ring.rectTransform();
        stick->_handle = &knob.rectTransform();
        // A finger this far from the ring's centre reads 1; 50 units away reads 0.5.
        stick->_radius = 100;
        // The locals of the same names are references to the images and hide the members, so
        // this-> is needed to reach the pointers.
        this->ring = &ring.rectTransform();
        this->knob = &knob.rectTransform();
    }
    // Measured on the canvas, so ring and knob can be compared with finger positions although they
    // sit at different depths.
    Vec2 RingCentre() const { return ring->CanvasBounds().center(); }
    Vec2 KnobCentre() const { return knob->CanvasBounds().center(); }

    FloatingJoystick* stick;
    RectTransform* ring;
    RectTransform* knob;
};

::testing::AssertionResult Near(Vec2 a, Vec2 b) {
    // The tolerance leaves room for the rounded 0.70711 in the tables, even after it is multiplied
    // by the radius of 100.
    if (glm::length(a - b) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

TEST_F(JoystickTest, ItAppearsUnderTheFingerReadsTwoAxesAndRecentresOnRelease) {
    EXPECT_FALSE(ring->gameObject().activeSelf());  // hidden until touched
    Touch(1, {300, 400}, PointerPhase::Began);
    EXPECT_TRUE(ring->gameObject().activeSelf());
    EXPECT_TRUE(Near(RingCentre(), {300, 400}));
    EXPECT_TRUE(Near(stick->axes(), {0, 0}));

    struct Case {
        const char* name;
        Vec2 finger;
        Vec2 axes;
    };
    // The axes are the finger's offset from (300, 400) over 100, with the length held at 1. So
    // (270, 380) gives (-30, -20) / 100 = (-0.3, -0.2): past the dead zone the offset is used
    // whole. The finger stays down throughout, and the last case sets the value that the second
    // finger must not disturb.
    const Case cases[] = {
        {"half right", {350, 400}, {0.5f, 0}},
        {"past the rim up: held at 1", {300, 700}, {0, 1}},
        {"down left, beyond the rim", {0, 100}, {-0.70711f, -0.70711f}},
        {"inside the dead zone", {305, 400}, {0, 0}},
        {"a little left", {270, 380}, {-0.3f, -0.2f}},
    };
    for (const Case& c : cases) {
        Touch(1, c.finger, PointerPhase::Moved);
        EXPECT_TRUE(Near(stick->axes(), c.axes)) << c.name;
        // The knob follows the axes, not the finger: it stops 100 units out past the rim and sits
        // in the centre inside the dead zone.
        EXPECT_TRUE(Near(KnobCentre(), Vec2{300, 400} + c.axes * 100.0f)) << c.name;
        EXPECT_TRUE(Near(RingCentre(), {300, 400})) << c.name;  // the ring stays put
    }

    // A second finger in the zone doesn't take over.
    Touch(2, {700, 700}, PointerPhase::Began);
    Touch(2, {800, 700}, PointerPhase::Moved);
    EXPECT_TRUE(Near(stick->axes(), {-0.3f, -0.2f}));
    Touch(2, {800, 700}, PointerPhase::Ended);
    EXPECT_TRUE(stick->held());

    Touch(1, {270, 380}, PointerPhase::Ended);
    EXPECT_FALSE(stick->held());
    EXPECT_TRUE(Near(stick->axes(), {0, 0}));
    EXPECT_FALSE(ring->gameObject().activeSelf());
    EXPECT_TRUE(Near(RingCentre(), {250, 250}));  // back at rest
    EXPECT_TRUE(Near(knob->_anchoredPosition, {0, 0}));

    // Released in code (a scope opening): zero at once, and that finger steers no more.
    Touch(3, {500, 500}, PointerPhase::Began);
    Touch(3, {550, 500}, PointerPhase::Moved);
    stick->Release();
    EXPECT_TRUE(Near(stick->axes(), {0, 0}));
    // The finger is still down, but after Release its moves are ignored.
    Touch(3, {600, 500}, PointerPhase::Moved);
    EXPECT_TRUE(Near(stick->axes(), {0, 0}));
    Touch(3, {600, 500}, PointerPhase::Ended);
}

TEST_F(JoystickTest, WasdAndTheArrowsPushItAsAFingerWould) {
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        Vec2 axes;
    };
    const Case cases[] = {
        {"W", {"W"}, {0, 1}},
        {"left arrow", {"Left"}, {-1, 0}},
        {"W and D: a diagonal of length 1", {"W", "D"}, {0.70711f, 0.70711f}},
        {"A and D cancel", {"A", "D"}, {0, 0}},
        {"down arrow and S together count once", {"Down", "S"}, {0, -1}},
    };
    for (const Case& c : cases) {
        for (const char* k : c.keys) events().SetKey(k, true);
        // The axes answer as soon as the keys are set, before a frame has run, while the ring and
        // knob need the layout pass.
        EXPECT_TRUE(Near(stick->axes(), c.axes)) << c.name;
        Frames(1);  // the layout pass shows the stick
        // Keys that cancel out leave the ring hidden. Otherwise it shows at its resting place, as
        // no finger gives it another.
        EXPECT_EQ(ring->gameObject().activeSelf(), c.axes != Vec2{0}) << c.name;
        EXPECT_TRUE(Near(KnobCentre(), Vec2{250, 250} + c.axes * 100.0f)) << c.name;
        for (const char* k : c.keys) events().SetKey(k, false);
        EXPECT_TRUE(Near(stick->axes(), {0, 0})) << c.name;
    }
    // A finger wins over the keys while it is down.
    events().SetKey("W", true);
    Touch(1, {300, 400}, PointerPhase::Began);
    Touch(1, {350, 400}, PointerPhase::Moved);
    EXPECT_TRUE(Near(stick->axes(), {0.5f, 0}));
    Touch(1, {350, 400}, PointerPhase::Ended);
    // W has been held all along, so the stick goes back to it once the finger lifts.
    EXPECT_TRUE(Near(stick->axes(), {0, 1}));
}

}  // namespace
}  // namespace engine::testing
