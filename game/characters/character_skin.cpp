/*
 * Chooses the cloth material of a skin model when the model is created. OnCreate walks up the
 * parents, takes the strongest colour rule it finds and calls the matching setter. The setters all
 * end in SetCloth, and all but UpdateMaterial first check the flag that UpdateMaterial raises.
 */
#include "game/characters/character_skin.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/characters/ai.h"

namespace Game {

const engine::Material* CharacterSkin::clothMaterial() const {
    if (!_cloth) return nullptr;
    return _cloth->sharedMaterial(_clothMaterialIndex).get();
}

void CharacterSkin::SetCloth(std::shared_ptr<engine::Material> material) {
    // A missing renderer or material leaves the cloth as it is, so callers need not check either.
    if (!_cloth || !material) return;
    _cloth->SetSharedMaterial(std::move(material), _clothMaterialIndex);
}

void CharacterSkin::SetRandom() {
    if (_isInitialized || skin.empty()) return;
    // The pick is used as an index: with three colours it has to be 0, 1 or 2.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(skin.size()));
    SetCloth(skin[static_cast<size_t>(pick)]);
}

void CharacterSkin::SetGray() {
    if (_isInitialized) return;
    SetCloth(defaultSkin);
}

void CharacterSkin::SetFirstColor() {
    if (_isInitialized || skin.empty()) return;
    SetCloth(skin.front());
}

void CharacterSkin::SetClothByColor(std::shared_ptr<engine::Material> material) {
    if (_isInitialized) return;
    SetCloth(std::move(material));
}

// Does not test the flag itself, so a repeated call can still change the cloth.
void CharacterSkin::UpdateMaterial(std::shared_ptr<engine::Material> material) {
    SetCloth(std::move(material));
    _isInitialized = true;
}

void CharacterSkin::OnCreate() {
    SkinColorRule rule = SkinColorRule::Keep;
    std::vector<ISkinColorRule*> wearers;
    for (const engine::Transform* t = transform().parent(); t; t = t->parent()) {
        t->gameObject().GetComponents(wearers);
    }
    // The enum's numeric order is the precedence: First (1) and Gray (3) together give Gray.
    for (const ISkinColorRule* w : wearers) rule = std::max(rule, w->skinColorRule());
    // An NPC's brain sits on its contestant's root: it asks for a random colour. The player's
    // model is made in its first colour, which is what it asks for.
    if (FindInParents<AI>(transform().parent())) rule = std::max(rule, SkinColorRule::Random);
    switch (rule) {
        case SkinColorRule::Gray: SetGray(); break;
        case SkinColorRule::Random: SetRandom(); break;
        case SkinColorRule::First: SetFirstColor(); break;
        case SkinColorRule::Keep: break;
    }
}

}  // namespace Game
