/*
 * Rebuilds the list of visible targets on each check and starts an attack when the list is not
 * empty and the cooldown has run out. A sphere query finds the candidates, then IsTargetVisible
 * narrows them by angle and by line of sight. Attack plays the animation and sound and records the
 * time that the next check compares with; it deals no damage itself.
 */
#include "game/characters/field_of_view.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"

void FieldOfView::Start() { _char = gameObject().GetComponent<Game::Character>(); }

void FieldOfView::SetRange(Game::Weapon /*type*/, float r, float a, float speed) {
    radius = r;
    angle = a;
    attackCooldown = speed;
}

void FieldOfView::FieldOfViewCheck() {
    // Emptied before the early return too, so no target of an earlier frame lingers.
    visibleTargets.clear();
    const engine::Vec3 eye = transform().position() + engine::Vec3{0, kEyeHeight, 0};
    const std::vector<engine::Collider*> seen =
        radius > 0 ? engine::Physics::OverlapSphere(eye, radius, targetMask)
                   : std::vector<engine::Collider*>{};
    // The owner's own collider is normally among them: one alone means nothing seen.
    if (seen.size() < 2) {
        canSeeTarget = false;
        return;
    }
    for (engine::Collider* c : seen) {
        if (&c->gameObject() == &gameObject()) continue;
        if (IsTargetVisible(c->transform())) visibleTargets.emplace_back(&c->transform());
    }
    canSeeTarget = !visibleTargets.empty();
    // With a cooldown of 1 and an attack at 10.0, the next comes at 11.0 or later. The initial
    // time of minus infinity lets the first attack through at once.
    if (canSeeTarget && canAttack &&
        engine::Time::timeAsDouble() >= lastAttackTime + attackCooldown)
        Attack();
}

bool FieldOfView::IsTargetVisible(const engine::Transform& target) const {
    // Angle and sight line are measured from the owner's origin, not from the raised centre of the
    // reach sphere.
    const engine::Vec3 from = transform().position();
    const engine::Vec3 offset = target.position() - from;
    const float distance = glm::length(offset);
    const engine::Vec3 direction = distance > 1e-5f ? offset / distance : engine::Vec3{0};
    const engine::Vec3 forward = transform().forward();
    const float between =
        distance > 1e-5f && glm::length(forward) > 0 ? engine::Angle(forward, direction) : 0;
    // Half the opening lies on either side of forward: an angle of 90 admits targets less than 45
    // degrees off. An angle of 0 admits none.
    if (!(between < angle / 2)) return false;
    if (distance <= 0) return true;
    return !engine::Physics::Raycast(from, direction, distance, obstructionMask);
}

void FieldOfView::Attack() {
    Game::Character* character = gameObject().GetComponent<Game::Character>();
    Game::CharacterAnimator* facade = character ? character->animator() : nullptr;
    engine::Animator* animator = facade ? facade->animator() : nullptr;
    // Returns before the time is recorded, so an owner without an animator does not use up its
    // cooldown.
    if (!animator) return;
    animator->SetTrigger("Attack");
    lastAttackTime = engine::Time::timeAsDouble();
    if (DIderazodu::AudioConfig* sfx = _attackSfx.Get()) DIderazodu::AudioManager::Play(*sfx);
}
