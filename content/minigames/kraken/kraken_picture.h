// The final fight's picture for the game lists: the crowned kraken rising behind a piece of the
// stage, its arms up either side and the spear lying before it, drawn from the real models.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels, drawn once, when first asked for (see picture_booth.h).
const engine::Sprite& KrakenPicture(engine::Engine& engine);

}  // namespace content
