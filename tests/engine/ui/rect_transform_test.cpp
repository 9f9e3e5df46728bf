/*
 * Checks that rectangles given by anchors, pivot, position and size land where they should on
 * screens of different shapes. One table holds placements with their expected result as a function
 * of the screen's width, another holds screens, and the first test tries each pair by resizing one
 * canvas. The other tests cover a turned and scaled parent, and content tied to the safe area.
 * Expected values are in game-screen units: the height is 1080 at each resolution, and the width
 * varies with the aspect.
 */
#include <gtest/gtest.h>

#include "engine/ui/safe_area.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using RectTransformTest = UiTest;

struct Placement {
    const char* name;
    // The size delta is added to the span between the anchors. With both anchors at one point it
    // is the size itself; with stretched anchors a negative value is an inset.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The expected rectangle on a screen w units wide (and 1080 high).
    Rect (*expected)(float w);
};

const Placement kPlacements[] = {
    {"bottom left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {40, 40},
     {200, 100},
     [](float) {
         return Rect{{40, 40}, {240, 140}};
     }},
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-40, -40},
     {200, 100},
     [](float w) {
         return Rect{{w - 240, 940}, {w - 40, 1040}};
     }},
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {300, 120},
     [](float w) {
         return Rect{{w / 2 - 150, 480}, {w / 2 + 150, 600}};
     }},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -60},
     [](float w) {
         // The width is w - 40 about the centre, which leaves 20 on each side; the height is 1080
         // - 60, which leaves 30.
         return Rect{{20, 30}, {w - 20, 1050}};
     }},
    {"top bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {-100, 150},
     [](float w) {
         // The anchors meet vertically at the top, so 150 is the bar's full height. The pivot is
         // its top edge, 10 below 1080, giving 920 to 1070.
         return Rect{{50, 920}, {w - 50, 1070}};
     }},
    {"right column, pivot off centre",
     {1, 0},
     {1, 1},
     {0.25f, 0},
     {-50, 0},
     {200, 0},
     [](float w) {
         // The pivot lies a quarter of the way in, 50 of the 200 units, and stands at w - 50. The
         // left edge is therefore w - 100, and the column runs off the screen.
         return Rect{{w - 100, 0}, {w + 100, 1080}};
     }},
};

struct Screen {
    const char* name;
    IVec2 pixels;
    // Pixel width times 1080 over pixel height: 1680 x 1080 / 1050 = 1728.
    float width;  // game-screen units
};

const Screen kScreens[] = {{"4:3", {1440, 1080}, 1440},
                           {"16:9 at 720p", {1280, 720}, 1920},
                           {"16:10", {1680, 1050}, 1728},
                           {"21:9", {2520, 1080}, 2520}};

