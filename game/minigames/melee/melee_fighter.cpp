/*
 * Holds what every fighter shares: the link to its character, the gate on its blows, the weapon
 * model in its hand and its health bar. The character's death event reaches the subclass through
 * Fallen, and DealDamage reaches it through Strike. The weapon model hangs on a skin model that
 * can arrive late or be replaced, so Update watches for a new one and dresses it with the weapon
 * now held.
 */
#include "game/minigames/melee/melee_fighter.h"

#include "engine/animation/rig.h"
#include "engine/scene/game_object.h"
#include "game/characters/character.h"
#include "game/characters/character_renderer.h"

namespace Game {

void MeleeFighter::OnCreate() {
    m_character = gameObjectCached().GetComponent<Character>();
    if (m_character)
        m_character->eventDie.Add(
            DIderazodu::Delegate<>::Bind<&MeleeFighter::OnCharacterDie>(this));
}

void MeleeFighter::OnDestroy() {
    // Removes the same method and object pair that OnCreate added, so the character's event does
    // not call a destroyed fighter.
    if (m_character)
        m_character->eventDie.Remove(
            DIderazodu::Delegate<>::Bind<&MeleeFighter::OnCharacterDie>(this));
}

Character* MeleeFighter::character() const { return m_character.Get(); }

// An object without a Character counts as not alive, so it deals no blows.
bool MeleeFighter::alive() const { return m_character && !m_character->isDead(); }

void MeleeFighter::DealDamage() {
    if (alive()) Strike();
}

void MeleeFighter::OnCharacterDie() {
    // Its cone no longer starts swings; any swing already on its way lands on nothing.
    if (fov) fov->canAttack = false;
    Fallen();
}

// Only the pointer is kept and later skins are dressed from it, so the template must outlive this
// fighter.
void MeleeFighter::SetHandWeapons(const engine::Template* handWeapons, std::string grip) {
    _handWeapons = handWeapons;
    _grip = std::move(grip);
    DressModel();
}

void MeleeFighter::Update() {
    // A skin model arrives a few frames after the character, and again after a skin swap.
    if (!m_character || !m_character->rendererComp()) return;
    // While no model has arrived both sides are null and nothing is done; afterwards only a
    // changed model costs work.
    if (m_character->rendererComp()->model() != m_dressedModel.Get()) DressModel();
}

void MeleeFighter::DressModel() {
    CharacterRenderer* renderer = m_character ? m_character->rendererComp() : nullptr;
    engine::GameObject* model = renderer ? renderer->model() : nullptr;
    if (!model) return;
    // Recorded before the weapon search, so a model that yields no weapons is not searched again
    // every frame.
    m_dressedModel = model;
    weapon = model->GetComponentInChildren<LightOff_HandWeapon>(true);
    // Models the skin already carries are preferred; otherwise a set is made at the named grip, or
    // at the model's root when the rig or the point is missing.
    if (!weapon && _handWeapons) {
        engine::Transform* grip = &model->transform();
        if (auto* rig = model->GetComponent<engine::Rig>(); rig && !_grip.empty())
            if (engine::Transform* point = rig->attachmentPoint(_grip)) grip = point;
        weapon = engine::Instantiate(*_handWeapons, grip).GetComponent<LightOff_HandWeapon>();
    }
    // Uses the current id, so the weapon in hand survives a skin swap.
    if (weapon) weapon->SetWeapon(weaponId);
}

// Expects weaponId to be set already. If no models can be found or made yet, nothing shows until
// Update dresses the next skin model.
void MeleeFighter::ShowHeldWeapon() {
    if (!weapon) weapon = gameObjectCached().GetComponentInChildren<LightOff_HandWeapon>(true);
    if (!weapon) DressModel();
    if (weapon) weapon->SetWeapon(weaponId);
}

void MeleeFighter::ShowHealth() {
    if (!healthbar) return;
    // The bar may be hidden until the first hit, so it is switched on before its value is updated.
    if (!healthbar->gameObject().activeSelf()) healthbar->gameObject().SetActive(true);
    healthbar->UpdateHealthBar(curHp);
}

void MeleeFighter::HideHealth() {
    if (healthbar) healthbar->gameObject().SetActive(false);
}

}  // namespace Game
