// A UI object's rectangle, kept beside its Transform: anchors on the parent's rectangle, a pivot,
// an anchored position and a size delta place it; rotation and scale come from the Transform.
// Everything is worked out from the authored fields when asked, so a rectangle is right the
// moment a field or a parent changes; the UI's layout pass also writes the pivot's place into the
// Transform's local x and y, so that the 3D world sees UI objects where they are.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class GameObject;

// A canvas-space point in the space of a plane placed by a matrix; far away when the plane is
// seen edge on.
Vec2 CanvasToLocal(const Mat4& toCanvas, Vec2 canvasPoint);
// The upright bounds of a rectangle placed by a matrix.
Rect CanvasBounds(const Mat4& toCanvas, const Rect& rect);

class RectTransform final : public Component {
public:
    // Corners of the anchor rectangle, as fractions of the parent's rectangle.
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};          // fraction of this rectangle that sits at the anchored point
    Vec2 _anchoredPosition{0};  // canvas units from the anchor point to the pivot
    Vec2 _sizeDelta{100, 100};  // canvas units added to the anchor rectangle's size

    // The rectangle of an object, added when it has none yet.
    static RectTransform& Of(GameObject& object);

    RectTransform* parentRect() const;
    // The canvas at the root of this UI tree, if any.
    Canvas* canvas() const;

    Vec2 size() const;
    // This rectangle in its own space, where the pivot is the origin.
    Rect rect() const;
    // Where the pivot lies in the parent rectangle's own space.
    Vec2 LocalPivotPosition() const;
    // From this rectangle's own space to its canvas's space.
    Mat4 CanvasMatrix() const;
    // Corners in canvas space: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> CanvasCorners() const;
    // The smallest upright rectangle around the corners, in canvas space.
    Rect CanvasBounds() const;
    // A canvas-space point in this rectangle's own space.
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    // Fills the parent, less the insets.
    void Stretch(RectOffset insets = {});
    // Edges relative to the anchor rectangle's corners.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2{1} - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    // Moves the pivot to a point of the parent's own space, whatever the anchors.
    void SetLocalPivotPosition(Vec2 point);
    // Sets the size along each axis, whatever the anchors.
    void SetSize(Vec2 size);

    // Writes the pivot's place into the Transform (the layout pass calls it); the second form
    // is given the parent's rectangle in its own space.
    void SyncTransform();
    void SyncTransform(const Rect& parentRect);

    struct Placement {
        Rect rect;         // own space, pivot at the origin
        Mat4 toCanvas{1};  // own space to canvas space
    };
    // This rectangle in its own space under a parent whose own rectangle is known: what rect()
    // gives, without walking up the tree again.
    Rect RectUnder(const Rect& parent) const {
        const Vec2 s = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
        return Rect::FromSize(-s * _pivot, s);
    }
    // Where this rectangle lies under a parent whose placement is known: what rect() and
    // CanvasMatrix() give, without walking up the tree again.
    Placement PlaceUnder(const Placement& parent) const;

private:
    Rect ParentLocalRect() const;
};

}  // namespace engine
