/*
 * Climbs from an object to its nearest canvas, whose own group still counts, then folds the
 * enabled groups together.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

GroupState ResolveGroups(const GameObject& object) {
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (auto* group = g.GetComponent<CanvasGroup>(); group && group->enabled())
            chain.push_back(group);
        if (g.GetComponent<Canvas>()) break;
    }
    GroupState s;
    // Outermost first: 0.5 above 0.8 gives 0.4, or 0.8 if the inner group ignores its parents.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = s.Under(**it);
    return s;
}

}  // namespace engine
