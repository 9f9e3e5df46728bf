// The motor controller of every contestant. Once a physics step the engine's character motor asks
// it for a facing and a velocity; it answers from the inputs of the player's controls or the NPC
// brain: walking with speed multipliers, air control under gravity and drag, jumps with grace
// times on both sides of leaving the ground, a jetpack with a fuel tank, and climbing ladders in
// three phases (snap on, climb, step off the top). It also writes the locomotion parameters of
// the animation and plays the jump sound.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/character_controller.h"
#include "framework/core/mono_cached.h"
#include "framework/core/state_machine.h"
#include "game/characters/character_kc_input.h"

namespace engine {
class CharacterMotor;
class Collider;
}  // namespace engine

namespace Game {

class CharacterAnimator;
class CharacterSfx;
class Ladder;

class CharacterKC final : public DIderazodu::MonoCached, public engine::ICharacterController {
public:
    enum class State { Default = 0, Climbing = 1 };
    enum class StateClimb { Enter = 0, Middle = 1, Exit = 2 };
    enum class OrientationMethod { TowardsCamera = 0, TowardsMovement = 1 };
    enum class OrientationBonusMethod {
        None = 0,
        TowardsGravity = 1,
        TowardsGroundSlopeAndGravity = 2
    };

    engine::Ref<engine::CharacterMotor> _motor;  // found on this object when not set

    float _stableMoveSpeedMax = 4.5f;   // metres per second on stable ground
    float _stableMoveSharpness = 1000;  // per second: how fast the ground speed reaches its target
    OrientationMethod _orientationMethod = OrientationMethod::TowardsMovement;
    OrientationBonusMethod _orientationBonusMethod = OrientationBonusMethod::TowardsGravity;
    float _orientationSharpness = 10;       // per second, turning toward the look direction
    float _orientationBonusSharpness = 10;  // per second, straightening the up axis

    float _airMoveSpeedMax = 4.5f;       // metres per second that air control may reach
    float _airAccelerationSpeed = 1000;  // metres per second squared
    float _airDrag = 0.1f;               // per second

    bool _jumpAllowedWhenSliding = false;
    float _jumpUpSpeed = 11;                   // metres per second
    float _jumpScalableForwardSpeed = 0;       // metres per second along the move input
    float _jumpPreGroundingGraceTime = 0.5f;   // seconds a request waits for ground
    float _jumpPostGroundingGraceTime = 0.5f;  // seconds after leaving ground a jump may start

    float _ladderClimbSpeed = 5;       // metres per second
    float _ladderClimbPadding = 0.2f;  // metres kept from the ladder face
    float _ladderEnterSpeed = 15;      // per second, the snap onto the ladder
    float _ladderExitSpeed = 15;       // per second, the move off the top

    float _jetpackPower = 30;            // metres per second the thrust aims for, upward
    float _jetpackDuration = 3;          // seconds of thrust from a full tank
    float _jetpackRefuelDuration = 1;    // seconds to fill an empty tank
    float _jetpackJumpMagnitude = 0.3f;  // share of the jump speed kicked in on the ground

    std::vector<engine::Ref<engine::Collider>> _ignoredColliders;  // passed through
    engine::Vec3 _gravity{0, -30, 0};                              // metres per second squared

    // Walking speed factor that mini-games set to slow their contestants.
    float slowSpeedMultiple = 1;

    void SetInputs(const CharacterKCInputPlayer& inputs);
    void SetInputs(const CharacterKCInputAI& inputs);
    // Added once at the next step, in the Default state; ignored while climbing.
    void AddVelocity(engine::Vec3 velocity);

    State stateCurrent() const { return m_stateMachine.CurrentState(); }
    StateClimb stateClimb() const { return _stateClimb; }
    engine::CharacterMotor* motor() const;
    engine::Vec3 gravity() const { return _gravity; }
    void SetGravity(engine::Vec3 g) { _gravity = g; }
    float jetPackFuel() const { return _jetPackFuel; }
    float jumpUpSpeedMultiple() const { return _jumpUpSpeedMultiple; }
    void SetJumpUpSpeedMultiple(float m) { _jumpUpSpeedMultiple = m; }
    float boosteSpeedMultiple() const { return _boosteSpeedMultiple; }
    void SetBoosteSpeedMultiple(float m) { _boosteSpeedMultiple = m; }
    engine::Vec3 moveInputVector() const { return _moveInputVector; }
    engine::Vec3 lookInputVector() const { return _lookInputVector; }
    bool jumpRequested() const { return _jumpRequested; }

    void OnCreate() override;
    void Update() override;

    void UpdateRotation(engine::Quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(engine::Vec3& currentVelocity, float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void PostGroundingUpdate(float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime) override;
    bool IsColliderValidForCollisions(const engine::Collider& collider) override;

private:
    void OnStateChanged();
    bool CanJumpHere() const;
    void UpdateDefaultVelocity(engine::Vec3& velocity, float dt);
    void UpdateClimbingVelocity(engine::Vec3& velocity, float dt);
    void LookForLadder();

    engine::Vec3 _moveInputVector{0};
    engine::Vec3 _lookInputVector{0};
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    float _jumpTimeSinceRequested = std::numeric_limits<float>::infinity();
    float _jumpUpSpeedMultiple = 1;
    float _boosteSpeedMultiple = 1;
    float _timeSinceLastAbleToJump = 0;
    engine::Vec3 _internalVelocityAdd{0};
    engine::Ref<CharacterSfx> _sfx;
    engine::Ref<CharacterAnimator> _animator;
    engine::Ref<Ladder> _ladder;
    engine::Vec3 _ladderClimbDirection{0};
    engine::Vec3 _ladderClimbLocalPoint{0};
    float _jetPackFuel = 0;
    bool _jetPackRefueling = false;
    bool _jetPackEnable = false;
    StateClimb _stateClimb = StateClimb::Enter;
    DIderazodu::StateMachine<State> m_stateMachine;
};

}  // namespace Game
