#include "content/characters/skin_configs.h"

#include <fmt/format.h>

#include "content/characters/contestant_skins.h"
#include "content/characters/skin_pictures.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/config/character_skin_config.h"

namespace content {

std::string SkinConfigPath(std::string_view name) { return fmt::format("Skins/{}", name); }

void RegisterSkinConfigs(engine::Assets& assets) {
    for (auto list : {ContestantSkins(), GuardSkins()})
        for (const SkinDesign& d : list)
            assets.RegisterAsset<Game::CharacterSkinConfig>(SkinConfigPath(d.name), [&d] {
                auto config = std::make_unique<Game::CharacterSkinConfig>();
                config->_model = SkinModelPath(d.name);
                const SkinPictures& pictures = PicturesOf(engine::Engine::Current(), d);
                config->_thumbnail = pictures.thumbnail;
                config->_avatar = pictures.avatar;
                return config;
            });
}

}  // namespace content
