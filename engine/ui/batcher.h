// Turns one canvas into its draw list: every graphic's quads in drawing order, placed, tinted,
// faded by their groups and cut by their masks, then merged into batches.
#pragma once

#include <optional>

#include "engine/ui/draw_list.h"

namespace engine {

class Canvas;

// scale: real pixels per canvas unit (1 for world canvases, which stay in canvas units).
UiDrawList BuildDrawList(const Canvas& canvas, float scale);

// Appends a placed quad to a list, joining the last batch when one draw call can still cover
// it. clip is where the quad must be cut (none: nowhere).
void AppendQuad(UiDrawList& list, const UiQuad& quad, const std::optional<Rect>& clip);

}  // namespace engine
