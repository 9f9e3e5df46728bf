#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_store.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Every letter half an em wide, so that lines measure in round numbers: at size 20 a letter or
// a space is 10 units.
class HandFont : public Font {
public:
    HandFont() : Font(0.8f, -0.2f, 1.2f) {
        for (char32_t c = 'a'; c <= 'z'; ++c)
            AddGlyph(c, Glyph{0.5f, Rect{{0, 0}, {0.5f, 0.7f}}, Rect{{0, 0}, {1, 1}}});
        AddGlyph(' ', Glyph{0.5f, Rect{}, Rect{}});
    }
};

struct WrapCase {
    const char* name;
    const char* text;
    float width;  // of the box; 0 never wraps
    std::vector<float> lineWidths;
};

TEST(TextLayoutTest, LinesBreakBetweenWordsThenLettersAndMeasureWithoutTrailingSpaces) {
    HandFont font;
    TextSettings s;
    s.fontSize = 20;
    const WrapCase cases[] = {
        {"words that fit exactly stay on the line", "aaa bb cccc", 60, {60, 40}},
        {"a long word breaks between letters", "abcdefghij", 45, {40, 40, 20}},
        {"explicit breaks", "ab\ncd", 0, {20, 20}},
        {"no wrapping in a box of no width", "aaa bb cccc", 0, {110}},
        {"trailing spaces take no room", "ab   ", 0, {20}},
        {"spaces where a line breaks are dropped", "aa   bb", 30, {20, 20}},
        {"an empty text has one empty line", "", 0, {}},
    };
    for (const WrapCase& c : cases) {
        const TextLayout layout = LayOutText(c.text, font, s, Rect{{0, 0}, {c.width, 200}});
        std::vector<float> widths;
        for (const TextLine& l : layout.lines) widths.push_back(l.width);
        EXPECT_EQ(widths, c.lineWidths) << c.name;
        const Vec2 measured = MeasureText(c.text, font, s, c.width);
        EXPECT_EQ(measured, layout.size) << c.name;
    }
}

TEST(TextLayoutTest, LinesAlignInTheBoxAndTheBlockSitsByItsVerticalAlignment) {
    HandFont font;
    TextSettings s;
    s.fontSize = 20;
    const Rect box{{0, 0}, {60, 200}};
    // Two lines, 60 and 40 wide; the block is 0.8 + 0.2 em plus one line step of 1.2 em: 44 high.
    struct Case {
        const char* name;
        TextAlign align;
        TextVerticalAlign vertical;
        float lineSpacing;
        float secondLineX, firstBaseline, secondBaseline;
    };
    const Case cases[] = {
        {"top left", TextAlign::Left, TextVerticalAlign::Top, 1, 0, 184, 160},
        {"middle centre", TextAlign::Center, TextVerticalAlign::Middle, 1, 10, 106, 82},
        {"bottom right", TextAlign::Right, TextVerticalAlign::Bottom, 1, 20, 28, 4},
        {"top, wide line spacing", TextAlign::Left, TextVerticalAlign::Top, 1.5f, 0, 184, 148},
    };
    for (const Case& c : cases) {
        s.align = c.align;
        s.verticalAlign = c.vertical;
        s.lineSpacing = c.lineSpacing;
        const TextLayout layout = LayOutText("aaa bb cccc", font, s, box);
        ASSERT_EQ(layout.lines.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, c.firstBaseline) << c.name;
        EXPECT_FLOAT_EQ(layout.lines[1].baseline, c.secondBaseline) << c.name;
        const PlacedGlyph& first = layout.glyphs[layout.lines[1].firstGlyph];
        EXPECT_FLOAT_EQ(first.plane.min.x, c.secondLineX) << c.name;
        EXPECT_FLOAT_EQ(first.plane.min.y, c.secondBaseline) << c.name;
        EXPECT_FLOAT_EQ(first.plane.max.y, c.secondBaseline + 14) << c.name;
    }
}

TEST(TextLayoutTest, ColourTagsColourTheirRunsAndAnythingElseStaysText) {
    HandFont font;
    TextSettings s;
    s.color = Color{1, 1, 1, 0.5f};
    const Color red = Rgb(0xFF0000);
    const Color green = Rgb(0x00FF00);
    struct Case {
        const char* name;
        const char* text;
        bool rich;
        std::vector<Color> colors;  // one a visible glyph
    };
    const Color white = s.color;
    const Color halfRed{Vec3(red), 0.5f};
    const Color halfGreen{Vec3(green), 0.5f};
    const Case cases[] = {
        {"a run", "a<color=#FF0000>bc</color>d", true, {white, halfRed, halfRed, white}},
        {"nested runs",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         true,
         {halfRed, halfGreen, halfRed}},
        {"alpha in the tag", "<color=#FF000080>a", true, {Color{Vec3(red), 0.5f * 128 / 255.0f}}},
        {"a bad colour is text", "<color=#GG>a", true, std::vector<Color>(12, white)},
        {"a stray close is dropped", "a</color>b", true, {white, white}},
        {"tags are text when rich text is off", "<color=#FF0000>a", false,
         std::vector<Color>(16, white)},
    };
    // '<', '=', '#', '>' and digits have no glyph in the hand font; give them one so they count.
    for (char32_t c : U"<>=#/0123456789ABCDEFG")
        if (c) font.AddGlyph(c, Glyph{0.5f, Rect{{0, 0}, {0.5f, 0.7f}}, Rect{{0, 0}, {1, 1}}});
    for (const Case& c : cases) {
        s.richText = c.rich;
        const TextLayout layout = LayOutText(c.text, font, s, Rect{{0, 0}, {0, 100}});
        std::vector<Color> colors;
        for (const PlacedGlyph& g : layout.glyphs) colors.push_back(g.color);
        ASSERT_EQ(colors.size(), c.colors.size()) << c.name;
        for (size_t i = 0; i < colors.size(); ++i)
            EXPECT_LT(glm::length(colors[i] - c.colors[i]), 1e-4f) << c.name << ", glyph " << i;
    }
}

