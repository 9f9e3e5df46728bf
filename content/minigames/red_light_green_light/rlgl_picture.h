// The red-light game's picture for the game lists: the giant peg doll looking out over the start
// of the striped field, drawn from her own model.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels, drawn once, when first asked for (see picture_booth.h).
const engine::Sprite& RedLightGreenLightPicture(engine::Engine& engine);

}  // namespace content
