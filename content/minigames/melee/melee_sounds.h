// The melee weapons' sounds: a swing of its own for each kind, the pick-up and a blow landing.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

std::shared_ptr<const engine::AudioClip> SlashSwing();    // a quick bright swish
std::shared_ptr<const engine::AudioClip> SpinSwing();     // a long whirl that rises and falls
std::shared_ptr<const engine::AudioClip> StabSwing();     // a short sharp thrust
std::shared_ptr<const engine::AudioClip> SmashSwing();    // a heavy dull swoop
std::shared_ptr<const engine::AudioClip> WeaponPickup();  // a rising two-note clink
std::shared_ptr<const engine::AudioClip> BlowLands();     // a rubbery bonk with a squeak

}  // namespace content::sounds
