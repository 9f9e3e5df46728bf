/*
 * Builds the corners clockwise from the bottom left, pairing the rectangle's low y with uv.max.y
 * because y grows up while v grows down.
 */
#include "engine/ui/graphic.h"

namespace engine {

UiQuad Graphic::MakeQuad(const Rect& p, const Rect& uv, Color color, TextureId texture) {
    UiQuad q;
    q.texture = texture;
    q.corners = {UiVertex{{p.min.x, p.min.y}, {uv.min.x, uv.max.y}, color},
                 UiVertex{{p.min.x, p.max.y}, {uv.min.x, uv.min.y}, color},
                 UiVertex{{p.max.x, p.max.y}, {uv.max.x, uv.min.y}, color},
                 UiVertex{{p.max.x, p.min.y}, {uv.max.x, uv.max.y}, color}};
    return q;
}

}  // namespace engine
