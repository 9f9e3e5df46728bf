// Real pixels of the UI through the offscreen driver: text where it was measured, fills, masks,
// group alpha, outlines, world canvases, and the few draw calls that a screen of controls costs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

// A 640 x 360 window: a third of a pixel for each game-screen unit.
class UiPixels : public EngineTest {
protected:
    static constexpr IVec2 kSize{640, 360};
    static constexpr float kScale = 360.0f / 1080.0f;

    void SetUp() override {
        std::string error;
        window = OpenTestWindow(engine, kSize, error);
        if (!window) GTEST_SKIP() << "no GL context can be made: " << error;
        canvas = &world().CreateObject("Canvas").AddComponent<Canvas>();
    }
    void TearDown() override { window.reset(); }

    UiSystem& ui() { return engine.Module<UiSystem>(); }

    RectTransform& NewRect(Component& parent, const char* name, Rect edges) {
        GameObject& g = world().CreateObject(name, &parent.transform());
        RectTransform& r = RectTransform::Of(g);
        r.SetAnchors(Vec2{0}, Vec2{0});
        r._pivot = Vec2{0};
        r._anchoredPosition = edges.min;
        r._sizeDelta = edges.size();
        return r;
    }
    UiImage& NewImage(Component& parent, const char* name, Rect edges, Color color) {
        UiImage& i = NewRect(parent, name, edges).gameObject().AddComponent<UiImage>();
        i._color = color;
        return i;
    }

