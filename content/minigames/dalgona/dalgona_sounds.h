// The candy game's own sounds: a light plucked waltz for the hall, three sugar snaps for a
// segment coming off, a deep crack for a broken candy, and a wooden clock tick.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> HallWaltzLoop();  // two bars of 3/4 at 150 (about 2.4 s)
std::shared_ptr<const engine::AudioClip> SugarSnap(int variant);  // variant 0 to 2
std::shared_ptr<const engine::AudioClip> CandyCrack();
std::shared_ptr<const engine::AudioClip> ClockTick();

}  // namespace content::sounds
