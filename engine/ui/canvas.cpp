/*
 * Keeps a canvas registered with the UI system while it is enabled, and fits a screen canvas's
 * rectangle to a given size.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

Mat4 Canvas::canvasToWorld() const { return transform().localToWorld(); }

void Canvas::OnEnable() { m_registration = UiSystem::Current().AddCanvas(*this); }

void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(*this); }

void Canvas::FitScreen(Vec2 screenSize) {
    // A world canvas keeps the rectangle it was given.
    if (!screenSpace()) return;
    RectTransform& r = rectTransform();
    r._anchorMin = r._anchorMax = r._pivot = Vec2{0};
    r._anchoredPosition = Vec2{0};
    r._sizeDelta = screenSize;
}

}  // namespace engine
