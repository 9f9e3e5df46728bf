/*
 * Exercises the UI components by calling their handlers and raising button clicks directly,
 * without going through pointer input. Effects that take time are checked after running frames,
 * while those that must be immediate are checked with no frame in between. Objects that a
 * component looks for, such as its button or the popup root, are built before the component needs
 * them.
 */
#include <gtest/gtest.h>

#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "framework/popups/popup.h"
#include "framework/ui/ui_button_base.h"
#include "framework/ui/ui_widgets.h"
#include "support/engine_fixture.h"

using namespace DIderazodu;
using namespace engine;
using engine::testing::EngineTest;

using UiWidgets = EngineTest;

TEST_F(UiWidgets, APressShrinksAndADragOffReleasesInRealTime) {
    Time::SetTimeScale(0);
    GameObject& g = Build("pad").With<Canvas>();
    auto& press = g.AddComponent<UIGraphicScale>();
    PointerEventData e;
    auto scale = [&] { return g.transform().localScale().x; };
    // The order of the rows matters, since one component goes through them: leaving while held
    // releases, coming back while still held shrinks again, and letting go releases for good.
    const struct {
        void (UIGraphicScale::*step)(PointerEventData&);
        float expected;
    } steps[] = {{&UIGraphicScale::OnPointerDown, 0.9f},
                 {&UIGraphicScale::OnPointerExit, 1.0f},
                 {&UIGraphicScale::OnPointerEnter, 0.9f},
                 {&UIGraphicScale::OnPointerUp, 1.0f}};
    Frames(1);
    for (const auto& s : steps) {
        (press.*s.step)(e);
        Frames(8);  // 0.13 s: more than the 0.1 s a change takes
        EXPECT_NEAR(scale(), s.expected, 1e-3f);
    }
    press.OnPointerDown(e);
    // Three frames are 0.05 s, half of the change, so the disable catches the scale on its way.
    Frames(3);
    press.SetEnabled(false);
    EXPECT_NEAR(scale(), 1.0f, 1e-3f);  // a disabled press snaps back
}

TEST_F(UiWidgets, TheSafeAreaSetsTheAnchorsAndKeepsTheLastGoodOnes) {
    GameObject& g = Build("safe").With<Canvas>();
    auto& safe = g.AddComponent<UISafeArea>();
    RectTransform& rt = RectTransform::Of(g);
    // The rectangle is read as two corners: 40 / 800 = 0.05 for the lower anchor and 760 / 800 =
    // 0.95 for the upper one.
    safe.ApplySafeArea(Rect{{0, 40}, {400, 760}}, {400, 800});
    EXPECT_NEAR(rt._anchorMin.y, 0.05f, 1e-5f);
    EXPECT_NEAR(rt._anchorMax.y, 0.95f, 1e-5f);
    EXPECT_NEAR(rt._anchorMax.x, 1.0f, 1e-5f);
    safe.ApplySafeArea(Rect{{0, 40}, {400, 760}}, {0, 0});  // no screen: nothing changes
    EXPECT_NEAR(rt._anchorMin.y, 0.05f, 1e-5f);
    // With y left out, the vertical anchors go to the full 0 to 1 instead of staying at their last
    // values.
    safe._conformY = false;
    safe.ApplySafeArea(Rect{{0, 40}, {400, 760}}, {400, 800});
    EXPECT_NEAR(rt._anchorMin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(rt._anchorMax.y, 1.0f, 1e-5f);
}

TEST_F(UiWidgets, AButtonBaseRoutesClicksAndAPopupButtonOpensACopyEachTime) {
    Build("Canvas").With<Canvas>().With<PopupRootSetter>();
    Template popup{"Card", [](GameObject& root) {
                       root.AddComponent<CanvasGroup>();
                       root.AddComponent<Popup>();
                   }};
    GameObject& b = Build("open").With<Canvas>();
    b.AddComponent<Button>();
    auto& opener = b.AddComponent<UIButtonOpenPopup>();
    // The opener gets the address of a local template, which has to stay alive through both
    // clicks, as a copy is made from it each time.
    opener._popup = &popup;
    int spawned = 0;
    opener.eventSpawnPopup.Connect([&](Popup&) { ++spawned; });
    opener.Button().onClick.Raise();
    opener.Button().onClick.Raise();
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(PopupManager::stack().size(), 2u);

    GameObject& bare = world().CreateObject("no button");
    // The capture has to exist before the component is added, because the missing button is logged
    // during that call.
    LogCapture capture;
    bare.AddComponent<UIButtonOpenURL>();  // nothing to bind: logged, not a crash
    EXPECT_TRUE(capture.Contains("holds no UI button"));
}

TEST_F(UiWidgets, ASceneButtonLoadsItsSceneBehindTheLoader) {
    engine.scenes().Register("first", [](Scene&) {});
    engine.scenes().Register("second", [](Scene&) {});
    engine.scenes().LoadSceneNow(0);
    GameObject& b = Build("go").With<Canvas>();
    // Keeps the button object, and the component that asked for the load, alive when the first
    // scene goes.
    world().DontDestroyOnLoad(b);
    b.AddComponent<Button>();
    auto& load = b.AddComponent<UIButtonLoadScene>();
    // Scenes count from 0 in the order of registration, so 1 is "second".
    load._sceneIndex = 1;
    LogCapture capture;  // without the loader's factory asset it warns and still loads
    load.Button().onClick.Raise();
    RunSeconds(1);
    EXPECT_EQ(world().activeScene().name(), "second");
}
