/*
 * Feeds scripted touches and key presses into the UI event system and checks what they hit, who
 * hears of them and in what order. Small listener components attached to test images write one
 * line per event into a shared log, and the fixture hands that log over and empties it, so a
 * comparison covers what happened since the last one. Raycasts are checked directly by the name of
 * the object hit. The button test counts its signals instead and reads its state after each step.
 * Within a test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Shared by the listener components and the fixture. It outlives a single test, so the fixture's
// constructor clears it; otherwise lines left unread by one test would show up in the next.
std::vector<std::string> s_log;

// Makes one line of object name, event and pointer id, such as "A down 1". The expected logs
// compare whole strings, so a change of this format breaks them.
void Note(const Component& c, const char* what, const PointerEventData& e) {
    s_log.push_back(fmt::format("{} {} {}", c.gameObject().name(), what, e.pointerId));
}

// Hears taps on its object.
class Tapper final : public Component,
                     public PointerDownListener,
                     public PointerUpListener,
                     public PointerClickListener,
                     public PointerEnterListener,
                     public PointerExitListener {
public:
    // None of these handlers changes the event data; they record it, so what the tests see is the
    // event system's own routing.
    void OnPointerDown(PointerEventData& e) override { Note(*this, "down", e); }
    void OnPointerUp(PointerEventData& e) override { Note(*this, "up", e); }
    void OnPointerClick(PointerEventData& e) override { Note(*this, "click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note(*this, "enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note(*this, "exit", e); }
};

// Hears drags on its object.
class Dragger final : public Component,
                      public BeginDragListener,
                      public DragListener,
                      public EndDragListener {
public:
    // This type has no tap handlers, so a press on its object leaves no line in the log until the
    // press turns into a drag.
    void OnBeginDrag(PointerEventData& e) override { Note(*this, "begin-drag", e); }
    void OnDrag(PointerEventData& e) override { Note(*this, "drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note(*this, "end-drag", e); }
};

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() { s_log.clear(); }
    // Swaps an empty vector in while handing the old one out, so a second call straight after
    // returns nothing.
    std::vector<std::string> TakeLog() { return std::exchange(s_log, {}); }
    // Turns a miss into the word "nothing", which avoids reading the name of a null object and
    // gives a readable failure.
    std::string HitName(Vec2 p) {
        GameObject* g = events().Raycast(p);
        return g ? g->name() : "nothing";
    }
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, TheTopmostTargetIsHitBySortOrderThenDrawingOrderThroughGroups) {
    // The canvases are made in the order 0, 5, 2 on purpose for the check: if creation order
    // decided, "Hidden" on the last one would win over "Popup" at (1500, 500).
    Canvas& low = NewCanvas(0, "Low");
    Canvas& high = NewCanvas(5, "High");
    Canvas& middle = NewCanvas(2, "Middle");
    NewImage(low, "Back", {{0, 0}, {1920, 1080}});
    UiImage& under = NewImage(low, "Under", {{100, 100}, {500, 500}});
    // Its rectangle is relative to the parent, so on the canvas it covers (100, 100)-(200, 200).
    // That is why (150, 150) hits the child and (150, 250) the parent.
    NewImage(under, "UnderChild", {{0, 0}, {100, 100}});  // a child draws over its parent
    UiImage& over = NewImage(low, "Over", {{300, 300}, {700, 700}});  // later sibling, on top
    CanvasGroup& glass = over.gameObject().AddComponent<CanvasGroup>();
    // Over overlaps Under from (300, 300) to (500, 500). With blocking off, a touch at (400, 400)
    // falls through to Under, and so does one on OverLabel, since the group covers its children
    // too.
    glass._blocksRaycasts = false;
    UiImage& label = NewImage(over, "OverLabel", {{0, 0}, {50, 50}});  // under the same group
    UiImage& popup = NewImage(high, "Popup", {{1000, 0}, {1920, 1080}});
    NewImage(middle, "Hidden", {{1000, 0}, {1920, 1080}});

    struct Case {
        const char* name;
        Vec2 at;
        const char* hit;
    };
    // Prints the case's name on failure, since the same expectation runs for many points.
    auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(HitName(c.at), c.hit) << c.name;
    };
    check({{"bare back", {50, 900}, "Back"},
           {"first image", {150, 250}, "Under"},
           {"child over its parent", {150, 150}, "UnderChild"},
           {"a group that lets touches through", {400, 400}, "Under"},
           {"its child too", {310, 310}, "Under"},
           {"the higher canvas over the middle one", {1500, 500}, "Popup"}});

    // From here each change is kept for the checks that follow, so these steps can't be reordered
    // freely.
    glass._blocksRaycasts = true;
    check(
        {{"the group now blocks", {400, 400}, "Over"}, {"and its child", {310, 310}, "OverLabel"}});
    // Unlike the group's switch, this takes out one graphic alone: its parent Over still catches
    // the touch at the same point.
    label._raycastTarget = false;
    check({{"a graphic that is no target", {310, 310}, "Over"}});
    popup._raycastTarget = false;
    check({{"the middle canvas once the top lets through", {1500, 500}, "Hidden"}});
    middle.gameObject().SetActive(false);
    check({{"the bottom canvas under a switched off one", {1500, 500}, "Back"}});
    high._sortOrder = -1;
    // Popup has to be a target again here. Left off, it would let the touch through and Back would
    // be hit whatever the sort order. The middle canvas is still off, so the choice is between 0
    // and -1.
    popup._raycastTarget = true;
    check({{"a canvas moved below", {1500, 500}, "Back"}});
}

TEST_F(EventSystemTest, TwoFingersPressEnterLeaveAndClickEachOnTheirOwn) {
    Canvas& canvas = NewCanvas();
    NewImage(canvas, "A", {{0, 0}, {200, 200}}).gameObject().AddComponent<Tapper>();
    NewImage(canvas, "B", {{400, 0}, {600, 200}}).gameObject().AddComponent<Tapper>();

    const PointerInput both[] = {{1, {100, 100}, PointerPhase::Began},
                                 {2, {500, 100}, PointerPhase::Began}};
    // Both fingers arrive in one call. The log shows that finger 1 gets its enter and down before
    // finger 2 is dealt with.
    events().Process(both);
    EXPECT_EQ(TakeLog(), (Log{"A enter 1", "A down 1", "B enter 2", "B down 2"}));
    EXPECT_EQ(events().pointerCount(), 2);

    // Finger 1 slides off A onto nothing; finger 2 slides within B.
    const PointerInput moves[] = {{1, {300, 100}, PointerPhase::Moved},
                                  {2, {520, 120}, PointerPhase::Moved}};
    // Finger 1 moves 200 units, yet its press on A survives: nothing on A or above it listens for
    // drags, so no drag begins that would cancel the click.
    events().Process(moves);
    EXPECT_EQ(TakeLog(), (Log{"A exit 1"}));
    EXPECT_FALSE(events().IsPointerOverUi(1));
    EXPECT_TRUE(events().IsPointerOverUi(2));

    // Finger 1 comes back over A and lifts: a click, since it never left A's press.
    Touch(1, {150, 150}, PointerPhase::Moved);
    Touch(1, {150, 150}, PointerPhase::Ended);
    // The exit comes last, after the click, because a lifted finger no longer points at anything.
    EXPECT_EQ(TakeLog(), (Log{"A enter 1", "A up 1", "A click 1", "A exit 1"}));

    // Finger 2 lifts over A: B lets go without a click, and nothing on A is clicked.
    Touch(2, {100, 100}, PointerPhase::Ended);
    // The hover moves to A first, and then the up goes to B, where the press began, not to the
    // object under the finger. A click needs both to be the same object.
    EXPECT_EQ(TakeLog(), (Log{"B exit 2", "A enter 2", "B up 2", "A exit 2"}));
    EXPECT_EQ(events().pointerCount(), 0);

    // A cancelled touch lets go without a click.
    Touch(3, {100, 100}, PointerPhase::Began);
    // The finger is still over A, so an Ended here would have clicked. Canceled sends the up and
    // the exit and leaves out the click.
    Touch(3, {100, 100}, PointerPhase::Canceled);
    EXPECT_EQ(TakeLog(), (Log{"A enter 3", "A down 3", "A up 3", "A exit 3"}));
}

// The item hears taps and its parent hears drags, so a press starts on the child and the drag is
// passed up to the list.
TEST_F(EventSystemTest, ADragPastTheThresholdGoesToTheListAndCancelsTheItemsClick) {
    Canvas& canvas = NewCanvas();
    UiImage& list = NewImage(canvas, "List", {{0, 0}, {600, 1000}});
    list.gameObject().AddComponent<Dragger>();
    NewImage(list, "Item", {{0, 0}, {600, 200}}).gameObject().AddComponent<Tapper>();

    Touch(7, {100, 100}, PointerPhase::Began);
    Touch(7, {100, 105}, PointerPhase::Moved);  // under the threshold: still a tap
    EXPECT_EQ(TakeLog(), (Log{"Item enter 7", "Item down 7"}));
    Touch(7, {100, 140}, PointerPhase::Moved);
    // The list hears the drag begin before the item is let go. The item's up comes without a
    // click, then or later.
    EXPECT_EQ(TakeLog(), (Log{"List begin-drag 7", "Item up 7", "List drag 7"}));
    const PointerEventData* e = events().Pointer(7);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->dragging);
    // The delta counts from the previous position, 140 - 105 = 35, while the press position stays
    // where the finger first came down, 40 units away.
    EXPECT_EQ(e->delta, Vec2(0, 35));
    EXPECT_EQ(e->pressPosition, Vec2(100, 100));
    Touch(7, {100, 140}, PointerPhase::Stationary);  // no movement, no drag step
    // The lift is 10 units on from the last position, so a last drag step goes out before the end.
    // The item gets no second up, since it was let go when the drag began.
    Touch(7, {100, 150}, PointerPhase::Ended);
    EXPECT_EQ(TakeLog(), (Log{"List drag 7", "List end-drag 7", "Item exit 7"}));

    // Two fingers drag at once, each its own sequence.
    const PointerInput down[] = {{1, {100, 100}, PointerPhase::Began},
                                 {2, {300, 600}, PointerPhase::Began}};
    // Finger 1 goes to y = 200, the item's upper edge. That counts as outside, hence the "Item
    // exit 1" ahead of its drag.
    const PointerInput move[] = {{1, {100, 200}, PointerPhase::Moved},
                                 {2, {300, 500}, PointerPhase::Moved}};
    // The fingers lift in the opposite order and without moving, so the ends come as 2 then 1 with
    // no further drag steps. Finger 2 pressed the bare list, which hears no taps, so it logs drag
    // lines alone.
    const PointerInput up[] = {{2, {300, 500}, PointerPhase::Ended},
                               {1, {100, 200}, PointerPhase::Ended}};
    events().Process(down);
    events().Process(move);
    events().Process(up);
    EXPECT_EQ(TakeLog(), (Log{"Item enter 1", "Item down 1", "Item exit 1", "List begin-drag 1",
                              "Item up 1", "List drag 1", "List begin-drag 2", "List drag 2",
                              "List end-drag 2", "List end-drag 1"}));
}

TEST_F(EventSystemTest, PressesThisFrameAreToldApartAndAMissIsOfferedToThe3DPick) {
    Canvas& canvas = NewCanvas();
    NewImage(canvas, "Button", {{0, 0}, {200, 200}});
    std::vector<Vec2> missed;
    events().pressMissedUi.Connect(
        [&](const PointerEventData& e) { missed.push_back(e.position); });

    // Starts a fresh frame, as the "this frame" answers depend on which frame a press came in.
    Frames(1);
    Touch(1, {900, 500}, PointerPhase::Began);
    EXPECT_TRUE(events().pressedThisFrame());
    EXPECT_FALSE(events().pressedOverUiThisFrame());
    EXPECT_EQ(missed, (std::vector<Vec2>{{900, 500}}));
    EXPECT_FALSE(events().IsAnyPointerOverUi());

    Frames(1);
    EXPECT_FALSE(events().pressedThisFrame());  // the finger is still down, but pressed before
    // Finger 1 is still down off the UI while finger 2 lands on the button. One pointer over the
    // UI is enough for the "any" query, and a press that hits adds nothing to the missed list.
    Touch(2, {100, 100}, PointerPhase::Began);
    EXPECT_TRUE(events().pressedThisFrame());
    EXPECT_TRUE(events().pressedOverUiThisFrame());
    EXPECT_TRUE(events().IsAnyPointerOverUi());
    EXPECT_EQ(missed.size(), 1u);
}

TEST_F(EventSystemTest, AButtonSinksWhileHeldClicksOnReleaseOverItAndAnswersToItsKey) {
    Canvas& canvas = NewCanvas();
    UiImage* body = nullptr;
    RectTransform* face = nullptr;
    Text* keyLabel = nullptr;
    Button* button = nullptr;
    {
        // The button's face, label and key are set inside the build scope, and the label is read
        // after it has closed.
        World::BuildScope build(world());
        body = &NewImage(canvas, "Jump", {{100, 100}, {300, 200}});
        face = &NewRect(*body, "Face", {{0, 12}, {200, 100}});
        keyLabel = &NewRect(*face, "Key", {{0, 0}, {200, 30}}).gameObject().AddComponent<Text>();
        button = &body->gameObject().AddComponent<Button>();
        button->_face = face;
        button->_keyLabel = keyLabel;
        button->_key = "Space";
    }
    int clicks = 0, presses = 0, releases = 0;
    button->onClick.Connect([&] { ++clicks; });
    button->onPress.Connect([&] { ++presses; });
    button->onRelease.Connect([&] { ++releases; });
    EXPECT_EQ(keyLabel->_text, "Space");  // it shows its key

    // The three counts are running totals since the start of the test, not changes per step. A
    // step that does nothing repeats the numbers of the one before.
    struct Step {
        const char* name;
        ButtonState state;
        // The face rests at 12 and sinks by 10 to 2 while pressed.
        float faceY;
        int clicks, presses, releases;
    };
    auto expect = [&](const Step& s) {
        EXPECT_EQ(button->state(), s.state) << s.name;
        EXPECT_FLOAT_EQ(face->_anchoredPosition.y, s.faceY) << s.name;
        EXPECT_EQ(clicks, s.clicks) << s.name;
        EXPECT_EQ(presses, s.presses) << s.name;
        EXPECT_EQ(releases, s.releases) << s.name;
    };
    expect({"at rest", ButtonState::Normal, 12, 0, 0, 0});
    Touch(1, {200, 150}, PointerPhase::Began);
    expect({"held: the face sinks", ButtonState::Pressed, 2, 0, 1, 0});
    EXPECT_EQ(body->tint(), button->_pressedTint);
    // x = 600 is outside the body, which spans 100 to 300. The look goes back to normal, but the
    // release count stays 0 because the finger hasn't lifted.
    Touch(1, {600, 150}, PointerPhase::Moved);
    expect({"slid off: up again, still held", ButtonState::Normal, 12, 0, 1, 0});
    Touch(1, {200, 150}, PointerPhase::Moved);
    expect({"back on", ButtonState::Pressed, 2, 0, 1, 0});
    Touch(1, {200, 150}, PointerPhase::Ended);
    expect({"released over it: a click", ButtonState::Normal, 12, 1, 1, 1});
    Touch(1, {200, 150}, PointerPhase::Began);
    // The finger is lifted away from the button without a Moved first. The release still reaches
    // the button, taking that count to 2, while clicks stay at 1.
    Touch(1, {600, 150}, PointerPhase::Ended);
    expect({"released elsewhere: no click", ButtonState::Normal, 12, 1, 2, 2});

    // The key goes through the same press and release counts as a finger, so presses go from 2 to
    // 3 here.
    events().SetKey("Space", true);
    expect({"its key held, as a finger", ButtonState::Pressed, 2, 1, 3, 2});
    events().SetKey("Return", true);
    events().SetKey("Return", false);
    expect({"another key changes nothing", ButtonState::Pressed, 2, 1, 3, 2});
    events().SetKey("Space", false);
    expect({"its key let go: a click", ButtonState::Normal, 12, 2, 3, 3});

    // The group sits on the canvas object, so the button is disabled from above and not by a
    // setting of its own. A frame is run before the state is read.
    canvas.gameObject().AddComponent<CanvasGroup>()._interactable = false;
    Frames(1);
    expect({"a group above switched off", ButtonState::Disabled, 12, 2, 3, 3});
    EXPECT_EQ(body->tint(), button->_disabledTint);
    // A full tap and a full key press follow; the totals must stay at 2, 3 and 3.
    Touch(1, {200, 150}, PointerPhase::Began);
    Touch(1, {200, 150}, PointerPhase::Ended);
    events().SetKey("Space", true);
    events().SetKey("Space", false);
    expect({"disabled: neither finger nor key works it", ButtonState::Disabled, 12, 2, 3, 3});
}

}  // namespace
}  // namespace engine::testing
