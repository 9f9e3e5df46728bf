/*
 * Runs a pick-up point as a loop: a weapon is shown, a trigger contact hands it to a fighter, and
 * the fighter's former weapon becomes the next one shown. The id and curWeapon change together
 * through InitializeWeapon, and a null curWeapon means nothing is on offer. The loop ends when a
 * taker had empty hands.
 */
#include "game/minigames/melee/light_off_weapon_spawn.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_ai.h"
#include "game/minigames/melee/light_off_player.h"

namespace Game {

void LightOff_WeaponSpawn::InitializeWeapon(int weaponId) {
    if (weaponId == -1 && !weapon.empty())
        weaponId = static_cast<int>(engine::Random::Shared().NextBelow(weapon.size()));
    // Stores the drawn id in place of -1, because a pick-up passes this id to the fighter. With an
    // empty list it stays -1 and the point offers nothing.
    id = weaponId;
    DeactivateAllWeapons();
    ActivateWeapon(weaponId);
}

void LightOff_WeaponSpawn::DeactivateAllWeapons() {
    for (const engine::Ref<LightOff_Weapon>& w : weapon)
        if (w) w->gameObject().SetActive(false);
}

void LightOff_WeaponSpawn::ActivateWeapon(int weaponId) {
    // Cleared before the range check, so a bad id cannot leave the previous weapon on offer.
    curWeapon.Reset();
    if (weaponId < 0 || static_cast<size_t>(weaponId) >= weapon.size()) return;
    curWeapon = weapon[static_cast<size_t>(weaponId)];
    if (curWeapon) curWeapon->gameObject().SetActive(true);
}

void LightOff_WeaponSpawn::OnTriggerEnter(engine::Collider& other) {
    // The tag only filters contacts; which fighter component the object carries is settled in
    // HandlePlayerInteraction.
    if (other.gameObject().CompareTag(kFighterTag)) HandlePlayerInteraction(other.transform());
}

void LightOff_WeaponSpawn::HandlePlayerInteraction(engine::Transform& taker) {
    if (!curWeapon || !gameObject().activeInHierarchy()) return;
    engine::GameObject& fighter = taker.gameObject();
    const LightOff_Weapon& w = *curWeapon;
    int previous = -1;
    // A dead fighter takes nothing: the point keeps its weapon for the living.
    if (auto* p = fighter.GetComponent<LightOff_Player>()) {
        if (!p->alive()) return;
        if (_pickupWeapon) DIderazodu::AudioManager::Play(*_pickupWeapon);
        // Read before arming, which replaces the held id. If the point shows 2 and the fighter
        // holds 4, the fighter leaves with 2 and the point then shows 4.
        previous = p->weaponId;
        p->SetAnimator(_ac, id, w.type, w.damage, w.radius, w.angle, w.speed, w.attackSfx);
    } else if (auto* kp = fighter.GetComponent<Kraken_Player>()) {
        if (!kp->alive()) return;
        if (_pickupWeapon) DIderazodu::AudioManager::Play(*_pickupWeapon);
        previous = kp->weaponId;
        kp->SetAnimator(id, w.type, w.damage, w.radius, w.angle, w.speed, w.attackSfx);
    } else if (auto* ai = fighter.GetComponent<LightOff_AI>()) {
        if (!ai->alive()) return;
        previous = ai->weaponId;
        // Computer fighters are given no strike sound, and the pick-up sound is not played for
        // them.
        ai->TakeWeapon(id, w.type, w.damage, w.radius, w.angle, w.speed);
    } else if (auto* kai = fighter.GetComponent<Kraken_AI>()) {
        if (!kai->alive()) return;
        previous = kai->weaponId;
        kai->TakeWeapon(id, w.type, w.damage, w.radius, w.angle, w.speed);
    } else {
        return;
    }
    // Comes last, since it changes the id and curWeapon that the arming calls above read from.
    HandleWeaponSwap(previous);
}

void LightOff_WeaponSpawn::HandleWeaponSwap(int previousWeaponId) {
    // A -1 must not reach InitializeWeapon, which would take it as a request for a random weapon.
    if (previousWeaponId == -1) {
        gameObject().SetActive(false);
        return;
    }
    InitializeWeapon(previousWeaponId);
}

}  // namespace Game
