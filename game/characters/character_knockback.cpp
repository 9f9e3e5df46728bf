/*
 * Pushes share one velocity, while the routine that spends it is replaced on every push, so speed
 * builds up across pushes. The routine runs once a frame, writes the pose through the character
 * and hands control back to the NPC driver when the speed is gone.
 */
#include "game/characters/character_knockback.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/vector3_extens.h"

namespace Game {

void CharacterKnockback::OnCreate() {
    if (_AI) return;
    if (Character* c = character()) _AI = c->gameObject().GetComponentInParent<AI>();
}

Character* CharacterKnockback::character() {
    if (!_character) {
        engine::GameObject& self = gameObjectCached();
        Character* found = self.GetComponent<Character>();
        if (!found) found = self.GetComponentInChildren<Character>();
        _character = found;
    }
    return _character.Get();
}

void CharacterKnockback::AddForce(engine::Vec3 force, std::function<void()> onComplete) {
    _velocity += force;
    // Two routines at once would each apply drag and move the contestant, doubling both.
    m_slide.Stop();
    m_slide = engine::StartRoutine(*this, Slide(std::move(onComplete)));
}

engine::Task<> CharacterKnockback::Slide(std::function<void()> onComplete) {
    if (_AI) _AI->SetEnabled(false);
    for (;;) {
        // Tested before moving, so a push without horizontal speed still switches the driver back
        // on and calls onComplete.
        if (Vector3Extens::XZMagnitude(_velocity) <= kStopSpeed) {
            if (_AI) _AI->SetEnabled(true);
            if (onComplete) onComplete();
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        // With a drag of 1, a frame of 0.02 seconds turns 3 into 2.94. The floor at zero keeps a
        // very long frame from reversing the slide.
        const float keep = std::max(0.0f, 1 - _linearDrag * dt);
        _velocity = {_velocity.x * keep, 0, _velocity.z * keep};
        if (Character* c = character()) {
            const engine::CharacterMotor* motor = c->motor();
            const bool driven = motor && motor->isActiveAndEnabled();
            const engine::Vec3 at = driven ? motor->transientPosition() : c->transform().position();
            // Only the yaw is kept, so the contestant slides upright.
            const float yaw =
                engine::EulerAngles(driven ? motor->transientRotation() : c->transform().rotation())
                    .y;
            c->SetPositionAndRotation(at + _velocity * dt, engine::Euler(0, yaw, 0));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Game
