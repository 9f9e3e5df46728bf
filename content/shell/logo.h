// The game's logo: the two words of its name on toy blocks of the palette's colours, each block
// tilted a little, that pop in one after another when it appears.
#pragma once

#include "engine/ui/rect_transform.h"

namespace content {

// Builds the logo centred in r, `scale` times its size on the start-up screen.
void BuildLogo(engine::RectTransform& r, float scale = 1);

}  // namespace content
