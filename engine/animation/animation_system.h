// The animation pass: an engine module that evaluates every enabled Animator once a frame, in the
// update phase after coroutines and tweens, in the order the animators were enabled.
//
// Figures far from the viewpoint (where the scene is seen from, which the camera layer gives
// after it has moved the camera, for the next pass alone) are posed at most kFarPoseRate times a
// second: their graphs still move on every frame and their events fire as they would, only their
// bones are written less often. Without a viewpoint every figure is posed every frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/frame_loop.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    static AnimationSystem& Current();

    // Beyond this many metres from the viewpoint a figure is posed at the lower rate.
    static constexpr float kFullRateDistance = 25;
    static constexpr float kFarPoseRate = 30;  // poses a second

    // Moves every enabled animator on by deltaTime seconds of game time.
    void Evaluate(float deltaTime);
    int animatorCount() const;

    void SetViewpoint(std::optional<Vec3> at) { m_viewpoint = at; }
    std::optional<Vec3> viewpoint() const { return m_viewpoint; }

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
    std::optional<Vec3> m_viewpoint;
};

}  // namespace engine
