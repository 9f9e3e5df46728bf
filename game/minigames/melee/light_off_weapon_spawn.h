// LightOff_WeaponSpawn: a pick-up point on the floor. It shows one of its floor models; a live
// fighter who walks into it takes that weapon and leaves the one it held in its place, and a
// fighter who held nothing empties the point for the rest of the round.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/core/ref.h"
#include "engine/physics/contacts.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/melee/light_off_weapon.h"

namespace Game {

class LightOff_WeaponSpawn final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    static constexpr const char* kFighterTag = "Player";  // on every fighter's character

    engine::Ref<LightOff_Weapon> curWeapon;  // shown and offered now
    int id = 0;                              // the weapon id shown; -1 draws one at start
    std::shared_ptr<const engine::AnimationGraph> _ac;  // the fight in the dark's player graph
    std::vector<engine::Ref<LightOff_Weapon>> weapon;   // the floor models, by weapon id
    engine::Ref<DIderazodu::AudioConfig> _pickupWeapon;

    // Shows weapon w (-1: one drawn at random) and offers it.
    void InitializeWeapon(int weaponId);
    void DeactivateAllWeapons();
    void ActivateWeapon(int weaponId);
    // A fighter's character came in: it takes the weapon shown, if it is a live fighter.
    void HandlePlayerInteraction(engine::Transform& taker);
    // After a pick-up: the point offers what the taker dropped, or goes for good.
    void HandleWeaponSwap(int previousWeaponId);

    void Start() override { InitializeWeapon(id); }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game
