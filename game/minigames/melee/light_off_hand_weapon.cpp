/*
 * Switches a fighter's in-hand models by hiding them all first, so an id outside the list leaves
 * the hand empty.
 */
#include "game/minigames/melee/light_off_hand_weapon.h"

namespace Game {

void LightOff_HandWeapon::SetWeapon(int i) {
    for (const engine::Ref<engine::GameObject>& model : weapon)
        if (model) model->SetActive(false);
    if (i < 0 || static_cast<size_t>(i) >= weapon.size()) return;
    if (engine::GameObject* shown = weapon[static_cast<size_t>(i)].Get()) shown->SetActive(true);
}

}  // namespace Game
