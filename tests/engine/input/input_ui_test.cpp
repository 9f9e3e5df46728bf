// The input layer's frame pass hands its touches and keys to the UI: a tap injected into the
// queue clicks a button within the frame it is applied, before that frame's updates run.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace engine::testing {
namespace {

// Notes in its Update whether the button had already clicked in this frame.
class ClickWatcher final : public Component {
public:
    const int* clicks = nullptr;
    int clicksSeenInUpdate = 0;
    void Update() override { clicksSeenInUpdate = *clicks; }
};

class InputToUi : public EngineTest {
protected:
    void SetUp() override {
        ui.SetScreen({1920, 1080});
        Canvas& canvas = world().CreateObject("Canvas").AddComponent<Canvas>();
        GameObject& o = world().CreateObject("Button", &canvas.transform());
        RectTransform& r = RectTransform::Of(o);
        r.SetAnchors(Vec2{0}, Vec2{0});
        r._pivot = Vec2{0};
        r._anchoredPosition = {100, 100};
        r._sizeDelta = {300, 150};
        o.AddComponent<UiImage>();
        button = &o.AddComponent<Button>();
        button->_key = "Space";
        button->onPress.Connect([this] { ++presses; });
        button->onClick.Connect([this] { ++clicks; });
        watcher = &world().CreateObject("Watcher").AddComponent<ClickWatcher>();
        watcher->clicks = &clicks;
        Frames(1);
    }

    Input& input = engine.Module<Input>();
    UiSystem& ui = engine.Module<UiSystem>();
    Button* button = nullptr;
    ClickWatcher* watcher = nullptr;
    int presses = 0, clicks = 0;
};

TEST_F(InputToUi, InjectedTapClicksTheButtonInTheFrameItIsApplied) {
    input.PushTouch(1, PointerAction::Down, Vec2(250, 170));
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    EXPECT_EQ(clicks, 0);

    input.PushTouch(1, PointerAction::Up, Vec2(255, 172));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->clicksSeenInUpdate, 1) << "the click lands before the frame's updates";
    EXPECT_EQ(button->state(), ButtonState::Normal);

    // A tap beside it clicks nothing.
    input.PushTouch(2, PointerAction::Down, Vec2(600, 170));
    Frames(1);
    input.PushTouch(2, PointerAction::Up, Vec2(600, 170));
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputToUi, ItsKeyWorksTheButtonAsAFingerWould) {
    input.PushKey(Key::Space, true);
    Frames(1);
    EXPECT_EQ(button->state(), ButtonState::Pressed);
    EXPECT_TRUE(ui.events().IsKeyHeld("Space"));
    input.PushKey(Key::Space, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->clicksSeenInUpdate, 1);
    EXPECT_FALSE(ui.events().IsKeyHeld("Space"));
}

TEST_F(InputToUi, WorldCanvasTakesTouchesThroughTheCameraRay) {
    GameObject& cam = world().CreateObject("Camera");
    cam.transform().SetPosition(Vec3(0, 0, -5));
    cam.AddComponent<Camera>();
    int boardClicks = 0;
    {
        World::BuildScope build(world());
        // A 2 m board, a hundredth of a metre a unit, turned a little: the ray meets it aslant.
        GameObject& board = world().CreateObject("Board");
        board.AddComponent<Canvas>()._renderMode = RenderMode::WorldSpace;
        board.transform().SetLocalScale(Vec3(0.01f));
        board.transform().SetEulerAngles(Vec3(0, 30, 0));
        RectTransform::Of(board)._sizeDelta = {200, 200};
        board.AddComponent<UiImage>();
        board.AddComponent<Button>().onClick.Connect([&] { ++boardClicks; });
    }
    Frames(1);
    const auto tap = [&](Vec2 at) {
        input.PushTouch(5, PointerAction::Down, at);
        Frames(1);
        input.PushTouch(5, PointerAction::Up, at);
        Frames(1);
    };
    tap({960, 540});  // the board's centre, straight ahead
    EXPECT_EQ(boardClicks, 1);
    tap({1700, 540});  // well beside it
    EXPECT_EQ(boardClicks, 1);
    EXPECT_EQ(clicks, 0) << "the screen button is elsewhere";
}

}  // namespace
}  // namespace engine::testing
