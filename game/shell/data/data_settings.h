// DataSettings: the player's settings: music and sound volume (the settings screen stores 1 for on
// and 0 for off) and whether the phone vibrates.
#pragma once

#include "framework/data/ldata_block.h"
#include "framework/data/lvalue.h"

namespace Game {

class DataSettings final : public DIderazodu::LDataBlock<DataSettings> {
public:
    DIderazodu::LValue<float> _soundVolume{1};  // 0 to 1; 0 or below is muted
    DIderazodu::LValue<float> _musicVolume{1};
    DIderazodu::LValue<bool> _vibration{true};

    template <class A>
    void Fields(A& a) {
        a("_soundVolume", _soundVolume);
        a("_musicVolume", _musicVolume);
        a("_vibration", _vibration);
    }

    // A value the file lacks keeps its default; a volume outside 0 to 1 is brought into it.
    void Init() override;

    static DIderazodu::LValue<float>& soundVolume() { return instance()._soundVolume; }
    static DIderazodu::LValue<float>& musicVolume() { return instance()._musicVolume; }
    static DIderazodu::LValue<bool>& vibration() { return instance()._vibration; }
};

}  // namespace Game
