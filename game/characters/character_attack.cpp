#include "game/characters/character_attack.h"

#include "engine/scene/game_object.h"
#include "game/characters/character_melee.h"

namespace Game {

void CharacterAttack::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == kHitEvent) DealDamage();
}

void CharacterAttack::DealDamage() {
    engine::Transform* parent = transform().parent();
    engine::Transform* node = parent ? parent->parent() : nullptr;
    if (!node) return;
    engine::GameObject& character = node->gameObject();
    for (ICharacterMeleeHit* hit : character.GetComponents<ICharacterMeleeHit>()) hit->DealDamage();
    for (ICharacterMeleeKill* kill : character.GetComponents<ICharacterMeleeKill>())
        kill->KillTarget();
}

}  // namespace Game