    engine::Image Shot() {
        Frames(1);
        auto image = engine.Module<Renderer>().Capture();
        if (!image) ADD_FAILURE() << "nothing was captured";
        return image ? *image : engine::Image(kSize.x, kSize.y);
    }
    // A pixel by game-screen point (origin bottom left).
    static glm::u8vec4 At(const engine::Image& img, Vec2 screen) {
        const int x = static_cast<int>(screen.x * kScale);
        const int y = kSize.y - 1 - static_cast<int>(screen.y * kScale);
        return img.At(x, y);
    }
    // Pixels of a row (y from the top) that pass a test.
    template <class F>
    static int CountRow(const engine::Image& img, int y, F&& f) {
        int n = 0;
        for (int x = 0; x < img.width; ++x) n += f(img.At(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<Window> window;
    Canvas* canvas = nullptr;
};

TEST_F(UiPixels, TextInkLiesWhereTheLayoutPlacedItsGlyphs) {
    if (!ui().fonts().defaultFont()) GTEST_SKIP() << ui().fonts().error();
    struct Case {
        const char* text;
        TextAlign align;
        Rect box;
    };
    const Case cases[] = {{"HELLO", TextAlign::Left, {{120, 600}, {1800, 900}}},
                          {"Mid", TextAlign::Center, {{0, 100}, {1920, 500}}},
                          {"Edge", TextAlign::Right, {{900, 200}, {1500, 420}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& t = NewRect(*canvas, "Label", c.box).gameObject().AddComponent<Text>();
        t._text = c.text;
        t._fontSize = 150;
        t._align = c.align;
        t._color = Color(1);
        const TextLayout layout = t.Layout();
        ASSERT_FALSE(layout.glyphs.empty());
        // The glyphs' planes in the box's space (pivot bottom left) are canvas units from it.
        Rect planes = layout.glyphs[0].plane;
        for (const PlacedGlyph& g : layout.glyphs)
            planes = {glm::min(planes.min, g.plane.min), glm::max(planes.max, g.plane.max)};
        planes = {planes.min + c.box.min, planes.max + c.box.min};
        // Each plane carries the field's margin round the ink.
        const float margin = kSdfSpread / FontLibrary::kBaseSize * t._fontSize;

        const engine::Image img = Shot();
        IVec2 lo{kSize}, hi{-1};
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y).g > 128) {
                    lo = glm::min(lo, IVec2{x, kSize.y - 1 - y});
                    hi = glm::max(hi, IVec2{x, kSize.y - 1 - y});
                }
        ASSERT_GE(hi.x, 0) << "no text was drawn";
        const Vec2 inkMin = Vec2(lo) / kScale, inkMax = Vec2(hi + 1) / kScale;
        const float px = 1.5f / kScale;  // a pixel and a half of tolerance, in canvas units
        EXPECT_GE(inkMin.x, planes.min.x + margin * 0.5f - px);
        EXPECT_LE(inkMax.x, planes.max.x - margin * 0.5f + px);
        EXPECT_GE(inkMin.y, planes.min.y + margin * 0.5f - px);
        EXPECT_LE(inkMax.y, planes.max.y - margin * 0.5f + px);
        // ... and fills the planes but for that margin and the letters' side bearings.
        EXPECT_GT(inkMax.x - inkMin.x, (planes.width() - 2 * margin) * 0.85f);
        EXPECT_GT(inkMax.y - inkMin.y, (planes.height() - 2 * margin) * 0.6f);
        world().DestroyImmediate(t.gameObject());
    }
}

TEST_F(UiPixels, OutlinedTextShowsItsOutlineRoundTheFill) {
    if (!ui().fonts().defaultFont()) GTEST_SKIP() << ui().fonts().error();
    Text& t = NewRect(*canvas, "Label", {{0, 0}, {1920, 1080}}).gameObject().AddComponent<Text>();
    t.SetText("I");  // not _text = "I": GCC 12 warns falsely (-Wrestrict) at -O3
    t._fontSize = 600;
    t._color = Color(1, 1, 1, 1);
    t._outlineWidth = 30;
    t._outlineColor = Color(1, 0, 0, 1);
    const engine::Image img = Shot();
    // Across the middle row: white inside, red on both sides of it, black beyond.
    const int row = kSize.y / 2;
    int firstRed = -1, firstWhite = -1, lastWhite = -1, lastRed = -1;
    for (int x = 0; x < img.width; ++x) {
        const glm::u8vec4 p = img.At(x, row);
        const bool red = p.r > 200 && p.g<60, white = p.r> 200 && p.g > 200;
        if (red && firstWhite < 0 && firstRed < 0) firstRed = x;
        if (white && firstWhite < 0) firstWhite = x;
        if (white) lastWhite = x;
        if (red && lastWhite >= 0) lastRed = x;
    }
    ASSERT_GE(firstWhite, 0) << "no fill";
    EXPECT_GE(firstRed, 0);
    EXPECT_LT(firstRed, firstWhite);
    EXPECT_GT(lastRed, lastWhite);
    // The outline is about its width (30 units is 10 pixels) on each side.
    EXPECT_NEAR(firstWhite - firstRed, 10, 4);
    EXPECT_NEAR(lastRed - lastWhite, 10, 4);
    EXPECT_LT(img.At(firstRed - 4, row).r, 40);
}

TEST_F(UiPixels, FilledImageCoversItsShare) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
    };
    const Case cases[] = {{FillMethod::Horizontal, FillOrigin::Left, 0.3f},
                          {FillMethod::Horizontal, FillOrigin::Right, 0.75f},
                          {FillMethod::Vertical, FillOrigin::Bottom, 0.5f},
                          {FillMethod::Radial, FillOrigin::Top, 0.25f}};
    const Rect box{{300, 90}, {1200, 990}};  // 300 x 300 pixels
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
        UiImage& image = NewImage(*canvas, "Bar", box, Color(0, 1, 0, 1));
        image._type = ImageType::Filled;
        image._fillMethod = c.method;
        image._fillOrigin = c.origin;
        image._fillAmount = c.amount;
        const engine::Image img = Shot();
        int lit = 0;
        for (int y = 0; y < img.height; ++y)
            lit += CountRow(img, y, [](glm::u8vec4 p) { return p.g > 128; });
        EXPECT_NEAR(static_cast<float>(lit) / (300.0f * 300.0f), c.amount, 0.01f);
        // Where the fill starts is lit and the far end is not.
        const Vec2 start = c.method == FillMethod::Vertical ? Vec2(750, 100)
                           : c.origin == FillOrigin::Left   ? Vec2(310, 540)
                           : c.origin == FillOrigin::Right  ? Vec2(1190, 540)
                                                            : Vec2(770, 980);  // right of top
        const Vec2 end = c.method == FillMethod::Vertical ? Vec2(750, 980)
                         : c.origin == FillOrigin::Left   ? Vec2(1190, 540)
                         : c.origin == FillOrigin::Right  ? Vec2(310, 540)
                                                          : Vec2(730, 980);  // left of top
        EXPECT_GT(At(img, start).g, 200);
        EXPECT_LT(At(img, end).g, 30);
        world().DestroyImmediate(image.gameObject());
    }
}

