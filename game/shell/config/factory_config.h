// FactoryConfig: tuning shared by the contestants and a few mini-games.
#pragma once

#include <cstdint>

#include "game/shell/config/factory_asset.h"

namespace Game {

class FactoryConfig final : public FactoryAsset<FactoryConfig> {
public:
    float _characterBoosterJumpMultiple = 1.3f;   // jump speed with the Shoes booster
    float _characterBoosterSpeedMultiple = 1.3f;  // walking speed with the Speed booster
    float _parkourRaceReviveDelay = 2;            // seconds before a fallen racer comes back
    uint32_t _layerMaskLadder = 0;                // physics layers (bits) that hold ladders

    static float characterBoosterJumpMultiple() { return Get()._characterBoosterJumpMultiple; }
    static float characterBoosterSpeedMultiple() { return Get()._characterBoosterSpeedMultiple; }
    static float parkourRaceReviveDelay() { return Get()._parkourRaceReviveDelay; }
    static uint32_t layerMaskLadder() { return Get()._layerMaskLadder; }
};

}  // namespace Game
