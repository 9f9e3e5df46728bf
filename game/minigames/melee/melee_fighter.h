// MeleeFighter: what the four combat components of the melee rounds share. A fighter sits on a
// contestant's character node with its hit points, the weapon id it holds (-1 for none), the
// damage of its strike, its in-hand models, its vision cone and its health bar. The hit frame of
// its swing (DealDamage) strikes whatever the cone shows; a dead fighter strikes nothing.
//
// The in-hand models live on the skin model, which loads after the fighter is made and may be
// swapped: a fighter given a hand-weapons template dresses each model it finds on its character
// with it, at the grip named, and shows the weapon it holds there.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "framework/core/mono_cached.h"
#include "game/characters/character_melee.h"
#include "game/characters/field_of_view.h"
#include "game/characters/weapon.h"
#include "game/minigames/melee/light_off_hand_weapon.h"
#include "game/shell/ui/ui_healthbar.h"

namespace Game {

class Character;

class MeleeFighter : public DIderazodu::MonoCached, public ICharacterMeleeHit {
public:
    int hp = 10;        // full hit points
    int curHp = 10;     // hit points left; may go below 0
    int weaponId = -1;  // -1: empty-handed
    int dmg = 1;        // the damage of one strike
    Weapon heldType = Weapon::Empty;
    engine::Ref<LightOff_HandWeapon> weapon;
    engine::Ref<FieldOfView> fov;
    engine::Ref<UIHealthbar> healthbar;
    const engine::Template* _handWeapons = nullptr;  // a LightOff_HandWeapon with its models
    std::string _grip;  // the skin's attachment point it goes to; empty: the model's root

    Character* character() const;
    // The character is there and not dead.
    bool alive() const;

    // The hit frame of the swing: nothing at all once the fighter is dead.
    void DealDamage() final;
    // One hit received.
    virtual void TakeDamage(int damage) = 0;

    // Where the in-hand models come from and where they go; dresses the model now if it is in.
    void SetHandWeapons(const engine::Template* handWeapons, std::string grip);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What a live fighter's strike does to the fighters in its cone.
    virtual void Strike() = 0;
    // Shows the held weapon in the hand, dressing the model first if it needs it.
    void ShowHeldWeapon();
    // The bar shown, easing to curHp of hp.
    void ShowHealth();
    void HideHealth();
    // Its character died, whatever the cause; once a death.
    virtual void Fallen() {}

private:
    void OnCharacterDie();
    void DressModel();

    engine::Ref<Character> m_character;
    engine::Ref<engine::GameObject> m_dressedModel;  // the skin model last dressed
};

}  // namespace Game
