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
};

namespace detail {
template <class F>
void WalkObject(GameObject& object, ElementState state, F& visit, bool root) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    if (!root && object.GetComponent<Canvas>()) return;  // a canvas inside is a tree of its own
    if (auto* g = object.GetComponent<CanvasGroup>(); g && g->enabled())
        state.groups = state.groups.Under(*g);
    visit(object, state);
    if (auto* m = object.GetComponent<RectMask>(); m && m->enabled()) {
        if (auto* r = object.GetComponent<RectTransform>()) {
            const Rect bounds = r->CanvasBounds();
            state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
        }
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
