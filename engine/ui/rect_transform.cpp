/*
 * Works out a UI rectangle from its anchors, pivot and offsets, relative to its parent's
 * rectangle. Nothing is cached: asking for a size or matrix climbs the parents up to the root,
 * whose parent rectangle counts as empty, so its size is its size delta alone. Canvas-space
 * queries build on that matrix, and the setters solve the same formulas backwards for the authored
 * fields. SyncTransform goes the other way and copies the result into the Transform.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    // A canvas is the root of its tree: nothing above it shapes its rectangle.
    if (gameObject().GetComponent<Canvas>()) return nullptr;
    // Only the direct parent counts: one without a RectTransform gives null, and this object then
    // acts as a root.
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (!r->parentRect()) return r->gameObject().GetComponent<Canvas>();
    }
    return nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    // With a parent 800 wide, anchors 0 to 1 and a delta of -40 give 760; when both anchors are
    // equal the parent drops out and the delta is the size.
    return ParentLocalRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return Rect::FromSize(-s * _pivot, s);
}

Vec2 RectTransform::LocalPivotPosition() const {
    // The pivot also picks the reference point between the anchors: anchors 0.25 and 0.75 with
    // pivot 0.5 start from the parent's middle.
    return ParentLocalRect().PointAt(glm::mix(_anchorMin, _anchorMax, _pivot)) + _anchoredPosition;
}

Mat4 RectTransform::CanvasMatrix() const {
    const RectTransform* p = parentRect();
    if (!p) return Mat4{1};  // the root's own space is canvas space
    const Transform& t = transform();
    const Vec2 at = LocalPivotPosition();
    return p->CanvasMatrix() *
           Trs(Vec3{at, t.localPosition().z}, t.localRotation(), t.localScale());
}

// Repeats the formulas of size(), LocalPivotPosition() and CanvasMatrix() on a given parent, so a
// change to one must be made in the other.
RectTransform::Placement RectTransform::PlaceUnder(const Placement& parent) const {
    const Vec2 s = parent.rect.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vec2 at =
        parent.rect.PointAt(glm::mix(_anchorMin, _anchorMax, _pivot)) + _anchoredPosition;
    const Transform& t = transform();
    return {
        Rect::FromSize(-s * _pivot, s),
        parent.toCanvas * Trs(Vec3{at, t.localPosition().z}, t.localRotation(), t.localScale())};
}

Vec2 CanvasToLocal(const Mat4& m, Vec2 canvasPoint) {
    const Vec2 o{m[3]}, ax{m[0]}, ay{m[1]};
    // Solves o + x * ax + y * ay = p on the canvas plane.
    const Vec2 d = canvasPoint - o;
    const float det = ax.x * ay.y - ay.x * ax.y;
    // Axes that fall on one line have no inverse; the huge result lies outside any ordinary
    // rectangle, so hit tests fail.
    if (glm::abs(det) < kEpsilon) return Vec2{1e30f};
    return {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
}

Rect CanvasBounds(const Mat4& m, const Rect& r) {
    // Starts inside out so that the first corner replaces both ends.
    Rect b{Vec2{1e30f}, Vec2{-1e30f}};
    for (Vec2 c : {r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}}) {
        const Vec2 p{m * Vec4{c, 0, 1}};
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Mat4 m = CanvasMatrix();
    const Rect r = rect();
    auto at = [&](float x, float y) { return Vec2(m * Vec4{x, y, 0, 1}); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

Rect RectTransform::CanvasBounds() const { return engine::CanvasBounds(CanvasMatrix(), rect()); }

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    return engine::CanvasToLocal(CanvasMatrix(), canvasPoint);
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    return rect().Contains(CanvasToLocal(canvasPoint));
}

void RectTransform::Stretch(RectOffset insets) {
    _anchorMin = Vec2{0};
    _anchorMax = Vec2{1};
    // Right and top insets are negated because offsets are measured from the upper right anchor
    // corner, where inward is negative.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Uses the delta just set, so the order matters. Offsets 10 and -30 with pivot 0.5 give a
    // delta of -40 and a position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
}

void RectTransform::SetLocalPivotPosition(Vec2 point) {
    _anchoredPosition += point - LocalPivotPosition();
}

void RectTransform::SetSize(Vec2 s) {
    _sizeDelta = s - ParentLocalRect().size() * (_anchorMax - _anchorMin);
}

void RectTransform::SyncTransform() {
    if (const RectTransform* p = parentRect()) SyncTransform(p->rect());
}

void RectTransform::SyncTransform(const Rect& parent) {
    Transform& t = transform();
    const Vec3 now = t.localPosition();
    const Vec2 at = parent.PointAt(glm::mix(_anchorMin, _anchorMax, _pivot)) + _anchoredPosition;
    // Skips the write when x and y already match, and keeps the Transform's own z.
    if (now.x != at.x || now.y != at.y) t.SetLocalPosition({at, now.z});
}

}  // namespace engine
