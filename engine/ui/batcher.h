// Turns one canvas into its draw list: every graphic's quads in drawing order, placed, tinted,
// faded by their groups and cut by their masks, then merged into batches.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/draw_list.h"

namespace engine {

class Canvas;

// scale: real pixels per canvas unit (1 for world canvases, which stay in canvas units).
UiDrawList BuildDrawList(const Canvas& canvas, float scale);

// Gathers placed quads in drawing order into batches. A quad joins the last batch it can share
// a draw call with, looking back past batches it doesn't overlap (drawing it earlier then looks
// the same), so that rows of alike controls cost one call per texture, not one per control.
class DrawListBuilder {
public:
    // clip: where the quad must be cut (none: nowhere).
    void Add(const UiQuad& quad, const std::optional<Rect>& clip);
    // The quads, batch by batch, into the list.
    void Finish(UiDrawList& list);

    static constexpr int kLookBack = 16;  // batches

private:
    struct Pending {
        UiBatch batch;
        std::vector<UiQuad> quads;
        std::vector<Rect> bounds;
    };
    std::vector<Pending> m_batches;
};

}  // namespace engine
