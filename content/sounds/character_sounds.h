// The contestants' sounds, synthesised when first asked for and kept for the run: footsteps (a
// seamless loop at running pace, and one step), the jump and the landing, two falling whistles,
// the comic death, the guard's shot and the splat of a hit; and their audio configurations.
#pragma once

#include <string>
#include <string_view>

#include "content/sounds/effects.h"

namespace engine {
class Assets;
}

namespace content::sounds {

Clip FootstepsLoop();  // two soft steps a loop, 0.6 s, joins without a seam
Clip Footstep();
Clip Jump();             // a springy boing up
Clip Land();             // a soft thud
Clip Fall(int variant);  // a long falling whistle; variant 0 or 1
Clip Death();            // a bonk and a deflating wobble
Clip Shot();             // a toy rifle's crack
Clip Hit();              // a wet splat of paint

// Each sound above as an audio configuration, "Audio/Characters/<name>" in the catalogue:
// Footsteps (a loop, placed in the world), Footstep, Jump, Land, Fall, FallLow, Death, Shot, Hit.
std::string CharacterSoundPath(std::string_view name);
void RegisterCharacterSounds(engine::Assets& assets);

}  // namespace content::sounds
