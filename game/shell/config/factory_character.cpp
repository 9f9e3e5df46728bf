/*
 * Picks the equipped skin from a list, or a random one from the shop's.
 */
#include "game/shell/config/factory_character.h"

#include "engine/core/random.h"

namespace Game {

CharacterSkinConfig* FactoryCharacter::Current(const SkinList& list) {
    for (const auto& skin : list)
        if (skin && skin->IsCurrent()) return skin.Get();
    return list.empty() ? nullptr : list.front().Get();
}

CharacterSkinConfig* FactoryCharacter::GetRandomSkin() {
    const auto& list = skins();
    if (list.empty()) return nullptr;
    // The upper bound must be exclusive: for 5 skins the call passes 0 and 5, and the last valid
    // index is 4.
    return list[static_cast<size_t>(
                    engine::Random::Shared().Range(0, static_cast<int>(list.size())))]
        .Get();
}

}  // namespace Game
