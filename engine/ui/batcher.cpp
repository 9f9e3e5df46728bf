#include "engine/ui/batcher.h"

#include <optional>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

Rect Bounds(const UiQuad& q) {
    Rect b{q.corners[0].position, q.corners[0].position};
    for (const UiVertex& v : q.corners) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

void AppendQuad(UiDrawList& list, const UiQuad& quad, const std::optional<Rect>& clip) {
    const Rect bounds = Bounds(quad);
    if (clip && !bounds.Overlaps(*clip)) return;  // cut away entirely
    // A quad wholly inside its clip looks the same drawn with any clip that also holds it, or
    // with none; only a quad that is really cut needs its own.
    const bool cut = clip && !Inside(bounds, *clip);
    if (!list.batches.empty()) {
        UiBatch& last = list.batches.back();
        const bool sameLook = last.texture == quad.texture && last.sdf == quad.sdf &&
                              (!quad.sdf || last.sdfStyle == quad.sdfStyle);
        const bool sameClip = cut ? (last.clipped && last.clip == *clip)
                                  : (!last.clipped || Inside(bounds, last.clip));
        if (sameLook && sameClip) {
            list.quads.push_back(quad);
            ++last.quadCount;
            return;
        }
    }
    UiBatch b;
    b.texture = quad.texture;
    b.sdf = quad.sdf;
    b.sdfStyle = quad.sdfStyle;
    b.clipped = cut;
    if (cut) b.clip = *clip;
    b.firstQuad = static_cast<int>(list.quads.size());
    b.quadCount = 1;
    list.batches.push_back(b);
    list.quads.push_back(quad);
}

UiDrawList BuildDrawList(const Canvas& canvas, float scale) {
    UiDrawList list;
    list.sortOrder = canvas._sortOrder;
    list.worldSpace = !canvas.screenSpace();
    list.canvasToWorld = canvas.canvasToWorld();
    std::vector<UiQuad> local;
    WalkCanvas(canvas, [&](GameObject& object, const ElementState& state) {
        if (state.groups.alpha <= 0) return;
        std::optional<Rect> clip;
        if (state.clip) clip = Rect{state.clip->min * scale, state.clip->max * scale};
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            local.clear();
            g->Populate(local);
            if (local.empty()) continue;
            const Mat4 m = g->rectTransform().CanvasMatrix();
            const Color tint = g->tint() * Color{1, 1, 1, state.groups.alpha};
            for (UiQuad& q : local) {
                bool visible = false;
                for (UiVertex& v : q.corners) {
                    v.position = Vec2(m * Vec4(v.position, 0, 1)) * scale;
                    v.color *= tint;
                    visible = visible || v.color.a > 0;
                }
                if (q.sdf) q.sdfStyle.outlineColor.a *= tint.a;
                if (visible || (q.sdf && q.sdfStyle.outline > 0 && q.sdfStyle.outlineColor.a > 0))
                    AppendQuad(list, q, clip);
            }
        }
    });
    return list;
}

}  // namespace engine
