#include "content/shell/character_config.h"

#include <fmt/format.h>

#include <memory>
#include <span>

#include "content/characters/contestant_skins.h"
#include "content/characters/skin_pictures.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_character.h"

namespace content::shell {

namespace {

void RegisterSkins(engine::Engine& engine, std::span<const SkinDesign> designs) {
    engine::Engine* running = &engine;
    for (const SkinDesign& design : designs)
        engine.assets().RegisterAsset<Game::CharacterSkinConfig>(
            SkinConfigPath(design.name), [running, &design] {
                auto skin = std::make_unique<Game::CharacterSkinConfig>();
                const SkinPictures& pictures = PicturesOf(*running, design);
                skin->_thumbnail = pictures.thumbnail;
                skin->_avatar = pictures.avatar;
                skin->_model = SkinModelPath(design.name);
                return skin;
            });
}

Game::FactoryCharacter::SkinList List(std::span<const SkinDesign> designs) {
    Game::FactoryCharacter::SkinList list;
    for (const SkinDesign& design : designs)
        list.emplace_back(
            Game::LoadConfigAsset<Game::CharacterSkinConfig>(SkinConfigPath(design.name)));
    return list;
}

}  // namespace

std::string SkinConfigPath(std::string_view name) { return fmt::format("Skins/{}", name); }

void RegisterCharacterConfig(engine::Engine& engine) {
    RegisterSkins(engine, ContestantSkins());
    RegisterSkins(engine, GuardSkins());
    engine.assets().RegisterAsset<Game::FactoryCharacter>(
        Game::FactoryCharacter::ResourcePath(), [] {
            auto f = std::make_unique<Game::FactoryCharacter>();
            f->_skins = List(ContestantSkins());
            f->_roleGuarSkins = List(GuardSkins());
            return f;
        });
}

}  // namespace content::shell
