#include "game/characters/character_attack.h"

#include "engine/scene/game_object.h"
#include "game/characters/character.h"
#include "game/characters/character_melee.h"

namespace Game {

void CharacterAttack::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == kHitEvent) DealDamage();
}

void CharacterAttack::DealDamage() {
    // The character node is the nearest above that holds the Character: the skin model's own
    // parent when the animator sits on the model's root, its grandparent under an armature.
    engine::Transform* node = transform().parent();
    while (node && !node->gameObject().GetComponent<Character>()) node = node->parent();
    if (!node) return;
    engine::GameObject& character = node->gameObject();
    for (ICharacterMeleeHit* hit : character.GetComponents<ICharacterMeleeHit>()) hit->DealDamage();
    for (ICharacterMeleeKill* kill : character.GetComponents<ICharacterMeleeKill>())
        kill->KillTarget();
}

}  // namespace Game
