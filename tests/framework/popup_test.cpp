/*
 * Drives popups through their life in a test engine: opening, closing by code or by the Escape
 * key, locking, and reopening after a close that only deactivates. Make builds a popup template
 * with chosen durations, and PopupManager creates popups from it and keeps the open ones on a
 * stack. Time advances at 60 frames a second, so the frame counts stand for stretches of an
 * animation.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "framework/popups/popup.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using namespace engine;
using engine::testing::EngineTest;

namespace {

class Popups : public EngineTest {
protected:
    // The canvas with its root setter is built before any test body creates a popup.
    Popups() { Build("Canvas").With<Canvas>().With<PopupRootSetter>(); }
    static Template Make(float open, float close, bool deactivate = false) {
        // The durations are captured by value because the template runs this function after Make
        // has returned.
        return Template{"Popup", [open, close, deactivate](GameObject& root) {
                            root.AddComponent<CanvasGroup>();
                            Popup& p = root.AddComponent<Popup>();
                            p._openDuration = open;
                            p._closeDuration = close;
                            p._deactiveOnClosed = deactivate;
                            p._animations.push_back(std::make_unique<PopupAnimationScale>());
                        }};
    }
    // Press and release fall in separate frames, so each call counts as one new key press.
    void Back() {
        Input::Current().PushKey(Key::Escape, true);
        Frames(1);
        Input::Current().PushKey(Key::Escape, false);
        Frames(1);
    }
};

}  // namespace

TEST_F(Popups, OneBackPressClosesOnlyTheTopAndNothingWhileOpening) {
    const Template t = Make(0.2f, 0.2f);
    Ref<Popup> lower = PopupManager::Create(t);
    // 20 frames are a third of a second, enough for the 0.2 s opening to finish.
    Frames(20);
    Ref<Popup> upper = PopupManager::Create(t);
    Back();  // still opening: ignored
    EXPECT_TRUE(upper);
    Frames(20);
    Back();
    Frames(20);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
    // The lower popup must be usable again once the one above has gone, since the next back press
    // is meant for it.
    EXPECT_TRUE(lower->isEnabled());
    Back();
    Frames(20);
    EXPECT_FALSE(lower);
}

TEST_F(Popups, CloseRunsAtItsOwnSpeedAndADeactivatedPopupOpensAgain) {
    const Template t = Make(0.2f, 0.4f, true);
    Popup* p = PopupManager::Create(t);
    int closed = 0, opened = 0;
    p->onCloseEnd.Connect([&] { ++closed; });
    p->onOpenEnd.Connect([&] { ++opened; });
    Frames(15);
    EXPECT_EQ(opened, 1);
    p->Close();
    // At the opening's 0.2 s the close would be over after 12 frames. At 0.4 s it takes 24, so the
    // popup is still active after 18 and gone after 27.
    Frames(18);  // 0.3 s of a 0.4 s close
    EXPECT_TRUE(p->gameObject().activeSelf());
    Frames(9);
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PopupManager::stack().empty());
    // The popup was deactivated and not destroyed, so the plain pointer still holds. Activating
    // the object is enough to play the opening again and put it back on the stack.
    p->gameObject().SetActive(true);
    Frames(15);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(PopupManager::stack().size(), 1u);
}

TEST_F(Popups, ALockedPopupClosesOnlyWhenForced) {
    Popup* p = PopupManager::Create(Make(0.1f, 0.1f));
    Ref<Popup> ref = p;
    p->SetLocked(true);
    Frames(10);
    // A lock holds against both ways of closing. Ten frames would be more than the 0.1 s close
    // needs, so a popup still there has ignored them.
    p->Close();
    Back();
    Frames(10);
    EXPECT_TRUE(ref);
    p->CloseForced();
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(Popups, AnimationRangesPlaceTweensInTheOpening) {
    Template t{"Ranged", [](GameObject& root) {
                   root.AddComponent<CanvasGroup>();
                   Popup& p = root.AddComponent<Popup>();
                   p._openDuration = 0.2f;
                   auto scale = std::make_unique<PopupAnimationScale>();
                   // The range is a fraction of the whole opening: 0.5 to 1 of 0.2 s is 0.1 s to
                   // 0.2 s.
                   scale->_durationRange = {0.5f, 1};
                   scale->_ease = Ease::Linear;
                   p._animations.push_back(std::move(scale));
               }};
    Popup* p = PopupManager::Create(t);
    Frames(10);  // 0.15 s: halfway through its share from 0.1 s to 0.2 s
    // The tolerance is wide because one frame is a sixth of this tween's 0.1 s, so the scale moves
    // visibly between frames.
    EXPECT_NEAR(p->transform().localScale().x, 0.65f, 0.15f);
    Frames(6);
    EXPECT_NEAR(p->transform().localScale().x, 1.0f, 1e-3f);
    // Placing a tween late must not lengthen the opening beyond its set duration.
    EXPECT_NEAR(p->sequence().duration(), 0.2f, 1e-4f);
}
