/*
 * Steers a computer-controlled character by filling one input record, which Update hands to the
 * character's controller. Orders such as Idle and Chase store their parameters first and then
 * switch a state machine between idle, chase and stop. MoveTo and JumpIfNecessery write the
 * movement and jump parts of the record. The character's die and revive events also switch the
 * state, and SetTarget starts a delayed kill that can't be started again until a revive.
 */
#include "game/characters/ai.h"

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "framework/device/vibration.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/shell/config/factory_character.h"

namespace Game {

using engine::Vec3;

// The states exist from construction on, so OnCreate can subscribe to their events and register
// them at once.
AI::AI()
    : _stateIdle(std::make_unique<AIStateIdle>(*this)),
      _stateChase(std::make_unique<AIStateChase>(*this)) {}

AI::~AI() = default;

Character& AI::character() const { return *_character; }
AIAvoidance& AI::avoidance() const { return *_avoidance; }

// The machine is built when the tree wakes rather than at the first frame, so that an order given
// by the spawner in between (a chase right after the first revive) is kept.
void AI::OnCreate() {
    _avoidance = gameObject().GetComponent<AIAvoidance>();
    _inputAI = {};
    _character->eventDie.Add(DIderazodu::Delegate<>::Bind<&AI::OnCharacterDie>(this));
    _character->eventRevive.Add(DIderazodu::Delegate<>::Bind<&AI::OnCharacterRevive>(this));
    _stateIdle->eventComplete.Add(DIderazodu::Delegate<>::Bind<&AI::OnIdleComplete>(this));
    _stateChase->eventComplete.Add(DIderazodu::Delegate<>::Bind<&AI::OnChaseComplete>(this));
    _stateMachine.AddState(State::Idle, *_stateIdle);
    _stateMachine.AddState(State::Chase, *_stateChase);
    // Stop is registered without a state object, so it has no behaviour of its own.
    _stateMachine.AddState(State::Stop);
    Stop();
}

void AI::Start() {
    // Not awaited: the NPC plays on while its skin arrives.
    if (CharacterRenderer* renderer = _character->rendererComp())
        if (CharacterSkinConfig* skin = FactoryCharacter::GetRandomSkin())
            renderer->LoadSkin(*skin);
}

void AI::OnDestroy() {
    // The character may already be gone. Each removal binds the same method and object as the
    // matching Add in OnCreate. The states' events need no such step, as this AI owns the states.
    if (Character* c = _character.Get()) {
        c->eventDie.Remove(DIderazodu::Delegate<>::Bind<&AI::OnCharacterDie>(this));
        c->eventRevive.Remove(DIderazodu::Delegate<>::Bind<&AI::OnCharacterRevive>(this));
    }
}

void AI::Update() {
    // Runs before the hand-over below, so input written by a state reaches the controller in the
    // same frame.
    _stateMachine.Update();
    // Also in Stop: the last record keeps reaching the motor, so a stopped walker walks on.
    if (CharacterKC* controller = _character->controller()) controller->SetInputs(_inputAI);
}

Vec3 AI::positionGoal() const {
    // A live target is followed as it moves. If it has been destroyed, the goal falls back to the
    // position stored when the chase was ordered, not to where it was last.
    if (engine::Transform* t = _targetTransform.Get()) return t->position();
    return _targetPosition;
}

void AI::Stop() { _stateMachine.ChangeState(State::Stop); }

void AI::Idle() {
    engine::Random& random = engine::Random::Shared();
    // Setup comes before the change of state, so the state is entered with its new duration.
    _stateIdle->Setup(random.Range(_idleDurationRange.x, _idleDurationRange.y));
    _stateMachine.ChangeState(State::Idle);
}

void AI::IdleWaitForDistance(engine::Transform& target, float distance) {
    // The time-out goes where Idle() passes its random duration, with the target and distance as
    // extra conditions.
    _stateIdle->Setup(kWaitForDistanceTimeOut, &target, distance);
    _stateMachine.ChangeState(State::Idle);
}

void AI::Chase(engine::Transform* target) {
    // A null target leaves the current state and goal as they were.
    if (!target) return;
    _targetTransform = target;
    _targetPosition = target->position();
    _stateMachine.ChangeState(State::Chase);
}

void AI::Chase(Vec3 position) {
    // Without this reset, positionGoal would go on following the previous target instead of the
    // given point.
    _targetTransform.Reset();
    _targetPosition = position;
    _stateMachine.ChangeState(State::Chase);
}

bool AI::MoveTo(Vec3 destination) {
    const Vec3 position = _character->transform().position();
    // Arrival is tested on x and z separately, so the accepted area is a square and height doesn't
    // count. Both differences must be strictly below the threshold.
    if (std::abs(position.x - destination.x) < s_distanceThreshold &&
        std::abs(position.z - destination.z) < s_distanceThreshold) {
        // Stops the movement but leaves lookVector alone, so the character keeps its last heading.
        _inputAI.moveVector = Vec3{0};
        return true;
    }
    const Vec3 direction = glm::normalize(destination - position);
    // The heading turns from the current forward towards the goal by a limited step, so the
    // character curves round instead of snapping. A _turnSpeed of 4 and a frame of 0.02 seconds
    // allow a step of 0.08.
    Vec3 move = engine::RotateTowards(_character->motor()->characterForward(), direction,
                                      _turnSpeed * engine::Time::deltaTime(), 0);
    // Flattened after the turn, so a goal above or below adds no vertical movement to the record.
    move.y = 0;
    _inputAI.moveVector = move;
    _inputAI.lookVector = move;
    return false;
}

void AI::JumpIfNecessery() {
    const engine::CharacterMotor& motor = *_character->motor();
    const engine::GroundingStatus& ground = motor.groundingStatus();
    if (!ground.isStableOnGround) {
        // Clears a jump asked for on the ground, so the request isn't repeated in mid-air.
        _inputAI.jump = false;
        return;
    }
    const Vec3 forward = engine::ProjectOnPlane(motor.characterForward(), ground.groundNormal);
    // Lays the helper transform along the slope, with the ground normal as up. The length test
    // skips a forward that is almost parallel to the normal, which has no usable direction on the
    // plane. This is done before the avoidance checks are asked.
    if (glm::length(forward) > 1e-5f)
        _characterFoward->SetRotation(engine::LookRotation(forward, ground.groundNormal));
    _inputAI.jump = _avoidance->IsObstacleAhead() || _avoidance->IsFallAhead();
}

void AI::Win() {
    Stop();
    _character->Win();
}

void AI::FreezeCharacter() {
    engine::CharacterMotor& motor = *_character->motor();
    motor.SetEnabled(false);
    motor.rigidbody().SetKinematic(true);
    // Sets the animator's forward speed to zero along with the motor, as the body no longer moves.
    if (CharacterAnimator* animator = _character->animator()) animator->SetVelocityZ(0);
}

void AI::DeFreezeCharacter() {
    // Undoes the motor and rigidbody changes; the animator's speed isn't restored here.
    engine::CharacterMotor& motor = *_character->motor();
    motor.SetEnabled(true);
    motor.rigidbody().SetKinematic(false);
}

void AI::SetTarget() {
    if (_isDead) return;
    // Set at once, although the kill follows 0.5 to 2 seconds later, so further calls during the
    // delay start no second countdown and no second vibration.
    _isDead = true;
    if (_aim) _aim->SetActive(true);
    engine::StartRoutine(*this, Caught(engine::Random::Shared().Range(0.5f, 2.0f)));
    DIderazodu::Vibration::Vibration::Vibrate(DIderazodu::Vibration::VibrationType::ImpactMedium);
}

engine::Task<> AI::Caught(float delay) {
    // The outline appears straight away and marks the character during the delay; the aim object
    // is switched off after the kill.
    if (CharacterRenderer* renderer = _character->rendererComp()) renderer->SetOutLine();
    co_await engine::Seconds(delay);
    _character->Kill();
    if (_aim) _aim->SetActive(false);
}

void AI::OnCharacterDie() { Stop(); }

void AI::OnCharacterRevive() {
    _stateMachine.ChangeState(State::Idle);
    // Lets SetTarget work again in the new life.
    _isDead = false;
}

}  // namespace Game
