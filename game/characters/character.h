// The hub of a contestant, the player's or an NPC's: it holds the contestant's motor, controller,
// skin renderer and animation, keeps its life state, booster flags and number label, and is the
// one way a contestant is revived, killed, held still or made to celebrate. It hands the
// contestant's physics contacts to the arena props it touches (ICharacterCollidable).
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/contacts.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"
#include "game/shell/boosters/booster_type.h"

namespace engine {
class CharacterMotor;
class Text;
}  // namespace engine

namespace Game {

class CharacterKC;
class CharacterRenderer;
class CharacterAnimator;

class Character final : public DIderazodu::MonoCached,
                        public engine::ICollisionListener,
                        public engine::ITriggerListener {
public:
    enum class State { Normal = 0, Die = 1 };

    // Physics layers agreed with the art: living contestants, and dead (or marked) ones.
    static constexpr int kLayerAlive = 3;
    static constexpr int kLayerDead = 6;

    engine::Ref<engine::CharacterMotor> _motor;
    engine::Ref<CharacterKC> _controller;
    engine::Ref<CharacterRenderer> _renderer;
    engine::Ref<CharacterAnimator> _animator;
    bool _isPlayer = false;
    State _state = State::Normal;
    bool _boosterJetpackEnabled = false;
    bool _boosterShoesEnabled = false;
    bool _boosterSpeedEnabled = false;
    bool _boosterStrengthEnabled = false;
    bool _boosterHintEnabled = false;
    // Floats over the contestant with its number; the spawners write it ("456" for the player).
    engine::Ref<engine::Text> charId;

    DIderazodu::Event<> eventDie;     // once a death
    DIderazodu::Event<> eventRevive;  // every revive
    DIderazodu::Event<> eventBoosterUpdate;

    bool isPlayer() const { return _isPlayer; }
    State state() const { return _state; }
    bool isDead() const { return _state == State::Die; }
    CharacterKC* controller() const;
    engine::CharacterMotor* motor() const;
    CharacterRenderer* rendererComp() const;
    CharacterAnimator* animator() const;
    bool boosterJetpackEnabled() const { return _boosterJetpackEnabled; }
    bool boosterShoesEnabled() const { return _boosterShoesEnabled; }
    bool boosterSpeedEnabled() const { return _boosterSpeedEnabled; }
    bool boosterStrengthEnabled() const { return _boosterStrengthEnabled; }
    bool boosterHintEnabled() const { return _boosterHintEnabled; }

    // Alive at the pose, at once (no sweep): also an NPC's first placement.
    void Revive(engine::Vec3 position, engine::Quat rotation);
    // The one way to kill a contestant: clears its label, then dies unless already dead.
    void Kill();
    // Motor off and the win pose; the contestant stays alive.
    void Win();
    // Motor on or off; the body never turns under physics either way.
    void SetEnabled(bool enabled);
    void SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation);
    // One booster on (its flag, and the motor multiplier of Shoes and Speed); always tells
    // eventBoosterUpdate, also for a type that changes nothing.
    void ActiveBooster(BoosterType type);
    // Clears the jetpack and shoes flags and both motor multipliers.
    void DeactiveBooster();
    // Falls no longer kill this contestant.
    void DisableDieByFalling();

    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Die();
};

}  // namespace Game
