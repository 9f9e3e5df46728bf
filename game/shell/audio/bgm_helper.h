// BGMHelper: one background track at a time. Asking for the track that already plays leaves it
// playing, so that scenes with the same music join without a restart. BGMStarter plays a scene's
// track when the scene starts.
#pragma once

#include "engine/scene/component.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_script.h"

namespace Game {

class BGMHelper {
public:
    // Loops config as the music, stopping what played before unless it is the same clip.
    static void Play(const DIderazodu::AudioConfig& config);
    static void Stop();
    // The sound object of the music now playing, or nothing.
    static DIderazodu::AudioScript* playing();

private:
    static inline engine::Ref<DIderazodu::AudioScript> _asBGM;
};

class BGMStarter final : public engine::Component {
public:
    engine::Ref<DIderazodu::AudioConfig> _bgm;

    void Start() override {
        if (_bgm) BGMHelper::Play(*_bgm);
    }
};

}  // namespace Game
