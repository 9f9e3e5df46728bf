// A region of a texture that images show, with its size at 1:1 and the borders that a sliced
// image keeps unstretched.
#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

struct Sprite {
    TextureId texture = kWhiteTexture;
    Rect uv{{0, 0}, {1, 1}};  // region of the texture; v grows downward
    Vec2 size{0};             // pixels at 1:1, which is one canvas unit each
    RectOffset border;        // pixels kept unstretched on each side when sliced
};

}  // namespace engine
