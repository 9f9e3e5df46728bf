// Kraken_Player: the player's fighter in the final fight, on the player's character node.
#pragma once

#include "game/minigames/melee/melee_player.h"

namespace Game {

class Kraken_Player final : public MeleePlayer {
public:
    void SetAnimator(int id, Weapon type, float damage, float radius, float angle, float speed,
                     engine::Ref<DIderazodu::AudioConfig> sfx);

protected:
    MeleeFighter* FoeOn(engine::GameObject& object) const override;
};

}  // namespace Game
