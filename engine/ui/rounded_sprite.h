// White rounded rectangles made in code, for the kit's panels, buttons, lips, shadows and round
// knobs: sliced, the corners keep their radius at any size, and a tint colours them.
#pragma once

#include "engine/ui/sprite.h"

namespace engine {

class TextureStore;

// A sliceable rounded square with corners of this radius (canvas units at border scale 1),
// its edge smoothed over `blur` pixels: about 1 for a crisp shape, more for a soft shadow.
Sprite MakeRoundedSprite(TextureStore& textures, float radius, float blur = 1);

}  // namespace engine
