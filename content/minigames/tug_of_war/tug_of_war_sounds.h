// The tug of war's own sounds: a stomping work-song loop for the pull, the tap's rope creak and
// thump, and the slide whistle of an opponent dropping into the gap.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// Two bars at 112 beats a minute (about 4.3 s): a stomp and clap, a plodding bass and a horn
// figure that heaves on the first beat.
std::shared_ptr<const engine::AudioClip> HeaveLoop();
std::shared_ptr<const engine::AudioClip> RopeTap();     // a short creak over a soft thump
std::shared_ptr<const engine::AudioClip> GapWhistle();  // a falling slide whistle

}  // namespace content::sounds
