/*
 * Divides the safe area's corners by the screen size to get anchors, then zeroes the offsets so
 * that the rectangle matches those anchors exactly.
 */
#include "engine/ui/safe_area.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void SafeArea::ApplyLayout() {
    const UiSystem& ui = UiSystem::Current();
    const Vec2 screen = ui.screenSize();
    const Rect safe = ui.safeArea();
    RectTransform& r = RectTransform::Of(gameObject());
    r.SetAnchors(safe.min / screen, safe.max / screen);
    r._sizeDelta = Vec2{0};
    r._anchoredPosition = Vec2{0};
}

}  // namespace engine
