// CharacterSkinConfig: one skin of the contestants: its shop pictures, the model template that
// dresses the figure and its unlock record, which the skin data block keeps under the skin's
// name. CharacterSkinData is that saved record.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/assets.h"
#include "engine/ui/sprite.h"

namespace Game {

struct CharacterSkinData {
    bool _isUnlocked = false;

    bool isUnlocked() const { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }

    template <class A>
    void Fields(A& a) {
        a("_isUnlocked", _isUnlocked);
    }
};

class CharacterSkinConfig final : public engine::Asset {
public:
    engine::Sprite _thumbnail;  // the shop cell
    engine::Sprite _avatar;     // the race's progress bar
    std::string _model;         // template path of the skin model, instantiated by reference

    const engine::Sprite& thumbnail() const { return _thumbnail; }
    const engine::Sprite& avatar() const { return _avatar; }
    const std::string& model() const { return _model; }

    // The skin's key everywhere: the last part of its catalogue path ("Skins/Bunny" is "Bunny").
    std::string_view name() const;
    // The saved unlock record; asking adds a locked one for a skin the store has not seen.
    CharacterSkinData& data() const;
    // Whether this is the equipped skin; names compare exactly, letter case included.
    bool IsCurrent() const;
};

}  // namespace Game
