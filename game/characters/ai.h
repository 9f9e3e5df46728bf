// The driver of every computer-controlled contestant. It sits on the NPC's root object above the
// character node and gives the mini-games a small vocabulary of orders: stop, idle for a while or
// until something comes near, chase an object or a point, win, freeze, and being caught. Each
// frame it runs its current state and hands the contestant's controller one input record.
#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/core/delegate.h"
#include "framework/core/state_machine.h"
#include "game/characters/ai_states.h"
#include "game/characters/character_kc_input.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class AIAvoidance;
class Character;

class AI final : public engine::Component {
public:
    enum class State { Stop = 0, Idle = 1, Chase = 2 };

    // Metres: a goal is reached when both the x and the z distance are below it.
    static inline float s_distanceThreshold = 0.2f;
    static constexpr float kWaitForDistanceTimeOut = 10;  // seconds

    engine::Ref<Character> _character;
    // A probe frame on the NPC; its forward is laid along the ground at each jump decision.
    engine::Ref<engine::Transform> _characterFoward;
    engine::Ref<engine::GameObject> _aim;      // shown over the NPC when it is caught
    engine::Ref<engine::GameObject> _health;   // a health bar some mini-games fill
    float _turnSpeed = 120;                    // radians a second the move direction may turn
    engine::Vec2 _idleDurationRange{0.5f, 1};  // seconds, both ends possible
    bool _isDead = false;                      // caught in this life

    DIderazodu::Event<> eventIdleComplete;
    DIderazodu::Event<> eventChaseComplete;

    AI();
    ~AI() override;

    Character& character() const;
    engine::Transform& characterFoward() const { return *_characterFoward; }
    engine::GameObject* aim() const { return _aim.Get(); }
    engine::GameObject* health() const { return _health.Get(); }
    AIAvoidance& avoidance() const;
    // The chased object's position while there is one, else the chased point.
    engine::Vec3 positionGoal() const;
    State state() const { return _stateMachine.CurrentState(); }
    const CharacterKCInputAI& inputAI() const { return _inputAI; }
    const AIStateIdle& stateIdle() const { return *_stateIdle; }
    const AIStateChase& stateChase() const { return *_stateChase; }

    // Orders.
    void Stop();
    void Idle();
    void IdleWaitForDistance(engine::Transform& target, float distance);
    void Chase(engine::Transform* target);  // none is ignored
    void Chase(engine::Vec3 position);
    // One steering step; true once the destination is reached (x and z within the threshold).
    bool MoveTo(engine::Vec3 destination);
    bool MoveToGoal() { return MoveTo(positionGoal()); }
    void Win();
    void FreezeCharacter();
    void DeFreezeCharacter();
    // Caught: once a life, the aim mark, a pulse, and death after a random half to two seconds.
    void SetTarget();
    void SetIdleDurationRange(engine::Vec2 range) { _idleDurationRange = range; }
    // Asks for a jump when a wall or a drop (or lethal ground) lies ahead on stable ground.
    void JumpIfNecessery();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCharacterDie();
    void OnCharacterRevive();
    void OnIdleComplete() { eventIdleComplete.Raise(); }
    void OnChaseComplete() { eventChaseComplete.Raise(); }
    engine::Task<> Caught(float delay);

    CharacterKCInputAI _inputAI;
    engine::Ref<AIAvoidance> _avoidance;
    DIderazodu::StateMachine<State> _stateMachine;
    std::unique_ptr<AIStateIdle> _stateIdle;
    std::unique_ptr<AIStateChase> _stateChase;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Vec3 _targetPosition{0};
};

}  // namespace Game
