// Helpers on UI rectangles: one size or coordinate at a time, moves, filling the parent, and
// the ratio between the rectangle's own units and the world's.
#pragma once

#include "engine/ui/rect_transform.h"

namespace DIderazodu {

struct ExtensionsRectTransform {
    // Keep the anchors.
    static void SetWidth(engine::RectTransform& r, float width) { r.SetSize({width, r.size().y}); }
    static void SetHeight(engine::RectTransform& r, float height) {
        r.SetSize({r.size().x, height});
    }
    static void SetAnchoredPositionX(engine::RectTransform& r, float x) {
        r._anchoredPosition.x = x;
    }
    static void SetAnchoredPositionY(engine::RectTransform& r, float y) {
        r._anchoredPosition.y = y;
    }
    static void TranslateX(engine::RectTransform& r, float x) { r._anchoredPosition.x += x; }
    static void TranslateY(engine::RectTransform& r, float y) { r._anchoredPosition.y += y; }
    static void TranslateXY(engine::RectTransform& r, float x, float y) {
        r._anchoredPosition += engine::Vec2{x, y};
    }
    // Covers the parent exactly.
    static void StretchByParent(engine::RectTransform& r);
    // Own width over world width, and its inverse.
    static float GetPixelPerUnit(const engine::RectTransform& r);
    static float GetUnitPerPixel(const engine::RectTransform& r);
};

}  // namespace DIderazodu
