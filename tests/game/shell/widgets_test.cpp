/*
 * Runs the shell's small UI components in the headless engine and checks what a player would see
 * or hear after a given time. The fixture adds two empty scenes and the toast assets; tests create
 * objects, call the widgets directly and advance frames. Toasts are reached through the static
 * Push, so they are found again by searching the world. The other widgets are held by reference
 * and checked through the image, sound or rotation they change.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/ui/ui_button_sfx.h"
#include "game/shell/ui/ui_healthbar.h"
#include "game/shell/ui/ui_look_at_camera.h"
#include "game/shell/ui/ui_notification_text.h"
#include "game/shell/ui/ui_platform_sprite.h"
#include "game/shell/ui/ui_pointer_events.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using namespace Game;

class WidgetsTest : public Game::testing::ShellTest {
protected:
    // Two scenes are needed so that a toast can be carried from one to the other.
    WidgetsTest() {
        engine.scenes().Register("one", [](engine::Scene&) {});
        engine.scenes().Register("two", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow(0);
        RegisterToast();
    }
    // Frames of 1/60 s: real time passes also while the game's time stands still.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    std::vector<UINotificationText*> Toasts() {
        // The argument includes inactive objects: a toast that has run out is deactivated, not
        // destroyed, and must still be found.
        return world().FindObjectsOfType<UINotificationText>(true);
    }
};

TEST_F(WidgetsTest, ASecondToastReplacesTheFirstAndRunsItsFullTimeFromThen) {
    UINotificationText::Push("Not enough coin");
    Seconds(0.2);
    UINotificationText::Push("Season is coming soon!");
    ASSERT_EQ(Toasts().size(), 1u);
    UINotificationText* toast = Toasts().front();
    EXPECT_EQ(toast->_txtMain->_text, "Season is coming soon!");

    Seconds(0.5);  // risen and fully shown
    const auto& panel = engine::RectTransform::Of(toast->transform().GetChild(0).gameObject());
    // The panel comes to rest three quarters of the way up the 1080 high root, at 810.
    EXPECT_NEAR(panel._anchoredPosition.y, 0.75f * 1080, 1);
    EXPECT_FLOAT_EQ(toast->gameObject().GetComponent<engine::CanvasGroup>()->_alpha, 1);
    EXPECT_NEAR(toast->transform().GetChild(0).localScale().x, 1, 1e-4);

    Seconds(1.2);  // 1.7 s after the second push
    // This is 1.9 s after the first push. A toast still counting from that one would be hidden by
    // now, as the check 1.9 s after the second push shows.
    EXPECT_TRUE(toast->gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(toast->gameObject().activeSelf());
}

TEST_F(WidgetsTest, TheToastPlaysAndHidesWhileTheGameIsPausedAndOutlivesItsScene) {
    // With game time stopped, the fade and the hiding can only be running on real time.
    engine::Time::SetTimeScale(0);
    UINotificationText::Push("No ads available at the moment, try again later!");
    UINotificationText* toast = Toasts().front();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(toast->gameObject().GetComponent<engine::CanvasGroup>()->_alpha, 1);
    engine.scenes().LoadSceneNow(1);
    Frames(1);
    // The scene change must neither destroy the toast nor leave a second one.
    ASSERT_EQ(Toasts().size(), 1u);
    Seconds(1.5);
    EXPECT_FALSE(Toasts().front()->gameObject().activeSelf());

    UINotificationText::Push("again");  // the same toast comes back
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_TRUE(Toasts().front()->gameObject().activeSelf());
}

TEST_F(WidgetsTest, AHealthBarFillsAtOnceAndEasesDownInATenthOfASecond) {
    engine::GameObject& bar = world().CreateObject("bar");
    auto& health = bar.AddComponent<UIHealthbar>();
    health.fill = &bar.AddComponent<engine::UiImage>();
    // Starts low so that the jump to full is visible; InitHealthBar does it without waiting for a
    // frame.
    health.fill->_fillAmount = 0.2f;
    health.InitHealthBar(4);
    EXPECT_FLOAT_EQ(health.fill->_fillAmount, 1);
    EXPECT_FLOAT_EQ(health.fullHp, 4);
    health.UpdateHealthBar(1);
    Seconds(0.05);
    // The target is 1 / 4 = 0.25. After 0.05 s the bar is still on its way there, and after 0.15 s
    // it has arrived.
    EXPECT_GT(health.fill->_fillAmount, 0.25f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(health.fill->_fillAmount, 0.25f);
    health.UpdateHealthBar(0);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(health.fill->_fillAmount, 0);

    health.InitHealthBar(0);  // no maximum: an empty bar, never a division by zero
    health.UpdateHealthBar(3);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(health.fill->_fillAmount, 0);
}

TEST_F(WidgetsTest, PointerWidgetsPassTouchesOnAndIgnoreThemWithNoListener) {
    engine::GameObject& pad = world().CreateObject("pad");
    auto& click = pad.AddComponent<UIPointerClick>();
    auto& drag = pad.AddComponent<UIPointerDrag>();
    engine::PointerEventData e;
    click.OnPointerDown(e);  // nobody listens yet
    drag.OnDrag(e);

    int downs = 0, ups = 0;
    engine::Vec2 moved{0};
    click.eventDown.Connect([&] { ++downs; });
    click.eventUp.Connect([&] { ++ups; });
    drag.eventDrag.Connect([&](engine::PointerEventData& d) { moved += d.delta; });
    click.OnPointerDown(e);
    click.OnPointerUp(e);
    e.delta = {3, 4};
    drag.OnDrag(e);
    drag.OnDrag(e);
    // One, not two: the press made before anyone was connected is not delivered later.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // Two drags of (3, 4) add up to (6, 8), so each call passes on its own delta.
    EXPECT_EQ(moved, engine::Vec2(6, 8));
}

TEST_F(WidgetsTest, AButtonClicksOnThePressWithItsOwnSoundOrTheSharedOne) {
    auto clip = [](const char* name) {
        // 800 samples at 8000 per second last 0.1 s, so the 0.2 s wait between the presses lets
        // the first sound finish before the second is listed.
        return engine::AudioClip::FromPcm16(name, 1, 8000, std::vector<int16_t>(800));
    };
    // The fills hold the local clip by reference, so these assets can only be built while this
    // test is running.
    Register<DIderazodu::AudioConfig>("Audio/Click", [&](auto& c) { c._clip = clip("click"); });
    Register<DIderazodu::AudioConfig>("Audio/Bell", [&](auto& c) { c._clip = clip("bell"); });
    Register<FactoryAudio>(FactoryAudio::ResourcePath(), [this](FactoryAudio& f) {
        f._sfxUIButtonClick = Load<DIderazodu::AudioConfig>("Audio/Click");
    });
    auto playing = [this] {
        std::vector<std::string> names;
        for (auto* s : world().FindObjectsOfType<DIderazodu::AudioScript>(true))
            if (!s->isFree()) names.push_back(s->config()->clip()->name());
        return names;
    };
    engine::GameObject& o = world().CreateObject("Button");
    auto& sfx = o.AddComponent<UIButtonSfx>();
    engine::PointerEventData e;
    sfx.OnPointerDown(e);
    EXPECT_EQ(playing(), (std::vector<std::string>{"click"}));
    Seconds(0.2);
    // The button's own sound replaces the shared one; the two are not played together.
    sfx._sfxOverride = Load<DIderazodu::AudioConfig>("Audio/Bell");
    sfx.OnPointerDown(e);
    EXPECT_EQ(playing(), (std::vector<std::string>{"bell"}));
}

TEST_F(WidgetsTest, AWorldLabelFacesAlongTheCamerasLineOfSight) {
    engine::GameObject& eye = world().CreateObject("Camera");
    // The label is given no camera, so it has to find this one itself.
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({10, 0, 0});
    engine::GameObject& label = world().CreateObject("Label");
    label.AddComponent<UILookAtCamera>();
    Frames(2);
    const engine::Vec3 forward = label.transform().rotation() * engine::Vec3(0, 0, 1);
    // The label is at the origin and the camera at x = 10, so the direction from camera to label
    // is -x. With the camera at z = -4 it becomes +z.
    EXPECT_NEAR(forward.x, -1, 1e-4);  // away from the camera
    eye.transform().SetPosition({0, 0, -4});
    Frames(1);
    EXPECT_NEAR((label.transform().rotation() * engine::Vec3(0, 0, 1)).z, 1, 1e-4);
}

TEST_F(WidgetsTest, PlatformPicturesTakeThePhonesSprite) {
    engine::GameObject& o = world().CreateObject("Picture");
    auto& image = o.AddComponent<engine::UiImage>();
    auto& byPlatform = o.AddComponent<UIConfigByPlatform>();
    byPlatform.image = &image;
    byPlatform._sprite.resize(2);
    // The sizes serve only to tell the two sprites apart: 12 means that the first slot was taken.
    byPlatform._sprite[0].size = {12, 12};
    byPlatform._sprite[1].size = {99, 99};
    Frames(1);
    EXPECT_EQ(image._sprite.size, engine::Vec2(12, 12));
}

TEST_F(WidgetsTest, APushWithNoToastTemplateWarnsAndShowsNothing) {
    // The catalogue here has the prefab asset but not its toast.
    Register<FactoryPrefab>(FactoryPrefab::ResourcePath(), [](FactoryPrefab&) {});
    // Capturing has to start before the push, or the warning would be missed.
    engine::LogCapture log;
    UINotificationText::Push("hello");
    EXPECT_TRUE(log.Contains("No toast template"));
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
