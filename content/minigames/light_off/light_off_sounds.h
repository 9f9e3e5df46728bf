// The fight in the dark's own sounds: the big switch that cuts the lights, the clock's tick, the
// sting when the light comes back for the winner, and the dormitory's uneasy music loop.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> LightSwitch();    // a heavy clack and a power-down hum
std::shared_ptr<const engine::AudioClip> DormTick();       // a dry clock tick
std::shared_ptr<const engine::AudioClip> LightsUpSting();  // a bright rising chord
// Two bars in D minor at 112 beats a minute: a plucked walking bass, a ticking hat and a
// tiptoeing celesta line, sneaky rather than scary.
std::shared_ptr<const engine::AudioClip> DormLoop();

}  // namespace content::sounds