TEST_F(UiPixels, MaskClipsItsChildrenToItsRectangle) {
    RectTransform& view = NewRect(*canvas, "View", {{300, 300}, {900, 700}});
    view.gameObject().AddComponent<RectMask>();
    NewImage(view, "Content", {{-300, -300}, {1500, 700}}, Color(0, 0, 1, 1));
    const engine::Image img = Shot();
    EXPECT_GT(At(img, {600, 500}).b, 200);
    EXPECT_GT(At(img, {310, 310}).b, 200);
    for (Vec2 outside :
         {Vec2(280, 500), Vec2(920, 500), Vec2(600, 280), Vec2(600, 720), Vec2(100, 100)})
        EXPECT_LT(At(img, outside).b, 20) << outside.x << ", " << outside.y;
    // Exactly the mask's pixels: 200 x 133 of them.
    int lit = 0;
    for (int y = 0; y < img.height; ++y)
        lit += CountRow(img, y, [](glm::u8vec4 p) { return p.b > 128; });
    EXPECT_NEAR(lit, 200 * 133, 250);
}

TEST_F(UiPixels, CanvasGroupAtHalfAlphaBlendsOverWhatIsBehind) {
    NewImage(*canvas, "Back", {{0, 0}, {1920, 1080}}, Color(0, 0, 1, 1));
    RectTransform& group = NewRect(*canvas, "Group", {{0, 0}, {960, 1080}});
    group.gameObject().AddComponent<CanvasGroup>()._alpha = 0.5f;
    NewImage(group, "Red", {{0, 0}, {960, 1080}}, Color(1, 0, 0, 1));
    const engine::Image img = Shot();
    const glm::u8vec4 blended = At(img, {480, 540}), alone = At(img, {1440, 540});
    // Half of each, as the screen shows them.
    EXPECT_NEAR(blended.r, 128, 4);
    EXPECT_NEAR(blended.b, 128, 4);
    EXPECT_EQ(alone.r, 0);
    EXPECT_GT(alone.b, 250);
}

TEST_F(UiPixels, WorldCanvasStandsInTheSceneAndAScreenOfControlsTakesFewDrawCalls) {
    GameObject& cam = world().CreateObject("Camera");
    cam.transform().SetPosition(Vec3(0, 0, -5));
    Camera& camera = cam.AddComponent<Camera>();
    camera._clearFlags = CameraClear::SolidColor;
    camera._backgroundColor = Color(0, 0, 0, 1);
    // A 200-unit board at a hundredth of a metre a unit: 2 m square, in front of the camera.
    {
        World::BuildScope build(world());
        GameObject& board = world().CreateObject("Board");
        board.AddComponent<Canvas>()._renderMode = RenderMode::WorldSpace;
        board.transform().SetLocalScale(Vec3(0.01f));
        RectTransform::Of(board)._sizeDelta = {200, 200};
        board.AddComponent<UiImage>()._color = Color(0, 1, 0, 1);
    }
    // Twelve alike controls on the screen canvas, right of the board.
    for (int i = 0; i < 12; ++i)
        NewImage(*canvas, "Button", {{1500, 40.0f + i * 80}, {1880, 100.0f + i * 80}},
                 Color(1, 0, 0, 1));
    engine::Image img = Shot();
    const int before = engine.Module<Renderer>().stats().drawCalls;
    EXPECT_GT(img.At(kSize.x / 2, kSize.y / 2).g, 200) << "the board shows in the 3D view";
    EXPECT_LT(img.At(40, kSize.y / 2).g, 20);
    EXPECT_GT(At(img, {1700, 70}).r, 200);
    // Twelve controls cost no more draw calls than one.
    for (int i = 0; i < 11; ++i)
        world().DestroyImmediate(canvas->transform().GetChild(0).gameObject());
    img = Shot();
    EXPECT_EQ(engine.Module<Renderer>().stats().drawCalls, before);
}

}  // namespace
}  // namespace engine::testing
