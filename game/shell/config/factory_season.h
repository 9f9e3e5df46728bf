// FactorySeason: every season, in the order the home screen and the first run consider them. A
// season's position here is what the run state stores as its current season.
#pragma once

#include <vector>

#include "game/shell/config/factory_asset.h"
#include "game/shell/config/season_config.h"

namespace Game {

class FactorySeason final : public FactoryAsset<FactorySeason> {
public:
    std::vector<engine::Ref<SeasonConfig>> _seasonConfigs;

    static const std::vector<engine::Ref<SeasonConfig>>& seasonConfigs() {
        return Get()._seasonConfigs;
    }
};

}  // namespace Game
