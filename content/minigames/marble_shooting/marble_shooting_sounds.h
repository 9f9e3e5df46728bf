// The marbles game's own sounds: the swish of a throw, the glassy clack of a marble on the
// yard, the chime of a marble dropping into the hole, and a bouncy little tune for the yard.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> MarbleThrow();
std::shared_ptr<const engine::AudioClip> MarbleClack();
std::shared_ptr<const engine::AudioClip> MarbleInTheHole();
std::shared_ptr<const engine::AudioClip> YardTuneLoop();  // two bars of 4/4 at 112

}  // namespace content::sounds
