/*
 * Keeps cell objects for the rows in view and reuses them as the content moves. Scroll events,
 * layout passes, count changes and jumps lead to UpdateCells, which sizes the content, parks cells
 * outside VisibleRange in m_spare, then fills the gaps from there before making new ones. Bind
 * runs when a cell takes an index, and for all shown cells on Refresh.
 */
#include "engine/ui/grid_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ScrollRect* GridListBase::scrollRect() const {
    return _scrollRect ? _scrollRect.Get() : gameObject().GetComponent<ScrollRect>();
}

int GridListBase::columns() const {
    if (_columns > 0) return _columns;
    const ScrollRect* s = scrollRect();
    const float width = s ? s->viewBounds().width() : 0;
    const float inner = width - _padding.horizontal();
    // n cells have n - 1 gaps, so one spacing is added to the width before dividing: 640 wide with
    // cells of 200 and gaps of 16 gives 656 / 216, so 3. The minimum of 1 keeps callers from
    // dividing by zero.
    return std::max(
        1, static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x))));
}

float GridListBase::ContentHeight() const {
    // Rounds up, so 7 records in 3 columns take 3 rows. RowStep counts a gap after the last row
    // too, hence the spacing taken off.
    const int rows = (m_count + columns() - 1) / columns();
    return _padding.vertical() + (rows == 0 ? 0 : rows * RowStep() - _spacing.y);
}

std::pair<int, int> GridListBase::VisibleRange() const {
    const ScrollRect* s = scrollRect();
    if (!s || !s->_content || m_count == 0) return {0, -1};
    const int cols = columns();
    const int rows = (m_count + cols - 1) / cols;
    const float offset = s->_content->_anchoredPosition.y;  // how far the top has scrolled up
    const float view = s->viewBounds().height();
    const float step = RowStep();
    // The first row whose bottom edge is below the view's top. With cells of 200, gaps of 16, no
    // padding and an offset of 450, row 1 ends at 416, so this gives 2.
    const int first =
        std::max(0, static_cast<int>(std::floor((offset - _padding.top - _cellSize.y) / step)) + 1);
    // The last row that starts above the view's bottom: a view of 600 in that example ends at
    // 1050, row 4 starts at 864 and row 5 at 1080, so 4.
    const int last =
        std::min(rows - 1, static_cast<int>(std::ceil((offset + view - _padding.top) / step)) - 1);
    if (last < first) return {0, -1};
    return {first * cols, std::min(m_count - 1, (last + 1) * cols - 1)};
}

GameObject* GridListBase::CellAt(int index) const {
    auto it = m_shown.find(index);
    return it == m_shown.end() ? nullptr : it->second.Get();
}

void GridListBase::SetCount(int count) {
    m_count = std::max(0, count);
    UpdateCells();
}

void GridListBase::Refresh() {
    UpdateCells();
    // UpdateCells binds only cells that take a new index; this reaches those that kept theirs
    // while the record changed.
    for (auto& [index, cell] : m_shown)
        if (GameObject* g = cell.Get()) Bind(*g, index);
}

void GridListBase::OnEnable() {
    if (ScrollRect* s = scrollRect())
        s->onValueChanged.Connect(this, [this](Vec2) { UpdateCells(); });
}

float GridListBase::OffsetFor(int index, float alignment) const {
    const ScrollRect* s = scrollRect();
    if (!s) return 0;
    const int row = std::clamp(index, 0, std::max(0, m_count - 1)) / columns();
    const float view = s->viewBounds().height();
    const float top = _padding.top + static_cast<float>(row) * RowStep();
    // A view of 600, a cell of 200 and alignment 0.5 leave 200 above the cell. The clamp then
    // keeps the offset within the content, or at 0 when everything fits.
    const float wanted = top - (view - _cellSize.y) * alignment;
    return std::clamp(wanted, 0.0f, std::max(0.0f, ContentHeight() - view));
}

void GridListBase::JumpTo(int index, float alignment) {
    ScrollRect* s = scrollRect();
    if (!s || !s->_content) return;
    s->StopMovement();
    s->SetContentPosition({s->_content->_anchoredPosition.x, OffsetFor(index, alignment)});
    UpdateCells();
}

void GridListBase::ScrollTo(int index, float duration, ScrollEase ease, float alignment) {
    ScrollRect* s = scrollRect();
    if (!s || !s->_content) return;
    s->AnimateTo({s->_content->_anchoredPosition.x, OffsetFor(index, alignment)}, duration,
                 std::move(ease));
}

void GridListBase::UpdateCells() {
    ScrollRect* s = scrollRect();
    if (!s || !s->_content) return;
    RectTransform& content = *s->_content;
    // The content hangs from the top of the view, as wide as it, as tall as every row.
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, _anchoredPosition.y is the distance scrolled, as
    // VisibleRange reads it.
    content._pivot = {0.5f, 1};
    content._sizeDelta.x = 0;
    content._sizeDelta.y = ContentHeight();

    const auto [first, last] = VisibleRange();
    // Retiring comes before filling, so that a cell leaving the view can serve an index entering
    // it in the same call.
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        GameObject* g = it->second.Get();
        if (g && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (g) {
            g->SetActive(false);
            m_spare.push_back(it->second);
        }
        it = m_shown.erase(it);
    }
    // Drops spares destroyed meanwhile, since the loop below uses the one it takes without a null
    // check.
    std::erase_if(m_spare, [](const Ref<GameObject>& g) { return !g; });

    const int cols = columns();
    const Rect area = content.rect();
    const float used = cols * _cellSize.x + (cols - 1) * _spacing.x;
    const float left0 = area.min.x + _padding.left +
                        std::max(0.0f, (area.width() - _padding.horizontal() - used) * 0.5f);
    for (int i = first; i <= last; ++i) {
        bool fresh = false;
        if (!m_shown.contains(i)) {
            GameObject* g = nullptr;
            if (!m_spare.empty()) {
                g = m_spare.back().Get();
                m_spare.pop_back();
                g->SetActive(true);
            } else {
                g = &MakeCell(content.transform());
            }
            m_shown[i] = Ref<GameObject>(g);
            fresh = true;
        }
        GameObject& g = *m_shown[i];
        const float left = left0 + static_cast<float>(i % cols) * (_cellSize.x + _spacing.x);
        const float top = area.max.y - _padding.top - static_cast<float>(i / cols) * RowStep();
        RectTransform& r = RectTransform::Of(g);
        r.SetAnchors({0, 1}, {0, 1});
        r.SetSize(_cellSize);
        // Adding the pivot's share of the size puts the cell in the same place whatever pivot its
        // template has.
        r.SetLocalPivotPosition(Vec2{left, top - _cellSize.y} + _cellSize * r._pivot);
        if (fresh) Bind(g, i);
    }
}

}  // namespace engine
