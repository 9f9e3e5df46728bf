// Free play's panel on the home screen: a scrolling grid of the mini-games on offer, and the item
// that each of them is shown as.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {
class Assets;
}

namespace content {

engine::GameObject& BuildFreePlay(engine::RectTransform& safeArea);
void RegisterMiniGameItem(engine::Assets& assets);

}  // namespace content
