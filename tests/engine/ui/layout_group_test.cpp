/*
 * Checks where row, column and grid layout groups put their children, and what size they ask for.
 * The fixture builds a parent with a group and plain children, a test sets the group's fields, and
 * each reading runs a layout pass first and then collects the children's canvas rectangles in
 * creation order. Positions are measured with y going up, so an alignment of 1 means the top.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    // A parent with three children of the sizes given, under a group of type G.
    template <class G>
    G& Group(Rect edges, std::initializer_list<Vec2> sizes) {
        Canvas& canvas = NewCanvas();
        RectTransform& parent = NewRect(canvas, "Group", edges);
        G& g = parent.gameObject().template AddComponent<G>();
        int i = 0;
        // The size is the child's own; a group that controls its children replaces it.
        for (Vec2 s : sizes)
            children.push_back(&NewRect(parent, fmt::format("Child{}", i++), {{0, 0}, s}));
        return g;
    }
    std::vector<Rect> Placed() {
        // The tests write to the groups' fields directly, so a pass is run here before the
        // rectangles are read.
        ui().UpdateLayout();
        std::vector<Rect> out;
        for (RectTransform* c : children) out.push_back(c->CanvasBounds());
        return out;
    }
    std::vector<RectTransform*> children;
};

void ExpectRects(const std::vector<Rect>& got, const std::vector<Rect>& want, const char* name) {
    // Stops this helper on a length mismatch, before the loop would index past the shorter list.
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(RectNear(got[i], want[i])) << name << ", child " << i;
}

TEST_F(LayoutGroupTest, ARowPlacesItsChildrenByPaddingSpacingAndAlignment) {
    auto& row = Group<HorizontalLayoutGroup>({{0, 0}, {500, 100}}, {{100, 50}, {80, 40}, {60, 30}});
    row._padding = {10, 10, 5, 5};
    row._spacing = 10;
    // Half way up the 90 high inner box, the 50 high first child starts at 5 + (90 - 50) / 2 = 25.
    // Each child is aligned by its own height.
    row._childAlignment = {0, 0.5f};
    // The inner box is (10, 5)-(490, 95); the row is 260 long.
    ExpectRects(Placed(), {{{10, 25}, {110, 75}}, {{120, 30}, {200, 70}}, {{210, 35}, {270, 65}}},
                "middle left");
    row._childAlignment = {1, 1};
    ExpectRects(Placed(), {{{230, 45}, {330, 95}}, {{340, 55}, {420, 95}}, {{430, 65}, {490, 95}}},
                "top right");
    // Sizes set by the row: children with no wish share the 460 left over equally, every pass.
    row._childAlignment = {0, 1};
    row._controlChildWidth = row._controlChildHeight = true;
    row._childForceExpandWidth = row._childForceExpandHeight = true;
    const float w = 460.0f / 3;
    // The first pass overwrites the children's sizes. The second checks that the row doesn't take
    // those results for wishes and drift.
    for (int pass = 0; pass < 2; ++pass)
        ExpectRects(Placed(),
                    {{{10, 5}, {10 + w, 95}},
                     {{20 + w, 5}, {20 + 2 * w, 95}},
                     {{30 + 2 * w, 5}, {490, 95}}},
                    "force-expanded");
    // The child keeps its slot in the list of rectangles, so the check below picks entries 0 and
    // 2.
    children[1]->gameObject().SetActive(false);  // a child switched off takes no room
    children[2]->gameObject().AddComponent<LayoutElement>()._preferredWidth = 200;
    // 270 left over after the wishes (0 and 200) and the spacing: 135 more for each.
    ExpectRects({Placed()[0], Placed()[2]}, {{{10, 5}, {145, 95}}, {{155, 5}, {490, 95}}},
                "one off, one with a wish");
    // Padding, wishes and one gap make up the width. The height is padding alone, as the
    // children's current heights don't count as wishes.
    EXPECT_EQ(row.PreferredSize(), Vec2(20 + 0 + 10 + 200, 10));
}

TEST_F(LayoutGroupTest, AColumnRunsFromTheTop) {
    auto& column =
        Group<VerticalLayoutGroup>({{100, 100}, {300, 500}}, {{100, 50}, {200, 40}, {60, 30}});
    column._spacing = 20;
    column._childAlignment = {0.5f, 0};
    // The block is 160 high: it sits on the bottom of the 400 high box.
    ExpectRects(Placed(),
                {{{150, 210}, {250, 260}}, {{100, 150}, {300, 190}}, {{170, 100}, {230, 130}}},
                "bottom centre, own widths");
    column._childAlignment = {0.5f, 1};
    // The width alone is controlled: children become 200 wide but keep their heights of 50, 40 and
    // 30. The first child is the topmost, ending at 500.
    column._controlChildWidth = true;
    column._childForceExpandWidth = true;
    ExpectRects(Placed(),
                {{{100, 450}, {300, 500}}, {{100, 390}, {300, 430}}, {{100, 340}, {300, 370}}},
                "top centre, full width");
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeftAsManyAsFit) {
    auto& grid =
        Group<GridLayoutGroup>({{0, 0}, {340, 400}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid._padding = {10, 10, 10, 10};
    grid._cellSize = {100, 80};
    grid._spacing = {10, 20};
    grid._childAlignment = {0, 1};
    // A gap is added to the width because n cells need n - 1 gaps: 3 x 100 + 2 x 10 fills the 320
    // exactly.
    EXPECT_EQ(grid.Columns(5), 3);  // (320 + 10) / 110
    const auto placed = Placed();
    ExpectRects(placed,
                {{{10, 310}, {110, 390}},
                 {{120, 310}, {220, 390}},
                 {{230, 310}, {330, 390}},
                 {{10, 210}, {110, 290}},
                 {{120, 210}, {220, 290}}},
                "three a row");
    grid._constraint = GridConstraint::FixedColumnCount;
    // Five children in two columns make three rows, 3 x 80 + 2 x 20 = 280 high. The block's left
    // edge is at 10 + (320 - 210) / 2 = 65.
    grid._constraintCount = 2;
    grid._childAlignment = {0.5f, 0.5f};  // the 210 x 280 block centred in 320 x 380
    ExpectRects({Placed()[0], Placed()[4]}, {{{65, 260}, {165, 340}}, {{65, 60}, {165, 140}}},
                "two columns, centred");
    EXPECT_EQ(grid.PreferredSize(), Vec2(20 + 210, 20 + 280));
}

}  // namespace
}  // namespace engine::testing
