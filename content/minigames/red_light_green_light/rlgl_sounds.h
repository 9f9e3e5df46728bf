// The red-light game's own sounds: the music box that plays while the light is green (and stops
// dead on red), the two light cues and the doll's head turning.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// A tinkling music-box loop in G major: two bars at 132 beats a minute (about 3.6 s) of bell
// tune, plucked bass and a soft tick.
std::shared_ptr<const engine::AudioClip> MusicBoxLoop();
std::shared_ptr<const engine::AudioClip> GreenCue();  // a rising two-note chime
std::shared_ptr<const engine::AudioClip> RedCue();    // a falling buzz
std::shared_ptr<const engine::AudioClip> DollTurn();  // a wooden creak and clack

}  // namespace content::sounds
