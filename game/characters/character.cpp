#include "game/characters/character.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/device/vibration.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_collidable.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/shell/config/factory_config.h"

namespace Game {

namespace {

ICharacterCollidable* CollidableOf(const engine::Collider& other) {
    return other.gameObject().GetComponentInParent<ICharacterCollidable>();
}

}  // namespace

void Character::OnCreate() {
    engine::GameObject& self = gameObjectCached();
    if (!_motor) _motor = self.GetComponent<engine::CharacterMotor>();
    if (!_controller) _controller = self.GetComponent<CharacterKC>();
    if (!_renderer) _renderer = self.GetComponent<CharacterRenderer>();
    if (!_animator) _animator = self.GetComponent<CharacterAnimator>();
}

CharacterKC* Character::controller() const { return _controller.Get(); }
engine::CharacterMotor* Character::motor() const { return _motor.Get(); }
CharacterRenderer* Character::rendererComp() const { return _renderer.Get(); }
CharacterAnimator* Character::animator() const { return _animator.Get(); }

void Character::Revive(engine::Vec3 position, engine::Quat rotation) {
    _state = State::Normal;
    gameObjectCached().SetLayer(kLayerAlive);
    if (_motor) _motor->SetPositionAndRotation(position, rotation, true);
    if (_animator) _animator->PlayRevive();
    SetEnabled(true);
    eventRevive.Raise();
}

void Character::Kill() {
    if (charId) charId->SetText("");
    Die();
}

void Character::Die() {
    if (_state == State::Die) return;
    _state = State::Die;
    SetEnabled(false);
    gameObjectCached().SetLayer(kLayerDead);
    eventDie.Raise();
    if (_isPlayer)
        DIderazodu::Vibration::Vibration::Vibrate(
            DIderazodu::Vibration::VibrationType::ImpactHeavy);
    if (_renderer) _renderer->DisableOutline();
}

void Character::Win() {
    SetEnabled(false);
    if (_animator) _animator->PlayWin();
}

void Character::SetEnabled(bool enabled) {
    if (!_motor) return;
    _motor->SetEnabled(enabled);
    _motor->rigidbody().SetConstraints(engine::kFreezeRotation);
}

void Character::SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation) {
    if (_motor) _motor->SetPositionAndRotation(position, rotation, true);
}

void Character::ActiveBooster(BoosterType type) {
    switch (type) {
        case BoosterType::JetPack: _boosterJetpackEnabled = true; break;
        case BoosterType::Shoes:
            _boosterShoesEnabled = true;
            if (_controller)
                _controller->SetJumpUpSpeedMultiple(FactoryConfig::characterBoosterJumpMultiple());
            break;
        case BoosterType::Speed:
            if (_controller)
                _controller->SetBoosteSpeedMultiple(FactoryConfig::characterBoosterSpeedMultiple());
            _boosterSpeedEnabled = true;
            break;
        case BoosterType::Strength: _boosterStrengthEnabled = true; break;
        case BoosterType::Hint: _boosterHintEnabled = true; break;
        default: break;  // Shield and Null change nothing here
    }
    eventBoosterUpdate.Raise();
}

void Character::DeactiveBooster() {
    _boosterJetpackEnabled = false;
    _boosterShoesEnabled = false;
    if (_controller) {
        _controller->SetJumpUpSpeedMultiple(1);
        _controller->SetBoosteSpeedMultiple(1);
    }
    eventBoosterUpdate.Raise();
}

void Character::DisableDieByFalling() {
    if (auto* detector = gameObjectCached().GetComponent<CharacterFallDetector>())
        engine::Destroy(*detector);
}

void Character::OnCollisionEnter(const engine::Collision& c) {
    if (auto* target = CollidableOf(*c.collider)) target->OnCollisionEnterFunc(*this);
}

void Character::OnCollisionExit(const engine::Collision& c) {
    if (auto* target = CollidableOf(*c.collider)) target->OnCollisionExitFunc(*this);
}

void Character::OnTriggerEnter(engine::Collider& other) {
    if (auto* target = CollidableOf(other)) target->OnTriggerEnterFunc(*this);
}

void Character::OnTriggerExit(engine::Collider& other) {
    if (auto* target = CollidableOf(other)) target->OnTriggerExitFunc(*this);
}

}  // namespace Game
