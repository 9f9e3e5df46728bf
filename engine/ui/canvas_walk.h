// Walks a canvas's tree in drawing order (depth first, siblings in order, active objects only),
// carrying what the groups and masks above each object add up to. Drawing, hit testing and the
// layout pass all see the tree through it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace engine {

struct ElementState {
    GroupState groups;
    std::optional<Rect> clip;  // canvas space; none: unclipped
    // The object's rectangle, worked out on the way down; none for an object without one.
    std::optional<RectTransform::Placement> placement;
};

namespace detail {
// The parts of an object that shape the walk, found in one pass. They are final types, so an
// exact type test finds them.
struct WalkParts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectTransform* rect = nullptr;
    const RectMask* mask = nullptr;
};

inline WalkParts FindWalkParts(const GameObject& object) {
    WalkParts p;
    for (const auto& c : object.components()) {
        if (auto* r = ComponentAs<RectTransform>(c.get()))
            p.rect = r;
        else if (auto* canvas = ComponentAs<Canvas>(c.get()))
            p.canvas = canvas;
        else if (auto* group = ComponentAs<CanvasGroup>(c.get()))
            p.group = group;
        else if (auto* mask = ComponentAs<RectMask>(c.get()))
            p.mask = mask;
    }
    return p;
}

inline std::optional<RectTransform::Placement> Place(
    const RectTransform* r, bool root, const std::optional<RectTransform::Placement>& parent) {
    if (!r) return std::nullopt;
    if (root) return RectTransform::Placement{r->rect(), Mat4{1}};
    if (parent) return r->PlaceUnder(*parent);
    return RectTransform::Placement{r->rect(), r->CanvasMatrix()};
}

template <class F>
void WalkObject(GameObject& object, ElementState state, F& visit, bool root) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    WalkParts parts = FindWalkParts(object);
    if (!root && parts.canvas) return;  // a canvas inside is a tree of its own
    if (parts.group && parts.group->enabled()) state.groups = state.groups.Under(*parts.group);
    const std::optional<RectTransform::Placement> parent = state.placement;
    state.placement = Place(parts.rect, root, parent);
    visit(object, state);
    parts = FindWalkParts(object);  // the visit may have added or moved its rectangle
    state.placement = Place(parts.rect, root, parent);
    if (parts.mask && parts.mask->enabled() && state.placement) {
        const Rect bounds = CanvasBounds(state.placement->toCanvas, state.placement->rect);
        state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
    }
    // A copy: the visit may add children (a list making its cells).
    const std::vector<Transform*> children(object.transform().children().begin(),
                                           object.transform().children().end());
    for (Transform* child : children) WalkObject(child->gameObject(), state, visit, false);
}
}  // namespace detail

// visit(GameObject&, const ElementState&) for the canvas's object and everything below it.
template <class F>
void WalkCanvas(const Canvas& canvas, F&& visit) {
    detail::WalkObject(canvas.gameObject(), ElementState{}, visit, true);
}

}  // namespace engine
