#include "game/shell/audio/bgm_helper.h"

#include "framework/audio/audio_manager.h"

namespace Game {

DIderazodu::AudioScript* BGMHelper::playing() {
    // A sound object back in the pool plays for someone else, or for nobody.
    if (_asBGM && _asBGM->isFree()) _asBGM.Reset();
    return _asBGM.Get();
}

void BGMHelper::Play(const DIderazodu::AudioConfig& config) {
    if (DIderazodu::AudioScript* now = playing()) {
        if (now->config() && now->config()->clip() == config.clip()) return;
        now->Stop();
    }
    _asBGM = DIderazodu::AudioManager::Play(config, true);
}

void BGMHelper::Stop() {
    if (DIderazodu::AudioScript* now = playing()) now->Stop();
    _asBGM.Reset();
}

}  // namespace Game
