/*
 * Takes a skin's key from its asset path and uses it to reach the saved record and to recognise
 * the equipped skin.
 */
#include "game/shell/config/character_skin_config.h"

#include "game/shell/data/data_character_skin.h"

namespace Game {

std::string_view CharacterSkinConfig::name() const {
    const std::string_view p = path();
    const auto slash = p.rfind('/');
    // Without a slash, the whole path is the name.
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

CharacterSkinData& CharacterSkinConfig::data() const {
    return DataCharacterSkin::Get(std::string(name()));
}

bool CharacterSkinConfig::IsCurrent() const { return DataCharacterSkin::current() == name(); }

}  // namespace Game
