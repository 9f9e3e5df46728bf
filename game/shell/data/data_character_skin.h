// DataCharacterSkin: which skins are unlocked, keyed by the skin's name, and which one is worn.
// A fresh store wears and unlocks the shop's first skin.
#pragma once

#include <map>
#include <string>

#include "framework/data/ldata_block.h"
#include "game/shell/config/character_skin_config.h"

namespace Game {

class DataCharacterSkin final : public DIderazodu::LDataBlock<DataCharacterSkin> {
public:
    std::map<std::string, CharacterSkinData> _datas;
    std::string _current;  // name of the equipped skin

    template <class A>
    void Fields(A& a) {
        a("_datas", _datas);
        a("_current", _current);
    }

    // With no equipped skin, equips and unlocks the shop's first one; a named one is kept.
    void Init() override;

    static const std::string& current() { return instance()._current; }
    static void SetCurrent(std::string name) { instance()._current = std::move(name); }
    // The record of a skin; a name without one gets a new locked record, which is then saved.
    static CharacterSkinData& Get(const std::string& key) { return instance()._datas[key]; }
};

}  // namespace Game
