// The tug of war's picture for the game lists: two toy-block platforms over the gap with the
// rope across, a team of toy figures leaning back on each side and the red arrow pointing down
// into the drop, drawn from the set's own shapes and colours.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels, drawn once, when first asked for (see picture_booth.h).
const engine::Sprite& TugOfWarPicture(engine::Engine& engine);

}  // namespace content
