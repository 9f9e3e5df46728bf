// FactoryCharacter: the skins of the shop (the first is the default), of the guard role and of
// nobody yet, and the lookups of the equipped one.
#pragma once

#include <span>
#include <vector>

#include "game/shell/config/character_skin_config.h"
#include "game/shell/config/factory_asset.h"

namespace Game {

class FactoryCharacter final : public FactoryAsset<FactoryCharacter> {
public:
    using SkinList = std::vector<engine::Ref<CharacterSkinConfig>>;

    SkinList _skins;
    SkinList _roleGuarSkins;
    SkinList _iosSkins;   // held, not read
    SkinList _fakeSkins;  // read only by GetFakeSkinCurrent

    static const SkinList& skins() { return Get()._skins; }
    static const SkinList& roleGuarSkins() { return Get()._roleGuarSkins; }
    static const SkinList& iosSkins() { return Get()._iosSkins; }
    static const SkinList& fakeSkins() { return Get()._fakeSkins; }

    // The equipped skin of a list, else its first skin; nullptr only for an empty list.
    static CharacterSkinConfig* GetSkinCurrent() { return Current(skins()); }
    static CharacterSkinConfig* GetGuarSkinCurrent() { return Current(roleGuarSkins()); }
    static CharacterSkinConfig* GetFakeSkinCurrent() { return Current(fakeSkins()); }
    // A skin drawn uniformly from the shop's list, for an NPC; nullptr for an empty list.
    static CharacterSkinConfig* GetRandomSkin();

private:
    static CharacterSkinConfig* Current(const SkinList& list);
};

}  // namespace Game
