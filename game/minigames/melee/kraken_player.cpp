/*
 * Arms the player for the final fight through the shared Arm, passing no animation graph, and
 * counts only objects with a Kraken_AI as foes.
 */
#include "game/minigames/melee/kraken_player.h"

#include "game/minigames/melee/kraken_ai.h"

namespace Game {

void Kraken_Player::SetAnimator(int id, Weapon type, float damage, float radius, float angle,
                                float speed, engine::Ref<DIderazodu::AudioConfig> sfx) {
    Arm(nullptr, id, type, damage, radius, angle, speed, std::move(sfx));
}

MeleeFighter* Kraken_Player::FoeOn(engine::GameObject& object) const {
    return object.GetComponent<Kraken_AI>();
}

}  // namespace Game
