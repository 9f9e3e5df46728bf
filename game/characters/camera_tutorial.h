// The fly-by that a round plays before it starts: the rendering camera flies out to a pose that
// shows the arena, holds there, and flies back, with the HUD hidden meanwhile. The camera brain
// rests while it flies, so that the follow camera doesn't pull the view back.
#pragma once

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "framework/core/mono_cached.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class CameraTutorial final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _objDeactiveWhenPlay;  // the HUD
    engine::Ref<engine::Transform> _endCamPosition;
    float _inDuration = 2;  // seconds
    engine::Ease _inEase = engine::Ease::OutSine;
    float _stopDuration = 1;  // seconds
    float _outDuration = 1;   // seconds
    engine::Ease _outEase = engine::Ease::OutSine;

    // Out to the target's pose, a hold, and back; callers append their own step to the result.
    engine::Sequence Play(const engine::Transform& target);
    engine::Sequence Play(engine::Vec3 position, engine::Vec3 eulerAngles);
    // Out to the end pose, and stays there.
    engine::Sequence PlayEnd();
    engine::Sequence PlayEnd(engine::Vec3 position, engine::Vec3 eulerAngles);
    bool playing() const { return m_sequence.isActive(); }

    void OnDestroy() override;

private:
    engine::Sequence FlyOut(engine::Vec3 position, engine::Vec3 eulerAngles);
    void SetBrainOn(bool on);

    engine::Sequence m_sequence;
};

}  // namespace Game
