/*
 * Gathers the rigid bodies under a model into a part list, holds them still for the animation, and
 * later frees them with an outward push. Explode works from the stored list alone, so GetParts has
 * to fill it first. Apart from that, a hit event from the animation is passed up the hierarchy as
 * a DealDamage call.
 */
#include "game/characters/character_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/characters/character_attack.h"
#include "game/characters/character_melee.h"

namespace Game {

void CharacterRagdoll::GetParts() {
    // Cleared first, so that a second call does not list a body twice.
    _parts.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        engine::Collider* collider = body->gameObject().GetComponent<engine::Collider>();
        body->SetKinematic(true);
        if (collider) collider->SetEnabled(false);
        _parts.push_back({&body->transform(), body, collider});
    }
}

void CharacterRagdoll::Explode() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    const engine::Vec3 centre = transform().position();
    for (Part& part : _parts) {
        if (part.collider) part.collider->SetEnabled(true);
        if (!part.rigidbody) continue;
        // Must come before the push, because a kinematic body does not respond to forces.
        part.rigidbody->SetKinematic(false);
        if (part.transform) part.transform->SetParent(&transform(), true);
        part.rigidbody->AddExplosionForce(_explodeForce, centre, _explodeRadius);
    }
}

void CharacterRagdoll::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == CharacterAttack::kHitEvent) DealDamage();
}

void CharacterRagdoll::DealDamage() {
    // The nearest level above that carries a combat component: the contestant's own.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        const auto hits = t->gameObject().GetComponents<ICharacterMeleeHit>();
        if (hits.empty()) continue;
        // Every combat component on this level is told, then the climb ends, so one swing never
        // reaches a second level.
        for (ICharacterMeleeHit* hit : hits) hit->DealDamage();
        return;
    }
}

}  // namespace Game
