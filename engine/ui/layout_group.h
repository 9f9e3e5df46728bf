// Groups that place their children: in a row, in a column, or in a grid of equal cells, inside
// padding, with spacing, the whole block aligned in the rectangle. A row or column may set its
// children's sizes and share out the room left over (force-expand). A child's wish comes from a
// LayoutElement, else from a layout group or a label on it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// Overrides what a child of a layout group asks for.
class LayoutElement final : public Component {
public:
    bool _ignoreLayout = false;  // the group leaves it where it is
    float _preferredWidth = -1;  // canvas units; below 0: not set
    float _preferredHeight = -1;
};

class LayoutGroup : public Component, public LayoutStep {
public:
    RectOffset _padding;
    Vec2 _childAlignment{0.5f, 0.5f};  // where the block sits: (0, 0) bottom left, (1, 1) top right

    // What this group needs to hold its children as they wish.
    virtual Vec2 PreferredSize() const = 0;

    // A rectangle's wish, for groups and for anything that sizes to its content. Along an axis
    // whose size the group sets, a child with nothing to say wishes for nothing (else its last
    // size would feed back into the next layout); elsewhere it keeps the size it has.
    static Vec2 PreferredSizeOf(const RectTransform& r, glm::bvec2 sizeSetByGroup = {false, false});

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts a child at a rectangle of this group's own space (the pivot is its origin).
    static void Place(RectTransform& child, const Rect& where);
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float _spacing = 0;  // canvas units between children
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;

    Vec2 PreferredSize() const override;
    void ApplyLayout() override;

protected:
    explicit LinearLayoutGroup(int axis) : m_axis(axis) {}

private:
    int m_axis;  // 0 lays out along x, 1 along y (top to bottom)
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells in rows from the top left, as many to a row as fit or as the constraint says.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;

    // Columns for a number of children in the current rectangle.
    int Columns(int count) const;
    Vec2 PreferredSize() const override;
    void ApplyLayout() override;
};

}  // namespace engine
