// The two acting states of the NPC brain: idling (standing at or walking on to the current goal
// until a time-out, or until something comes near) and chasing a goal, stepping round any
// contestant met on the way.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "framework/core/delegate.h"
#include "framework/core/state_machine.h"

namespace engine {
class Transform;
}

namespace Game {

class AI;

class AIStateIdle final : public DIderazodu::IStateMachine {
public:
    explicit AIStateIdle(AI& ai) : _ai(ai) {}

    // No target: only the time-out ends the idle.
    void Setup(float timeOut, engine::Transform* target = nullptr, float targetDistance = 0);

    void Init() override {}
    void OnStart() override { _time = 0; }
    void OnUpdate() override;
    void OnStop() override {}

    float timeOut() const { return _timeOut; }
    engine::Transform* target() const { return _target.Get(); }
    float targetDistance() const { return _targetDistance; }

    DIderazodu::Event<> eventComplete;

private:
    AI& _ai;
    float _time = 0;     // seconds in the state
    float _timeOut = 0;  // seconds
    engine::Ref<engine::Transform> _target;
    float _targetDistance = 0;  // metres
};

class AIStateChase final : public DIderazodu::IStateMachine {
public:
    // Seconds after which a sidestep is given up: a side point behind a wall or past a ledge
    // would otherwise hold the NPC for ever (two metres take under half a second to walk).
    static constexpr float kEvadeTimeOut = 1.5f;
    static constexpr float kEvadeDistance = 2;  // metres from the contestant met

    explicit AIStateChase(AI& ai) : _ai(ai) {}

    void Init() override {}
    void OnStart() override { _evading = false; }
    void OnUpdate() override;
    void OnStop() override {}

    bool evading() const { return _evading; }
    engine::Vec3 evadePosition() const { return _evadePosition; }

    DIderazodu::Event<> eventComplete;

private:
    AI& _ai;
    bool _evading = false;
    engine::Vec3 _evadePosition{0};
    float _evadeTime = 0;  // seconds since the sidestep began
};

}  // namespace Game
