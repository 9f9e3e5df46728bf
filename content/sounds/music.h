// The game's music: short original loops, made when first asked for, that play round without a
// seam under the effects.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// A bright, bouncy loop in F major for the home screen and the lobby: four bars at 116 beats a
// minute (about 8.3 s) of bass, chord stabs, a toy-organ tune and drums.
std::shared_ptr<const engine::AudioClip> PartyLoop();

}  // namespace content::sounds
