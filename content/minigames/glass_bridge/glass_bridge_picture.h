// The glass bridge's picture for the game lists: two lines of panes high over the chequered floor,
// the safe ones glowing green, one pane already gone, and the finish arch beyond.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels, drawn once, when first asked for (see picture_booth.h).
const engine::Sprite& GlassBridgePicture(engine::Engine& engine);

}  // namespace content
