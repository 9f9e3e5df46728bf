/*
 * Checks how canvases turn into quads and how quads are gathered into batches, by building draw
 * lists and comparing their textures, clips, counts and corners. Images and texts on a canvas give
 * quads in drawing order; neighbours in the list share a batch where texture, shading and clip
 * allow it. A quad may also join an earlier batch if it does not overlap what was drawn between.
 * The last test skips the lists and asks an image for its quads directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/batcher.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using BatchTest = UiTest;

Sprite SpriteOf(TextureId texture) {
    Sprite s;
    s.texture = texture;
    s.size = {64, 64};
    return s;
}

// One entry a batch, so a texture that comes back after another one is listed twice.
std::vector<TextureId> BatchTextures(const UiDrawList& list) {
    std::vector<TextureId> out;
    for (const UiBatch& b : list.batches) out.push_back(b.texture);
    return out;
}

TEST_F(BatchTest, QuadsMergeIntoOneBatchPerRunOfTextureAndClip) {
    Canvas& canvas = NewCanvas();
    NewImage(canvas, "Panel", {{0, 0}, {800, 600}});
    for (int i = 0; i < 3; ++i)
        NewImage(canvas, "Icon", {{10.0f + i * 100, 10}, {90.0f + i * 100, 90}})._sprite =
            SpriteOf(5);
    Text& title =
        NewRect(canvas, "Title", {{0, 500}, {800, 600}}).gameObject().AddComponent<Text>();
    title._text = "Shop";
    Text& price =
        NewRect(canvas, "Price", {{0, 400}, {800, 500}}).gameObject().AddComponent<Text>();
    price._text = "100";
    const TextureId atlas = ui().fonts().atlas();

    UiDrawList list = BuildDrawList(canvas, 1);
    EXPECT_EQ(BatchTextures(list), (std::vector<TextureId>{kWhiteTexture, 5, atlas}));
    // One quad for the panel, three icons, and one for each letter of "Shop" and "100". Both texts
    // use the same atlas, so their 4 + 3 quads share the third batch.
    EXPECT_EQ(list.quads.size(), 1u + 3 + 4 + 3);
    EXPECT_EQ(list.batches[2].quadCount, 7);
    EXPECT_TRUE(list.batches[2].sdf);

    // Textures that alternate in drawing order can't merge; an outline differs in shading.
    NewImage(canvas, "Badge", {{0, 0}, {10, 10}})._sprite = SpriteOf(6);
    // Lies on the badge, so it can't move back into the earlier batch of texture 5 without ending
    // up underneath; it opens a new one.
    NewImage(canvas, "Coin", {{0, 0}, {10, 10}})._sprite = SpriteOf(5);
    price._outlineWidth = 3;
    list = BuildDrawList(canvas, 1);
    EXPECT_EQ(BatchTextures(list), (std::vector<TextureId>{kWhiteTexture, 5, atlas, atlas, 6, 5}));

    // Each batch's quads are the ones it covers, in order.
    int next = 0;
    // Together the ranges must cover the quads from 0 to the end, with no gap and no overlap.
    for (const UiBatch& b : list.batches) {
        EXPECT_EQ(b.firstQuad, next);
        for (int q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q)
            EXPECT_EQ(list.quads[q].texture, b.texture);
        next += b.quadCount;
    }
    EXPECT_EQ(next, static_cast<int>(list.quads.size()));
}

TEST_F(BatchTest, ARowOfAlikeButtonsCostsOneCallATextureNotOneAButton) {
    Canvas& canvas = NewCanvas();
    // Buttons are 280 wide and 300 apart, so none touches its neighbour. That lets a later body
    // and face join the first batch, ahead of earlier labels: 6 x 2 image quads, then 6 x 2
    // letters, instead of twelve alternating batches.
    for (int i = 0; i < 6; ++i) {
        UiImage& body = NewImage(canvas, "Body", {{i * 300.0f, 0}, {i * 300.0f + 280, 120}});
        body._sprite = SpriteOf(3);
        UiImage& face = NewImage(body, "Face", {{0, 10}, {280, 120}});
        face._sprite = SpriteOf(3);
        NewRect(face, "Label", {{0, 0}, {280, 110}}).gameObject().AddComponent<Text>()._text = "Go";
    }
    // Overlapping ones keep their order: a badge drawn over the first label stays over it.
    NewImage(canvas, "Badge", {{100, 40}, {180, 80}})._sprite = SpriteOf(3);
    const UiDrawList list = BuildDrawList(canvas, 1);
    const TextureId atlas = ui().fonts().atlas();
    EXPECT_EQ(BatchTextures(list), (std::vector<TextureId>{3, atlas, 3}));
    EXPECT_EQ(list.batches[0].quadCount, 12);
    EXPECT_EQ(list.batches[1].quadCount, 12);
}

TEST_F(BatchTest, AMaskCutsOnlyWhatCrossesItsEdgeAndDropsWhatLiesOutside) {
    Canvas& canvas = NewCanvas();
    UiImage& view = NewImage(canvas, "View", {{100, 100}, {500, 500}});
    view.gameObject().AddComponent<RectMask>();
    NewImage(view, "Inside", {{10, 10}, {100, 100}});
    // Child rects count from the view's corner at (100, 100), so this one runs from x 450 to 550
    // and crosses the mask's edge at 500.
    NewImage(view, "Crossing", {{350, 10}, {450, 100}});
    NewImage(view, "Outside", {{10, 600}, {100, 700}});
    NewImage(view, "AlsoInside", {{110, 10}, {200, 100}});

    const UiDrawList list = BuildDrawList(canvas, 1);
    ASSERT_EQ(list.quads.size(), 4u);  // the one outside is gone
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FALSE(list.batches[0].clipped);  // the view and the child wholly inside it
    EXPECT_EQ(list.batches[0].quadCount, 2);
    EXPECT_TRUE(list.batches[1].clipped);
    EXPECT_EQ(list.batches[1].clip, (Rect{{100, 100}, {500, 500}}));
    // The clip can't change how a quad wholly inside looks, so joining costs nothing and saves a
    // third batch.
    EXPECT_EQ(list.batches[1].quadCount, 2);  // the next one inside joins the clipped batch
}

TEST_F(BatchTest, GroupsFadeTintsMultiplyAndScreensScaleToPixels) {
    Canvas& back = NewCanvas(3, "Back");
    Canvas& front = NewCanvas(9, "Front");
    Canvas& world = NewCanvas(0, "Sign");
    world._renderMode = RenderMode::WorldSpace;
    world.rectTransform()._sizeDelta = {200, 100};
    world.rectTransform()._pivot = Vec2{0.5f};
    world.transform().SetLocalScale(Vec3{0.01f});
    NewImage(world, "SignBoard", {{0, 0}, {200, 100}});
    UiImage& faded = NewImage(back, "Faded", {{100, 100}, {200, 200}});
    faded._color = Color{1, 0.5f, 0.5f, 1};
    faded.SetTint(Color{0.5f, 1, 1, 1});
    faded.gameObject().AddComponent<CanvasGroup>()._alpha = 0.5f;
    UiImage& gone = NewImage(front, "Gone", {{0, 0}, {50, 50}});
    NewImage(front, "Kept", {{0, 0}, {50, 50}});
    NewImage(gone, "GoneChild", {{0, 0}, {50, 50}});
    gone.gameObject().AddComponent<CanvasGroup>()._alpha = 0;

    ui().SetScreen({1280, 720});  // two thirds of a pixel a unit
    const std::vector<UiDrawList> lists = ui().BuildDrawLists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_TRUE(lists[0].worldSpace);  // world canvases first, in canvas units
    EXPECT_FLOAT_EQ(lists[0].canvasToWorld[0][0], 0.01f);
    // Corner 2 is the top right one: with the pivot in the middle, a 200 x 100 canvas reaches
    // (100, 50), not yet scaled by 0.01.
    EXPECT_EQ(lists[0].quads[0].corners[2].position, Vec2(100, 50));
    EXPECT_EQ(lists[1].sortOrder, 3);
    EXPECT_EQ(lists[2].sortOrder, 9);

    const UiQuad& q = lists[1].quads.at(0);
    EXPECT_EQ(q.corners[0].position, Vec2(100, 100) * (2.0f / 3));
    EXPECT_EQ(q.corners[2].position, Vec2(200, 200) * (2.0f / 3));
    // Colour times tint gives 0.5 in red, green and blue with alpha 1; the group then halves the
    // alpha alone.
    EXPECT_EQ(q.corners[0].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(lists[2].quads.size(), 1u);  // a group at alpha 0 hides its branch
}

TEST_F(BatchTest, ImagesSliceFillAndKeepTheirAspect) {
    Canvas& canvas = NewCanvas();
    UiImage& image = NewImage(canvas, "Image", {{0, 0}, {300, 100}});
    image.rectTransform()._pivot = Vec2{0.5f};  // its own space runs from (-150, -50)
    image._sprite.size = {60, 40};
    image._sprite.border = {20, 20, 10, 10};
    // Fills a fresh list on each call, so every change of a setting below shows. Positions are in
    // the image's own space, without canvas scale.
    auto quads = [&] {
        std::vector<UiQuad> out;
        image.Populate(out);
        return out;
    };
    auto bounds = [](const UiQuad& q) {
        Rect b{q.corners[0].position, q.corners[0].position};
        for (const UiVertex& v : q.corners)
            b = {glm::min(b.min, v.position), glm::max(b.max, v.position)};
        return b;
    };

    image._type = ImageType::Sliced;
    auto sliced = quads();
    ASSERT_EQ(sliced.size(), 9u);
    EXPECT_TRUE(
        RectNear(bounds(sliced[0]), Rect{{-150, -50}, {-130, -40}}));        // corner keeps 20 x 10
    // The borders take 20 at the left and right and 10 at the top and bottom, whatever the image's
    // size; the middle gets the remaining 260 x 80.
    EXPECT_TRUE(RectNear(bounds(sliced[4]), Rect{{-130, -40}, {130, 40}}));  // the middle stretches
    EXPECT_NEAR(sliced[4].corners[0].uv.x, 20.0f / 60, 1e-6f);

    image._type = ImageType::Filled;
    image._fillMethod = FillMethod::Horizontal;
    image._fillOrigin = FillOrigin::Right;
    image._fillAmount = 0.25f;
    // A quarter of the 300 width is 75, measured from the right edge: 75 to 150.
    EXPECT_TRUE(RectNear(bounds(quads().at(0)), Rect{{75, -50}, {150, 50}}));
    image._fillMethod = FillMethod::Vertical;
    image._fillOrigin = FillOrigin::Bottom;
    EXPECT_TRUE(RectNear(bounds(quads().at(0)), Rect{{-150, -50}, {150, -25}}));
    image._fillAmount = 0;
    EXPECT_TRUE(quads().empty());

    // A ring from the top, clockwise: each quarter is one quad, its corners on the rim.
    image._fillMethod = FillMethod::Radial;
    image._fillOrigin = FillOrigin::Top;
    struct Case {
        float amount;
        size_t quads;
        Rect lastBounds;
    };
    // Amounts follow the rect and not true angles: an eighth reaches the corner at (150, 50),
    // though a real 45 degrees would meet the top edge at x = 50. Past a quarter, a second quad
    // begins.
    const Case cases[] = {
        {0.125f, 1, {{0, 0}, {150, 50}}},   // from the top to the top right corner
        {0.25f, 1, {{0, 0}, {150, 50}}},    // the whole top right quarter
        {0.375f, 2, {{0, -50}, {150, 0}}},  // on to the bottom right corner
        {1, 4, {{-150, 0}, {0, 50}}},
    };
    for (const Case& c : cases) {
        image._fillAmount = c.amount;
        const auto q = quads();
        ASSERT_EQ(q.size(), c.quads) << c.amount;
        EXPECT_TRUE(RectNear(bounds(q.back()), c.lastBounds, 1e-3f)) << c.amount;
    }

    image._type = ImageType::Simple;
    image._preserveAspect = true;  // 60 x 40 in 300 x 100: 150 x 100, centred
    EXPECT_TRUE(RectNear(bounds(quads().at(0)), Rect{{-75, -50}, {75, 50}}));
    // Takes the size from the sprite, replacing the 300 x 100 set at the start.
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), Vec2(60, 40));
}

}  // namespace
}  // namespace engine::testing
