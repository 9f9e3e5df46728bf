/*
 * Fills the parent by anchors and offsets, and derives both unit ratios from one measurement of
 * the rectangle's width in world space.
 */
#include "framework/extensions/extensions_rect_transform.h"

#include "engine/scene/transform.h"

namespace DIderazodu {

void ExtensionsRectTransform::StretchByParent(engine::RectTransform& r) {
    r._anchoredPosition = {0, 0};
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsets({0, 0}, {0, 0});
    // Read after the anchors and offsets are set, so that only z changes here.
    engine::Vec3 p = r.transform().localPosition();
    r.transform().SetLocalPosition({p.x, p.y, 0});
}

namespace {

// The world width: from the left corners to the right ones.
float WorldWidth(const engine::RectTransform& r) {
    const engine::Rect own = r.rect();
    const engine::Transform& t = r.transform();
    // Only world x counts, so a turned rectangle measures narrower: a world width of 1 turned 60
    // degrees about z gives 0.5.
    const float left = t.TransformPoint({own.min.x, own.min.y, 0}).x;
    const float right = t.TransformPoint({own.max.x, own.min.y, 0}).x;
    return right - left;
}

}  // namespace

float ExtensionsRectTransform::GetPixelPerUnit(const engine::RectTransform& r) {
    return r.rect().width() / WorldWidth(r);
}

float ExtensionsRectTransform::GetUnitPerPixel(const engine::RectTransform& r) {
    return WorldWidth(r) / r.rect().width();
}

}  // namespace DIderazodu
