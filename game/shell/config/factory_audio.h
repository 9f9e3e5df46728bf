// FactoryAudio: the sounds that many scenes share: the button click, the countdown tick, the
// round's win and loss, the guard's rifle, the hunter's slash and the relay's voice cue.
#pragma once

#include "framework/audio/audio_config.h"
#include "game/shell/config/factory_asset.h"

namespace Game {

class FactoryAudio final : public FactoryAsset<FactoryAudio> {
public:
    using Sound = engine::Ref<DIderazodu::AudioConfig>;

    Sound _sfxUIButtonClick;
    Sound _sfxCountdown;  // the one-second tick of a round's clock
    Sound _sfxWinMinigame;
    Sound _sfxLoseMinigame;
    Sound _sfxWinChallenge;  // held, not played
    Sound _sfxGun;
    Sound _sfxSlash;
    Sound _sfxVoice;

    static DIderazodu::AudioConfig* sfxUIButtonClick() { return Get()._sfxUIButtonClick.Get(); }
    static DIderazodu::AudioConfig* sfxCountdown() { return Get()._sfxCountdown.Get(); }
    static DIderazodu::AudioConfig* sfxWinMinigame() { return Get()._sfxWinMinigame.Get(); }
    static DIderazodu::AudioConfig* sfxLoseMinigame() { return Get()._sfxLoseMinigame.Get(); }
    static DIderazodu::AudioConfig* sfxWinChallenge() { return Get()._sfxWinChallenge.Get(); }
    static DIderazodu::AudioConfig* sfxGun() { return Get()._sfxGun.Get(); }
    static DIderazodu::AudioConfig* sfxSlash() { return Get()._sfxSlash.Get(); }
    static DIderazodu::AudioConfig* sfxVoice() { return Get()._sfxVoice.Get(); }
};

}  // namespace Game
