// FactoryMiniGame: every mini-game that free play can offer (ids distinct), and the one whose title
// an interstitial reports when no mini-game is being played.
#pragma once

#include <vector>

#include "game/shell/config/factory_asset.h"
#include "game/shell/config/mini_game_config.h"

namespace Game {

class FactoryMiniGame final : public FactoryAsset<FactoryMiniGame> {
public:
    std::vector<engine::Ref<MiniGameConfig>> _configs;
    engine::Ref<MiniGameConfig> _easyObby;
    engine::Ref<MiniGameConfig> _theFloorIsLava, _colorBlock, _bladeBall;  // held, not read

    static const std::vector<engine::Ref<MiniGameConfig>>& configs() { return Get()._configs; }
    static MiniGameConfig* easyObby() { return Get()._easyObby.Get(); }
    static MiniGameConfig* theFloorIsLava() { return Get()._theFloorIsLava.Get(); }
    static MiniGameConfig* colorBlock() { return Get()._colorBlock.Get(); }
    static MiniGameConfig* bladeBall() { return Get()._bladeBall.Get(); }
};

}  // namespace Game
