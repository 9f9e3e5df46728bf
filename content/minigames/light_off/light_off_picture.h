// The fight in the dark's picture for the game lists: the giant bulb glowing over the night-blue
// floor, a foam sword and a squeaky mallet lying under it, drawn from the real models.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace content {

// 320 x 200 pixels, drawn once, when first asked for (see picture_booth.h).
const engine::Sprite& LightOffPicture(engine::Engine& engine);

}  // namespace content
