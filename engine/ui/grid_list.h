// A scrolling grid of many records that makes only the cells it shows: as the list scrolls, a
// cell that leaves the view is handed the index of one that comes in and told to show that
// record. A cell learns its index and a context shared by all cells (a selection, a callback);
// the list can redraw the shown cells, and scroll or jump to a cell with an alignment (0 the
// cell at the top, 0.5 centred, 1 at the bottom). Rows run from the top; it scrolls vertically.
//
//   class SkinGrid : public GridList<SkinCellData, SkinContext> {
//       const Template& CellTemplate() const override { return *_cell; }
//   };
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class GridListBase : public Component, public LayoutStep {
public:
    Ref<ScrollRect> _scrollRect;  // none: the one on this object; its content holds the cells
    Vec2 _cellSize{200, 200};     // canvas units
    Vec2 _spacing{16, 16};
    RectOffset _padding;
    int _columns = 0;  // 0: as many as fit across the view

    int count() const { return m_count; }
    int columns() const;
    // Indices shown now, first to last; empty when none.
    std::pair<int, int> VisibleRange() const;
    // The cell object showing an index, if shown.
    GameObject* CellAt(int index) const;
    int cellObjectCount() const { return static_cast<int>(m_shown.size() + m_spare.size()); }

    // Tells every shown cell to show its record again.
    void Refresh();
    void JumpTo(int index, float alignment = 0.5f);
    void ScrollTo(int index, float duration, ScrollEase ease = {}, float alignment = 0.5f);

    void OnEnable() override;
    void ApplyLayout() override { UpdateCells(); }

protected:
    void SetCount(int count);
    // A new cell object under the content; the typed list builds its template.
    virtual GameObject& MakeCell(Transform& content) = 0;
    virtual void Bind(GameObject& cell, int index) = 0;

private:
    ScrollRect* scrollRect() const;
    float RowStep() const { return _cellSize.y + _spacing.y; }
    float ContentHeight() const;
    float OffsetFor(int index, float alignment) const;
    void UpdateCells();

    int m_count = 0;
    std::map<int, Ref<GameObject>> m_shown;
    std::vector<Ref<GameObject>> m_spare;
};

// The base of a list's cells.
template <class TData, class TContext>
class GridCell : public Component {
public:
    int index() const { return m_index; }
    TContext& context() const { return *m_context; }
    // Once, when the list has made the cell.
    virtual void Initialize() {}
    // Show this record (the one at index()).
    virtual void UpdateContent(const TData& data) = 0;

private:
    template <class, class>
    friend class GridList;
    int m_index = -1;
    TContext* m_context = nullptr;
};

struct NoContext {};

template <class TData, class TContext = NoContext>
class GridList : public GridListBase {
public:
    using Cell = GridCell<TData, TContext>;

    TContext& context() { return m_context; }
    const std::vector<TData>& items() const { return m_items; }
    // Hands over every record; the shown cells show them at once.
    void UpdateContents(std::vector<TData> items) {
        m_items = std::move(items);
        SetCount(static_cast<int>(m_items.size()));
        Refresh();
    }

protected:
    // The cell's template: its root carries a Cell.
    virtual const Template& CellTemplate() const = 0;

private:
    GameObject& MakeCell(Transform& content) final {
        GameObject& g = Instantiate(CellTemplate(), &content);
        Cell* cell = g.GetComponent<Cell>();
        if (!cell) throw std::logic_error("a list cell's template has no cell on its root");
        cell->m_context = &m_context;
        cell->Initialize();
        return g;
    }
    void Bind(GameObject& g, int index) final {
        Cell* cell = g.GetComponent<Cell>();
        if (!cell || index < 0 || index >= static_cast<int>(m_items.size())) return;
        cell->m_index = index;
        cell->UpdateContent(m_items[static_cast<size_t>(index)]);
    }

    std::vector<TData> m_items;
    TContext m_context;
};

}  // namespace engine
