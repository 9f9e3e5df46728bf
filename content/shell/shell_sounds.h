// The shell's shared sounds: the button click, the countdown's tick, a round's win and loss, the
// guard's rifle, the hunter's slash and the relay's voice cue, each an audio configuration that
// FactoryAudio names.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {
class Assets;
}

namespace content::shell {

std::shared_ptr<const engine::AudioClip> TickSound();   // a wooden clock tick
std::shared_ptr<const engine::AudioClip> GunSound();    // a toy rifle's pop and thump
std::shared_ptr<const engine::AudioClip> SlashSound();  // a blade's swish
std::shared_ptr<const engine::AudioClip> VoiceSound();  // a bright "hup!"

void RegisterShellSounds(engine::Assets& assets);

}  // namespace content::shell
