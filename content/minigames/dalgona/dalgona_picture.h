// The candy game's picture for the game lists: its real candy, star cut and needle on the checked
// cloth, drawn from its own models into the UI's textures. Drawn once, when first asked for.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels; without a renderer (a headless run) a sprite of that size with no texture.
const engine::Sprite& DalgonaPicture(engine::Engine& engine);

}  // namespace content
