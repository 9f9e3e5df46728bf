// The game's sound effects, synthesised when first asked for and kept for the run: one for each
// kind of thing a player does or sees happen.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

using Clip = std::shared_ptr<const engine::AudioClip>;

Clip Click();   // a button pressed
Clip Pop();     // a panel or a bubble popping in
Clip Whoosh();  // something thrown or swung, a fast camera move
Clip Coin();    // a coin collected
Clip Win();     // a round won
Clip Lose();    // a round lost

}  // namespace content::sounds
