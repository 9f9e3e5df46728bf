/*
 * Turns one finger's offset from where it landed, or the held keys, into a pair of axes, and
 * places the ring and knob to match. The pointer handlers only update the finger's state;
 * ApplyLayout then reads it back through held() and axes().
 */
#include "engine/ui/floating_joystick.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Vec2 FloatingJoystick::ZoneLocal(Vec2 p) const {
    return RectTransform::Of(gameObject()).CanvasToLocal(p);
}

Vec2 FloatingJoystick::Shape(Vec2 offset) const {
    // With radius 110, an offset of 165 gives 1.5 and is cut to 1, 55 gives 0.5, and 5.5 gives
    // 0.05, which the dead zone turns to 0.
    Vec2 a = offset / std::max(_radius, 1.0f);
    const float length = glm::length(a);
    if (length > 1) a /= length;
    if (length < _deadZone) return Vec2{0};
    return a;
}

Vec2 FloatingJoystick::KeyAxes() const {
    const EventSystem& keys = UiSystem::Current().events();
    auto held = [&](const char* a, const char* b) {
        return keys.IsKeyHeld(a) || keys.IsKeyHeld(b);
    };
    Vec2 k{0};
    if (held("D", "Right")) k.x += 1;
    if (held("A", "Left")) k.x -= 1;
    if (held("W", "Up")) k.y += 1;
    if (held("S", "Down")) k.y -= 1;
    // W and D together give about 0.71 on each axis; opposite keys cancel to zero, which can't be
    // normalized.
    return k == Vec2{0} ? k : glm::normalize(k);
}

Vec2 FloatingJoystick::axes() const {
    if (!isActiveAndEnabled()) return Vec2{0};
    return held() ? m_fingerAxes : KeyAxes();
}

void FloatingJoystick::Release() {
    // Cleared before ApplyLayout, which would otherwise still place the ring under the finger.
    m_pointer = -1;
    m_fingerAxes = Vec2{0};
    if (isActiveAndEnabled()) ApplyLayout();
}

void FloatingJoystick::OnEnable() {
    // Taken once, before the layout first moves the ring, so enabling again can't record a
    // displaced position as rest.
    if (!m_restKnown && _background) {
        m_rest = _background->_anchoredPosition;
        m_restKnown = true;
    }
    ApplyLayout();
}

void FloatingJoystick::OnPointerDown(PointerEventData& e) {
    if (held()) return;  // one finger steers
    m_pointer = e.pointerId;
    m_center = ZoneLocal(e.position);
    m_fingerAxes = Vec2{0};
    ApplyLayout();
}

void FloatingJoystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != m_pointer) return;
    m_fingerAxes = Shape(ZoneLocal(e.position) - m_center);
    ApplyLayout();
}

void FloatingJoystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == m_pointer) Release();
}

void FloatingJoystick::ApplyLayout() {
    RectTransform* ring = _background.Get();
    if (!ring) return;
    if (!m_restKnown) {
        m_rest = ring->_anchoredPosition;
        m_restKnown = true;
    }
    const Vec2 a = axes();
    const bool keyed = !held() && a != Vec2{0};
    if (held())
        ring->SetLocalPivotPosition(m_center);
    else
        ring->_anchoredPosition = m_rest;
    if (_hideWhenIdle && ring->gameObject().activeSelf() != (held() || keyed))
        ring->gameObject().SetActive(held() || keyed);
    if (RectTransform* knob = _handle.Get()) {
        knob->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
        // Half an axis at radius 110 puts the knob 55 units out.
        knob->_anchoredPosition = a * _radius;
    }
}

}  // namespace engine
