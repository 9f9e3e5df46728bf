// The screens' own sounds: the party loop under the home screen and the lobby, and the lobby's
// coin drop, piggy-bank break, victory and gate.
#pragma once

#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"

namespace engine {
class Assets;
}

namespace content {

void RegisterScreenSounds(engine::Assets& assets);

// Loaded on first use and kept for the run.
engine::Ref<DIderazodu::AudioConfig> ScreenMusic();
engine::Ref<DIderazodu::AudioConfig> CoinDropSound();
engine::Ref<DIderazodu::AudioConfig> PigBreakSound();
engine::Ref<DIderazodu::AudioConfig> VictorySound();
engine::Ref<DIderazodu::AudioConfig> GateSound();

}  // namespace content
