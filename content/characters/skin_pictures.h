// Pictures of a skin drawn from its real model into the UI's textures: the shop thumbnail (the
// whole figure, three-quarter on) and the avatar (head and shoulders), on a clear background so
// that a panel shows through. Drawn once a skin when first asked for.
#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace content {

struct SkinDesign;

struct SkinPictures {
    engine::Sprite thumbnail;  // 256 x 320 pixels
    engine::Sprite avatar;     // 192 x 192 pixels
};

// Made on first use and kept for the run. Without a renderer (a headless run) the sprites are
// plain white of the same sizes, so that layouts hold.
const SkinPictures& PicturesOf(engine::Engine& engine, const SkinDesign& design);

}  // namespace content
