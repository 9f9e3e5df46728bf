/*
 * Walks a canvas, moves each graphic's quads into scaled canvas space and packs them into batches
 * that keep the visible drawing order. BuildDrawList hands the quads to the builder in walk order,
 * and Add either appends a quad to a recent batch or opens a new one. Finish runs last and
 * flattens the batches into the list.
 */
#include "engine/ui/batcher.h"

#include <algorithm>
#include <optional>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// An upright box, so a turned quad gets a larger one than it fills. That can split batches
// needlessly but can't hide an overlap.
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

void DrawListBuilder::Add(const UiQuad& quad, const std::optional<Rect>& clip) {
    const Rect bounds = Bounds(quad);
    if (clip && !bounds.Overlaps(*clip)) return;  // cut away entirely
    // A quad wholly inside its clip looks the same drawn with any clip that also holds it, or
    // with none; only a quad that is really cut needs its own.
    const bool cut = clip && !Inside(bounds, *clip);
    auto fits = [&](const UiBatch& b) {
        const bool sameLook = b.texture == quad.texture && b.sdf == quad.sdf &&
                              (!quad.sdf || b.sdfStyle == quad.sdfStyle);
        const bool sameClip =
            cut ? (b.clipped && b.clip == *clip) : (!b.clipped || Inside(bounds, b.clip));
        return sameLook && sameClip;
    };
    const int n = static_cast<int>(m_batches.size());
    // Newest first. If A and C share a texture and B between them doesn't, C joins A's batch when
    // it lies clear of B's quads, and opens a third batch when it touches one.
    for (int k = n - 1; k >= std::max(0, n - kLookBack); --k) {
        Pending& p = m_batches[static_cast<size_t>(k)];
        if (fits(p.batch)) {
            p.quads.push_back(quad);
            p.bounds.push_back(bounds);
            return;
        }
        // Drawn before this batch, the quad would go under what it should cover.
        const bool overlaps = std::any_of(p.bounds.begin(), p.bounds.end(),
                                          [&](const Rect& b) { return b.Overlaps(bounds); });
        if (overlaps) break;
    }
    Pending p;
    p.batch.texture = quad.texture;
    p.batch.sdf = quad.sdf;
    p.batch.sdfStyle = quad.sdfStyle;
    p.batch.clipped = cut;
    if (cut) p.batch.clip = *clip;
    p.quads.push_back(quad);
    p.bounds.push_back(bounds);
    m_batches.push_back(std::move(p));
}

void DrawListBuilder::Finish(UiDrawList& list) {
    for (Pending& p : m_batches) {
        // Taken before the insert, so it is the index where this batch starts: batches of 3 and 2
        // quads start at 0 and 3 in an empty list.
        p.batch.firstQuad = static_cast<int>(list.quads.size());
        p.batch.quadCount = static_cast<int>(p.quads.size());
        list.quads.insert(list.quads.end(), p.quads.begin(), p.quads.end());
        list.batches.push_back(p.batch);
    }
    m_batches.clear();
}

UiDrawList BuildDrawList(const Canvas& canvas, float scale) {
    UiDrawList list;
    list.sortOrder = canvas._sortOrder;
    list.worldSpace = !canvas.screenSpace();
    list.canvasToWorld = canvas.canvasToWorld();
    std::vector<UiQuad> local;
    DrawListBuilder builder;
    WalkCanvas(canvas, [&](GameObject& object, const ElementState& state) {
        // Skips this object's graphics only; the walk still goes on to its children, where a group
        // that ignores its parents may be visible again.
        if (state.groups.alpha <= 0) return;
        std::optional<Rect> clip;
        // Scaled like the vertices below, since Add compares the two.
        if (state.clip) clip = Rect{state.clip->min * scale, state.clip->max * scale};
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            local.clear();
            g->Populate(local);
            if (local.empty()) continue;
            const Mat4 m =
                state.placement ? state.placement->toCanvas : g->rectTransform().CanvasMatrix();
            const Color tint = g->tint() * Color{1, 1, 1, state.groups.alpha};
            for (UiQuad& q : local) {
                bool visible = false;
                for (UiVertex& v : q.corners) {
                    v.position = Vec2(m * Vec4(v.position, 0, 1)) * scale;
                    v.color *= tint;
                    visible = visible || v.color.a > 0;
                }
                // The outline's colour is held in the style, not in the vertices, so it has to be
                // faded separately, and before the test below reads it.
                if (q.sdf) q.sdfStyle.outlineColor.a *= tint.a;
                // Transparent corners alone don't drop a quad, as its outline may still show.
                if (visible || (q.sdf && q.sdfStyle.outline > 0 && q.sdfStyle.outlineColor.a > 0))
                    builder.Add(q, clip);
            }
        }
    });
    builder.Finish(list);
    return list;
}

}  // namespace engine
