/*
 * Brings both volumes into range after loading.
 */
#include "game/shell/data/data_settings.h"

#include <algorithm>
#include <cmath>

namespace Game {

void DataSettings::Init() {
    LDataBlock::Init();
    for (auto* volume : {&_soundVolume, &_musicVolume}) {
        const float v = volume->value();
        // The finite test is needed because clamp lets NaN through.
        volume->_value = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    }
}

}  // namespace Game
