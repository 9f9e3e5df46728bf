/*
 * Polls every LateUpdate instead of reacting to changes, and writes the height or the hint's state
 * only when it differs from the one wanted.
 */
#include "content/shell/grid_content_fit.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace content::ui {

void GridContentFit::LateUpdate() {
    engine::RectTransform& r = engine::RectTransform::Of(gameObject());
    if (_grid) {
        const float height = _grid->PreferredSize().y;
        if (r._sizeDelta.y != height) r._sizeDelta.y = height;
    }
    if (_emptyHint) {
        bool any = false;
        for (const engine::Transform* child : r.transform().children())
            any = any || child->gameObject().activeSelf();
        // Equal flags mean the hint is wrong: it must be active exactly when no child is.
        if (_emptyHint->activeSelf() == any) _emptyHint->SetActive(!any);
    }
}

}  // namespace content::ui
