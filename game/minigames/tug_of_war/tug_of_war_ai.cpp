/*
 * Takes a contestant off the rope at the first trigger it enters, and reports an opponent's fall
 * to the gameplay, which counts it toward the win.
 */
#include "game/minigames/tug_of_war/tug_of_war_ai.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"

namespace Game {

void TugOfWar_AI::OnTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger()) return;
    if (auto* animator = gameObject().GetComponent<CharacterAnimator>()) animator->SetJumping(true);
    // Off the rope: the root, which the rope carries, stays where it is in the world.
    if (engine::Transform* root = transform().parent(); root && root->parent())
        root->SetParent(nullptr, true);
    // The steps above serve both teams and any trigger; from here on it is the score, and m_fell
    // keeps one body from counting twice if it enters the gap again.
    if (other.gameObject().tag() != "Tool" || isPlayerTeam || m_fell) return;
    m_fell = true;
    if (gameplay) gameplay->EnemAIFallingDown();
}

// Checked every frame, so a dead body found kinematic is handed back to physics on the next
// update.
void TugOfWar_AI::Update() {
    if (auto* character = gameObject().GetComponent<Character>(); character && character->isDead())
        if (engine::CharacterMotor* motor = character->motor();
            motor && motor->rigidbody().isKinematic())
            motor->rigidbody().SetKinematic(false);
}

}  // namespace Game
