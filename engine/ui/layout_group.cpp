/*
 * Measures and places the children of rows, columns and grids. Wishes travel up: a linear group's
 * PreferredSize adds up what PreferredSizeOf reports for each child, which may ask a nested group
 * in turn, while a grid counts equal cells. Rectangles travel down: ApplyLayout reads the group's
 * own rectangle, which must be final by then, and hands each child its part through Place. Both
 * directions use LaidOutChildren, so they agree on which children count.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

Vec2 LayoutGroup::PreferredSizeOf(const RectTransform& r, glm::bvec2 sizeSetByGroup) {
    const GameObject& g = r.gameObject();
    Vec2 size = r.size();
    for (int a = 0; a < 2; ++a)
        if (sizeSetByGroup[a]) size[a] = 0;
    // An enabled group takes precedence over a label, and either replaces both axes, including one
    // zeroed above.
    if (auto* group = g.GetComponent<LayoutGroup>(); group && group->enabled())
        size = group->PreferredSize();
    else if (auto* text = g.GetComponent<Text>(); text && text->enabled())
        size = text->PreferredSize();
    // Comes last, so it overrides one axis at a time: a label wishing for 120 by 30 with
    // _preferredWidth 200 ends as 200 by 30.
    if (auto* e = g.GetComponent<LayoutElement>()) {
        if (e->_preferredWidth >= 0) size.x = e->_preferredWidth;
        if (e->_preferredHeight >= 0) size.y = e->_preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject& g = t->gameObject();
        if (!g.activeSelf() || g.destroyed()) continue;
        if (auto* e = g.GetComponent<LayoutElement>(); e && e->_ignoreLayout) continue;
        if (auto* r = g.GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, const Rect& where) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(where.size());
    // The pivot's position follows from the lower left corner: a 100 by 40 rectangle at (10, 20)
    // with pivot (0.5, 1) puts it at (60, 60).
    child.SetLocalPivotPosition(where.min + where.size() * child._pivot);
}

namespace {

// Start of a block along an axis measured from the left or from the top, given how far along
// (0 start, 1 end) it should sit.
float Lead(float room, float alongFromStart) { return room * alongFromStart; }

}  // namespace

Vec2 LinearLayoutGroup::PreferredSize() const {
    const int a = m_axis, b = 1 - m_axis;
    Vec2 total{_padding.horizontal(), _padding.vertical()};
    float main = 0, cross = 0;
    const auto children = LaidOutChildren();
    for (RectTransform* c : children) {
        const Vec2 p = PreferredSizeOf(*c, {_controlChildWidth, _controlChildHeight});
        main += p[a];
        cross = std::max(cross, p[b]);
    }
    // The check for no children matters because size() is unsigned and 0 - 1 would wrap to a huge
    // count.
    if (!children.empty()) main += _spacing * static_cast<float>(children.size() - 1);
    total[a] += main;
    total[b] += cross;
    return total;
}

void LinearLayoutGroup::ApplyLayout() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int a = m_axis, b = 1 - m_axis;
    const Rect r = RectTransform::Of(gameObject()).rect();
    const Vec2 inner{r.width() - _padding.horizontal(), r.height() - _padding.vertical()};
    const bool control[2] = {_controlChildWidth, _controlChildHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    // How far along each axis the block sits, measured from the left and from the top.
    const Vec2 along{_childAlignment.x, 1 - _childAlignment.y};

    std::vector<Vec2> wish;
    float used = _spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        wish.push_back(PreferredSizeOf(*c, {control[0], control[1]}));
        used += wish.back()[a];
    }
    // Negative when the wishes do not fit. Nothing is shared out then, and the block overflows
    // according to the alignment, on both sides when centred.
    const float extra = inner[a] - used;
    const bool share = expand[a] && extra > 0;
    // Wishes of 50 and 80 with a gap of 10 in 300 leave 160, so each slot grows by 80, to 130 and
    // 160, and the block fills the width from 0.
    const float slotExtra = share ? extra / static_cast<float>(children.size()) : 0;
    float cursor = share ? 0 : Lead(extra, along[a]);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 current = children[i]->size();
        const float slot = wish[i][a] + slotExtra;
        Vec2 size{0};
        // A child whose size the group does not control keeps it and is aligned inside its slot
        // instead.
        size[a] = control[a] ? slot : current[a];
        // Across the main axis, force-expand affects the size only if the group also controls it.
        size[b] = control[b] ? (expand[b] ? inner[b] : wish[i][b]) : current[b];
        Vec2 fromStart{0};  // offset of the child's corner from the inner top left
        fromStart[a] = cursor + Lead(slot - size[a], along[a]);
        fromStart[b] = Lead(inner[b] - size[b], along[b]);
        // Advances by the slot, not the child's size, so a smaller child does not pull the next
        // one closer.
        cursor += slot + _spacing;
        const float left = r.min.x + _padding.left + fromStart.x;
        // fromStart.y runs downward from the top while y grows up, so it is subtracted.
        const float top = r.max.y - _padding.top - fromStart.y;
        Place(*children[i], Rect{{left, top - size.y}, {left + size.x, top}});
    }
}

int GridLayoutGroup::Columns(int count) const {
    if (_constraint == GridConstraint::FixedColumnCount) return std::max(1, _constraintCount);
    if (_constraint == GridConstraint::FixedRowCount) {
        const int rows = std::max(1, _constraintCount);
        // Rounds up so that the rows are not exceeded: 7 children in 2 rows need 4 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    const float inner = RectTransform::Of(gameObject()).rect().width() - _padding.horizontal();
    return std::max(
        1, static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LaidOutChildren().size());
    // Capped at the number of children, so that unfilled columns add no width. A flexible grid's
    // answer depends on the width its rectangle has now.
    const int cols = std::min(Columns(n), std::max(n, 1));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    auto span = [](int k, float cell, float gap) { return k == 0 ? 0 : k * cell + (k - 1) * gap; };
    return {_padding.horizontal() + span(cols, _cellSize.x, _spacing.x),
            _padding.vertical() + span(rows, _cellSize.y, _spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LaidOutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Rect r = RectTransform::Of(gameObject()).rect();
    // The same cap makes the block as wide as its real cells, which the alignment below relies on.
    const int cols = std::min(Columns(n), n);
    const int rows = (n + cols - 1) / cols;
    const Vec2 block{cols * _cellSize.x + (cols - 1) * _spacing.x,
                     rows * _cellSize.y + (rows - 1) * _spacing.y};
    const Vec2 inner{r.width() - _padding.horizontal(), r.height() - _padding.vertical()};
    const float left0 = r.min.x + _padding.left + Lead(inner.x - block.x, _childAlignment.x);
    // _childAlignment.y is 1 at the top, so 1 minus it gives the share of spare height left above
    // the block.
    const float top0 = r.max.y - _padding.top - Lead(inner.y - block.y, 1 - _childAlignment.y);
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1. A short last row
        // stays at the block's left edge.
        const float left = left0 + static_cast<float>(i % cols) * (_cellSize.x + _spacing.x);
        const float top = top0 - static_cast<float>(i / cols) * (_cellSize.y + _spacing.y);
        Place(*children[i], Rect{{left, top - _cellSize.y}, {left + _cellSize.x, top}});
    }
}

}  // namespace engine
