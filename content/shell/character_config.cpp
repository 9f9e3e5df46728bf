/*
 * Registers the FactoryCharacter asset, whose two lists point to skin records that are registered
 * elsewhere under SkinConfigPath.
 */
#include "content/shell/character_config.h"

#include <memory>
#include <span>

#include "content/characters/contestant_skins.h"
#include "content/characters/skin_configs.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_character.h"

namespace content::shell {

namespace {

// Keeps the order of the designs, so reordering them reorders the list; an empty span gives an
// empty list.
Game::FactoryCharacter::SkinList List(std::span<const SkinDesign> designs) {
    Game::FactoryCharacter::SkinList list;
    for (const SkinDesign& design : designs)
        list.emplace_back(
            Game::LoadConfigAsset<Game::CharacterSkinConfig>(SkinConfigPath(design.name)));
    return list;
}

}  // namespace

void RegisterCharacterConfig(engine::Engine& engine) {
    engine.assets().RegisterAsset<Game::FactoryCharacter>(
        Game::FactoryCharacter::ResourcePath(), [] {
            // The records are loaded inside the factory, so they need to be registered by the time
            // it runs, not before this call.
            auto f = std::make_unique<Game::FactoryCharacter>();
            f->_skins = List(ContestantSkins());
            f->_roleGuarSkins = List(GuardSkins());
            return f;
        });
}

}  // namespace content::shell
