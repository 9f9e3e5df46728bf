// The animation pass: an engine module that evaluates every enabled Animator once a frame, in the
// update phase after coroutines and tweens, in the order the animators were enabled.
#pragma once

#include <vector>

#include "engine/scene/frame_loop.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    static AnimationSystem& Current();

    // Moves every enabled animator on by deltaTime seconds of game time.
    void Evaluate(float deltaTime);
    int animatorCount() const;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Compact();

    Engine& m_engine;
    int m_system = 0;
    std::vector<Animator*> m_animators;  // nullptr where one left during a pass
    bool m_evaluating = false;
    bool m_holes = false;
};

}  // namespace engine