TEST_F(RectTransformTest, AnchoredRectanglesLandOnEveryAspectAndAfterAResize) {
    Canvas& canvas = NewCanvas();
    std::vector<RectTransform*> rects;
    for (const Placement& p : kPlacements) {
        RectTransform& r = RectTransform::Of(world().CreateObject(p.name, &canvas.transform()));
        r.SetAnchors(p.anchorMin, p.anchorMax);
        r._pivot = p.pivot;
        r._anchoredPosition = p.anchoredPosition;
        r._sizeDelta = p.sizeDelta;
        // Added in table order, since the checks below pair rectangle i with placement i.
        rects.push_back(&r);
    }
    for (const Screen& s : kScreens) {
        ui().SetScreen(s.pixels);  // each one a resize of the last
        EXPECT_FLOAT_EQ(ui().screenSize().x, s.width) << s.name;
        EXPECT_FLOAT_EQ(ui().pixelScale(), s.pixels.y / 1080.0f) << s.name;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(RectNear(rects[i]->CanvasBounds(), kPlacements[i].expected(s.width)))
                << kPlacements[i].name << " on " << s.name;
            // The layout pass puts the pivot in the Transform too.
            const Rect e = kPlacements[i].expected(s.width);
            // The pivot is a fraction of the rectangle, so this is the canvas point where the
            // object's Transform should stand.
            const Vec2 pivotAt = e.PointAt(kPlacements[i].pivot);
            EXPECT_NEAR(rects[i]->transform().position().x, pivotAt.x, 0.01f)
                << kPlacements[i].name << " on " << s.name;
            EXPECT_NEAR(rects[i]->transform().position().y, pivotAt.y, 0.01f)
                << kPlacements[i].name << " on " << s.name;
        }
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsPivotRotationAndScale) {
    Canvas& canvas = NewCanvas();
    RectTransform& panel = NewRect(canvas, "Panel", Rect{{100, 100}, {500, 300}});
    panel._pivot = {1, 0};  // turns about its bottom right corner
    // Puts the new pivot on the corner the panel already had, so the panel keeps its place and
    // only the turning point differs.
    panel.SetLocalPivotPosition({500, 100});
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    panel.transform().SetLocalScale(Vec3{0.5f});
    RectTransform& child = RectTransform::Of(world().CreateObject("Child", &panel.transform()));
    child.Stretch({10, 10, 10, 10});  // fills the panel less 10 on each side

    // In the panel's space the child spans (-390, 10)-(-10, 190) from the corner; halved, that is
    // (-195, 5)-(-5, 95), and a quarter turn anticlockwise takes (x, y) to (-y, x).
    EXPECT_TRUE(RectNear(child.CanvasBounds(), Rect{{500 - 95, 100 - 195}, {500 - 5, 100 - 5}}));
    // From the corner this is (-50, -100). Turned back it is (-100, 50), and at full size (-200,
    // 100), the middle of the child.
    EXPECT_TRUE(child.ContainsCanvasPoint({450, 0}));
    EXPECT_FALSE(child.ContainsCanvasPoint({300, 150}));  // where it would be unturned
    const Vec2 local = child.CanvasToLocal({450, 0});
    EXPECT_TRUE(child.rect().Contains(local));
}

TEST_F(RectTransformTest, ContentAnchoredInTheSafeAreaStaysInsideItOnEveryScreen) {
    Canvas& canvas = NewCanvas();
    GameObject& safeObject = world().CreateObject("Safe", &canvas.transform());
    // Called for its effect on the object, as the result isn't kept here; the rectangle is fetched
    // again in the checks.
    RectTransform::Of(safeObject);
    safeObject.AddComponent<SafeArea>();
    RectTransform& back = RectTransform::Of(world().CreateObject("Back", &safeObject.transform()));
    // Anchors and pivot are all at the top left, so the position (20, -20) means 20 in from the
    // safe area's left and 20 down from its top.
    back.SetAnchors({0, 1}, {0, 1});
    back._pivot = {0, 1};
    back._anchoredPosition = {20, -20};
    back._sizeDelta = {120, 120};

    struct Case {
        const char* name;
        IVec2 pixels;
        Rect safePixels;
        Rect expectedBack;  // game-screen units
    };
    // The notch of 132 pixels at full scale gives 132 + 20 = 152. At 720 pixels the scale is 2/3
    // and 88 / (2/3) is 132 again, so both cases expect the same rectangle.
    const Case cases[] = {
        {"21:9 with a notch on the left",
         {2520, 1080},
         {{132, 0}, {2520, 1080}},
         {{152, 940}, {272, 1060}}},
        {"the same phone at 720 pixels",
         {1680, 720},
         {{88, 0}, {1680, 720}},
         {{152, 940}, {272, 1060}}},
        {"rounded corners top and bottom",
         {1920, 1080},
         {{0, 40}, {1920, 1040}},
         {{20, 900}, {140, 1020}}},
        {"no safe area: the whole screen",
         {1440, 1080},
         {{0, 0}, {1440, 1080}},
         {{20, 940}, {140, 1060}}},
    };
    for (const Case& c : cases) {
        // The same objects are used for each case, so this also checks that the safe area follows
        // a change of screen.
        ui().SetScreen(c.pixels, c.safePixels);
        EXPECT_TRUE(RectNear(back.CanvasBounds(), c.expectedBack, 0.05f)) << c.name;
        // The safe object itself must match the safe pixels divided by the pixel scale, so a wrong
        // area isn't mistaken for a wrong anchor.
        EXPECT_TRUE(RectNear(
            RectTransform::Of(safeObject).CanvasBounds(),
            Rect{c.safePixels.min / ui().pixelScale(), c.safePixels.max / ui().pixelScale()},
            0.05f))
            << c.name;
    }
}

}  // namespace
}  // namespace engine::testing
