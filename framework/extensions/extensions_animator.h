// Helpers on animators: the length of a clip that the animator's graph plays, by the clip's name.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace DIderazodu {

struct ExtensionsAnimator {
    // Seconds; the first clip of that name in the graph (its layers and states in order, blend
    // points included), 0 when there is none.
    static float GetLength(const engine::Animator& animator, std::string_view clipName) {
        const engine::AnimationGraph* graph = animator.graph();
        if (!graph) return 0;
        for (const engine::AnimationLayer& layer : graph->layers())
            for (const engine::AnimationState& state : layer.states()) {
                if (state.clip && state.clip->name() == clipName) return state.clip->length();
                for (const engine::BlendPoint& point : state.blend)
                    if (point.clip && point.clip->name() == clipName) return point.clip->length();
            }
        return 0;
    }
};

}  // namespace DIderazodu
