#include <gtest/gtest.h>

#include "engine/scene/assets.h"
#include "engine/ui/grid_list.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class ScrollTest : public UiTest {
protected:
    // A 400 x 600 view at (100, 100) onto a content 2000 high hanging from its top.
    ScrollTest() {
        Canvas& canvas = NewCanvas();
        UiImage& view = NewImage(canvas, "View", {{100, 100}, {500, 700}});
        view.gameObject().AddComponent<RectMask>();
        RectTransform& c = RectTransform::Of(world().CreateObject("Content", &view.transform()));
        c.SetAnchors({0, 1}, {1, 1});
        c._pivot = {0.5f, 1};
        c._sizeDelta = {0, 2000};
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->_content = &c;
        content = &c;
    }
    float Offset() const { return content->_anchoredPosition.y; }
    // Drags by a distance over some frames, then lets go.
    void Fling(float dy, int frames, bool release = true) {
        Vec2 at{300, 300};
        Touch(1, at, PointerPhase::Began);
        for (int i = 0; i < frames; ++i) {
            at.y += dy / frames;
            Touch(1, at, PointerPhase::Moved);
            Frames(1);
        }
        if (release) Touch(1, at, PointerPhase::Ended);
    }
    // Runs frames until the content stops; false if it never does.
    bool Settle(int maxFrames = 600) {
        float last = Offset();
        int still = 0;
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            still = Offset() == last ? still + 1 : 0;
            last = Offset();
            if (still >= 5) return true;
        }
        return false;
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollTest, AFlungListRunsOnDeceleratesAndStopsInsideEvenWithTimeStopped) {
    for (float timeScale : {1.0f, 0.0f}) {
        Time::SetTimeScale(timeScale);
        scroll->SetContentPosition({0, 0});
        Fling(300, 6);  // 50 a frame: 3000 units a second
        const float released = Offset();
        EXPECT_NEAR(released, 300 - 50, 60) << "time scale " << timeScale;  // follows the finger
        EXPECT_GT(scroll->velocity().y, 1000) << "time scale " << timeScale;
        Frames(10);
        EXPECT_GT(Offset(), released + 100) << "time scale " << timeScale;  // runs on
        ASSERT_TRUE(Settle()) << "time scale " << timeScale;
        EXPECT_EQ(scroll->velocity(), Vec2(0)) << "time scale " << timeScale;
        EXPECT_GE(Offset(), -0.01f) << "time scale " << timeScale;
        EXPECT_LE(Offset(), 1400.01f) << "time scale " << timeScale;
    }
}

