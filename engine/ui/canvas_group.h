// Settings shared by a whole branch of the UI: its alpha, whether its controls answer, and
// whether touches stop on it or pass through to what lies behind. Groups nest: alphas multiply
// and either switch off below an off group, unless a group ignores the ones above it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float _alpha = 1;  // 0 transparent to 1 opaque
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the groups above an object, and on it, add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state under one more group, met on the way down.
    GroupState Under(const CanvasGroup& g) const {
        if (g._ignoreParentGroups) return {g._alpha, g._interactable, g._blocksRaycasts};
        return {alpha * g._alpha, interactable && g._interactable,
                blocksRaycasts && g._blocksRaycasts};
    }
};

class GameObject;
// The groups from an object up to its canvas, resolved; for controls asking about themselves.
GroupState ResolveGroups(const GameObject& object);

}  // namespace engine
