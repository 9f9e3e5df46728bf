/*
 * Gives a store that names no worn skin its starting one.
 */
#include "game/shell/data/data_character_skin.h"

#include "game/shell/config/factory_character.h"

namespace Game {

void DataCharacterSkin::Init() {
    LDataBlock::Init();
    if (!_current.empty()) return;
    const auto& skins = FactoryCharacter::skins();
    // Without a first skin the name stays empty.
    if (skins.empty() || !skins.front()) return;
    _current = std::string(skins.front()->name());
    _datas[_current].Unlock();
}

}  // namespace Game