TEST_F(ScrollTest, PulledPastAnEdgeItStretchesLessThanTheFingerAndSpringsBack) {
    Fling(-300, 6, false);  // pulls the top down into the view
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -250);  // rubber: less than the finger's 300
    Touch(1, {300, 0}, PointerPhase::Ended);
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0, 0.01f);
    ASSERT_TRUE(Settle());

    scroll->_movementType = MovementType::Clamped;
    Fling(-300, 6);
    EXPECT_NEAR(Offset(), 0, 0.01f);        // clamped: never past the edge
    scroll->SetNormalizedPosition({0, 0});  // the bottom end
    EXPECT_NEAR(Offset(), 1400, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

// A record per cell and a shared selection, like a shop's grid.
struct Item {
    int value;
};
struct Selection {
    int selected = -1;
};

int s_made = 0;
int s_updates = 0;

class ItemCell final : public GridCell<Item, Selection> {
public:
    void Initialize() override { ++s_made; }
    void UpdateContent(const Item& item) override {
        ++s_updates;
        shown = item.value;
        selected = context().selected == index();
    }
    int shown = -1;
    bool selected = false;
};

class ItemGrid final : public GridList<Item, Selection> {
public:
    Template cell{"ItemCell", [](GameObject& root) {
                      RectTransform::Of(root);
                      root.AddComponent<UiImage>();
                      root.AddComponent<ItemCell>();
                  }};

protected:
    const Template& CellTemplate() const override { return cell; }
};

class GridListTest : public ScrollTest {
protected:
    GridListTest() {
        s_made = s_updates = 0;
        grid = &scroll->gameObject().AddComponent<ItemGrid>();
        grid->_cellSize = {120, 120};
        grid->_spacing = {10, 10};
        std::vector<Item> items;
        for (int i = 0; i < 100; ++i) items.push_back({i * 10});
        grid->UpdateContents(items);
    }
    // Every shown cell shows the record of its index, and sits where its row and column say.
    void ExpectCellsMatchTheirIndices(const char* when) {
        const auto [first, last] = grid->VisibleRange();
        ASSERT_LE(first, last) << when;
        for (int i = first; i <= last; ++i) {
            GameObject* g = grid->CellAt(i);
            ASSERT_NE(g, nullptr) << when << ", index " << i;
            const ItemCell& cell = *g->GetComponent<ItemCell>();
            EXPECT_EQ(cell.index(), i) << when;
            EXPECT_EQ(cell.shown, i * 10) << when;
            const Rect r = RectTransform::Of(*g).CanvasBounds();
            const float top = 700 + Offset() - (i / 3) * 130;
            EXPECT_TRUE(RectNear(
                r, Rect{{110 + (i % 3) * 130.0f, top - 120}, {230 + (i % 3) * 130.0f, top}}))
                << when << ", index " << i;
        }
    }
    ItemGrid* grid;
};

TEST_F(GridListTest, OnlyTheVisibleCellsExistAndAreReboundAsTheListScrolls) {
    // Three columns of 120 fit in 400 (centred: 10 to spare each side); 600 shows rows 0 to 4.
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(grid->VisibleRange(), std::make_pair(0, 14));
    EXPECT_EQ(grid->cellObjectCount(), 15);
    EXPECT_FLOAT_EQ(content->size().y, 34 * 130 - 10);  // 34 rows
    ExpectCellsMatchTheirIndices("at the top");

    grid->JumpTo(50, 0);  // row 16 at the top
    EXPECT_FLOAT_EQ(Offset(), 16 * 130);
    EXPECT_EQ(grid->VisibleRange(), std::make_pair(48, 62));
    ExpectCellsMatchTheirIndices("after a jump");

    // Scrolling the whole way by finger makes no cells beyond one extra row.
    for (int i = 0; i < 12; ++i) {
        Fling(300, 5);
        ExpectCellsMatchTheirIndices("while scrolling");
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(grid->VisibleRange().second, 99);
    ExpectCellsMatchTheirIndices("at the bottom");
    EXPECT_LE(grid->cellObjectCount(), 18);
    EXPECT_EQ(s_made, grid->cellObjectCount());
}

TEST_F(GridListTest, RefreshRedrawsTheShownCellsAndScrollToCentresACellOverTime) {
    grid->context().selected = 4;
    const int before = s_updates;
    grid->Refresh();
    EXPECT_EQ(s_updates - before, 15);  // the shown cells only, not all 100
    EXPECT_TRUE(grid->CellAt(4)->GetComponent<ItemCell>()->selected);
    EXPECT_FALSE(grid->CellAt(5)->GetComponent<ItemCell>()->selected);

    // Row 10 centred: its top at 1300, less half of what the view shows beside it.
    grid->ScrollTo(
        31, 0.3f, [](float t) { return t * t; }, 0.5f);
    Frames(6);
    EXPECT_TRUE(scroll->animating());
    EXPECT_GT(Offset(), 0);
    EXPECT_LT(Offset(), 1300 - 240);
    RunSeconds(0.3);
    EXPECT_FALSE(scroll->animating());
    EXPECT_FLOAT_EQ(Offset(), 1300 - 240);
    ExpectCellsMatchTheirIndices("centred on a cell");

    grid->JumpTo(99, 0.5f);  // past the end: held at the bottom
    EXPECT_FLOAT_EQ(Offset(), content->size().y - 600);

    grid->UpdateContents({{7}, {8}});  // fewer records: the spare cells hide
    grid->JumpTo(0, 0);
    EXPECT_EQ(grid->VisibleRange(), std::make_pair(0, 1));
    EXPECT_EQ(grid->CellAt(1)->GetComponent<ItemCell>()->shown, 8);
    int active = 0;
    for (Transform* t : content->transform().children()) active += t->gameObject().activeSelf();
    EXPECT_EQ(active, 2);
}

}  // namespace
}  // namespace engine::testing