using TextFontTest = UiTest;

TEST_F(TextFontTest, QuicksandAndTheIconsBecomeDistanceFieldsInOneAtlas) {
    FontLibrary& fonts = ui().fonts();
    Font* font = fonts.defaultFont();
    ASSERT_NE(font, nullptr) << fonts.error();
    const Glyph* o = font->Find('O');
    ASSERT_NE(o, nullptr);
    EXPECT_GT(o->advance, 0.5f);
    EXPECT_FALSE(o->atlas.empty());
    const Glyph* play = font->Find(0xE037);  // an icon, from the font behind
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->atlas.empty());
    EXPECT_EQ(font->Find(0x4E00), nullptr);  // in neither font

    // The field is high inside the ring of the O, low outside it and in its hole.
    const UiBitmap* atlas = ui().textures().Find(fonts.atlas());
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->format, PixelFormat::Alpha8);
    auto at = [&](Vec2 p) {
        return atlas->pixels[static_cast<size_t>(p.y) * atlas->width + static_cast<size_t>(p.x)];
    };
    const Rect r = o->atlas;
    EXPECT_LT(at(r.min + Vec2{1}), 40);  // the margin round the glyph
    EXPECT_LT(at(r.center()), 100);      // the hole
    // Somewhere along the middle row, left of the hole, the stroke reads inside (over 128).
    int most = 0;
    for (float x = r.min.x; x < r.center().x; ++x)
        most = std::max<int>(most, at({x, r.center().y}));
    EXPECT_GT(most, 150);
}

TEST_F(TextFontTest, ALabelMeasuresInProportionToItsSizeAndDrawsFromTheAtlas) {
    Canvas& canvas = NewCanvas();
    Text& label = NewRect(canvas, "Label", {{0, 0}, {600, 200}}).gameObject().AddComponent<Text>();
    label._text = "Play <color=#FFC93C>now</color> \xee\x80\xb7";  // ends in the play icon
    label._fontSize = 40;
    const Vec2 small = label.PreferredSize();
    label._fontSize = 80;
    const Vec2 big = label.PreferredSize();
    EXPECT_GT(small.x, 100);
    EXPECT_NEAR(big.x, 2 * small.x, 0.01f);
    EXPECT_NEAR(big.y, 2 * small.y, 0.01f);
    EXPECT_GT(label.PreferredSize(200).y, big.y);  // wrapped at 200, it takes more lines

    label._fontSize = 40;
    label._outlineWidth = 4;
    std::vector<UiQuad> quads;
    label.Populate(quads);
    ASSERT_EQ(quads.size(), 8u);  // P l a y n o w and the icon; spaces draw nothing
    for (const UiQuad& q : quads) {
        EXPECT_TRUE(q.sdf);
        EXPECT_EQ(q.texture, ui().fonts().atlas());
        EXPECT_GT(q.sdfStyle.outline, 0);
        EXPECT_LT(q.sdfStyle.outline, 0.5f);
    }
    EXPECT_EQ(quads[4].corners[0].color, Rgb(0xFFC93C));
    EXPECT_EQ(quads[0].corners[0].color, Color{1});
}

TEST_F(TextFontTest, ALongTextShrinksToItsRectangleButNoFurtherThanItsLeast) {
    Canvas& canvas = NewCanvas();
    Text& label = NewRect(canvas, "Title", {{0, 0}, {300, 50}}).gameObject().AddComponent<Text>();
    label._text = "Red Light, Green Light";
    label._fontSize = 34;
    label._wrap = false;
    auto extent = [&label] {
        const TextLayout layout = label.Layout();
        float left = 1e9f, right = -1e9f;
        for (const PlacedGlyph& g : layout.glyphs) {
            left = std::min(left, g.plane.min.x);
            right = std::max(right, g.plane.max.x);
        }
        return right - left;
    };
    const float full = extent();
    ASSERT_GT(full, 300);  // at its size it runs out of the label

    label._minFontSize = 20;
    const float fitted = extent();
    // The glyphs' quads reach a little past their ink, by the distance field's margin.
    EXPECT_LE(fitted, 304);
    EXPECT_GT(fitted, 270);  // shrunk to fit, not further

    label._minFontSize = 33;  // the least size still runs over: it stops there
    EXPECT_NEAR(extent(), full * 33 / 34, 1);

    label._text = "Dalgona";  // a short one keeps its size
    label._minFontSize = 20;
    const float shortAt34 = extent();
    label._minFontSize = 0;
    EXPECT_FLOAT_EQ(extent(), shortAt34);
}

}  // namespace
}  // namespace engine::testing
