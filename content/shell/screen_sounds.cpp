/*
 * Registers the screens' sounds as audio assets under one path prefix and hands them out through
 * small accessors. RegisterScreenSounds has to run before an accessor is called, and the name
 * given to Get must match the registered one letter for letter, as the path is the only link
 * between them.
 */
#include "content/shell/screen_sounds.h"

#include <string>

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/scene/assets.h"
#include "game/shell/config/config_asset.h"

namespace content {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

void Register(engine::Assets& assets, const char* name, Clip (*make)(),
              DIderazodu::AudioType type = DIderazodu::AudioType::Sound) {
    assets.RegisterAsset<DIderazodu::AudioConfig>(
        std::string("Audio/Screens/") + name, [make, type] {
            auto config = std::make_unique<DIderazodu::AudioConfig>();
            // The clip is made here, when the asset is built, because only the function pointer is
            // captured. Sounds default to the Sound type; the party loop passes Music explicitly.
            config->Construct(make());
            config->_type = type;
            return config;
        });
}

engine::Ref<DIderazodu::AudioConfig> Get(const char* name) {
    return Game::LoadConfigAsset<DIderazodu::AudioConfig>(std::string("Audio/Screens/") + name);
}

}  // namespace

void RegisterScreenSounds(engine::Assets& assets) {
    Register(assets, "Music", sounds::PartyLoop, DIderazodu::AudioType::Music);
    Register(assets, "CoinDrop", sounds::Coin);
    Register(assets, "PigBreak", sounds::Pop);
    Register(assets, "Victory", sounds::Win);
    Register(assets, "Gate", sounds::Whoosh);
}

engine::Ref<DIderazodu::AudioConfig> ScreenMusic() { return Get("Music"); }
engine::Ref<DIderazodu::AudioConfig> CoinDropSound() { return Get("CoinDrop"); }
engine::Ref<DIderazodu::AudioConfig> PigBreakSound() { return Get("PigBreak"); }
engine::Ref<DIderazodu::AudioConfig> VictorySound() { return Get("Victory"); }
engine::Ref<DIderazodu::AudioConfig> GateSound() { return Get("Gate"); }

}  // namespace content
