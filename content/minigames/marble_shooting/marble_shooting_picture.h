// The marbles game's picture for the game lists: the real dish and its hole on the yard's checks,
// with marbles of both sides round it and one in the hole. Drawn once, when first asked for.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels; without a renderer (a headless run) a sprite of that size with no texture.
const engine::Sprite& MarbleShootingPicture(engine::Engine& engine);

}  // namespace content
