/*
 * Moves the content's anchored position from two sources: pointer events while a finger drags, and
 * LateUpdate for glides, springs and inertia. Both measure the content in the viewport's own
 * space, ask CalculateOffset how far it is out of bounds, and write through SetContentPosition,
 * which raises the change signal. During a drag LateUpdate only samples the speed, which then
 * carries the content on after release.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// How far content pulled past an edge by overStretch actually goes: less and less, never more
// than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // With a view of 100, a pull of 100 shows as about 35; the sign follows the pull.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
    return _viewport ? *_viewport : RectTransform::Of(gameObject());
}

Vec2 ScrollRect::ViewLocal(Vec2 screenPoint) const { return viewport().CanvasToLocal(screenPoint); }

Rect ScrollRect::viewBounds() const { return viewport().rect(); }

Rect ScrollRect::contentBounds() const {
    if (!_content) return Rect{};
    const RectTransform& view = viewport();
    Rect b;
    bool first = true;
    for (Vec2 c : _content->CanvasCorners()) {
        const Vec2 p = view.CanvasToLocal(c);
        // The first corner seeds the box, since growing from a default Rect would always include
        // the origin.
        b = first ? Rect{p, p} : Rect{glm::min(b.min, p), glm::max(b.max, p)};
        first = false;
    }
    // Content smaller than the view is treated as filling it, so it has one resting place. A
    // height of 60 in a view of 100 with pivot 1 grows 40 downward and so rests at the top.
    const Vec2 excess = viewBounds().size() - b.size();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            b.min[a] -= excess[a] * _content->_pivot[a];
            b.max[a] += excess[a] * (1 - _content->_pivot[a]);
        }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0};
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    const bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = content.min[a] + delta[a], hi = content.max[a] + delta[a];
        // The content is at least as large as the view here, so a gap can open on one side only.
        // With a view from 0 to 100, a low edge at 10 gives -10.
        if (lo > view.min[a])
            offset[a] = view.min[a] - lo;
        else if (hi < view.max[a])
            offset[a] = view.max[a] - hi;
    }
    return offset;
}

void ScrollRect::StopMovement() {
    m_velocity = Vec2{0};
    m_animating = false;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!_content) return;
    Vec2 now = _content->_anchoredPosition;
    if (!_horizontal) p.x = now.x;
    if (!_vertical) p.y = now.y;
    // An unchanged position raises no signal, so listeners hear real moves only.
    if (p == now) return;
    _content->_anchoredPosition = p;
    onValueChanged.Raise(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    Vec2 n{0};
    for (int a = 0; a < 2; ++a) {
        const float room = content.size()[a] - view.size()[a];
        // A view of 100 over content of 300 has room 200; a content low edge 200 below the view's
        // gives 1. Without room the answer is 0, which also avoids dividing by zero.
        n[a] = room <= 0 ? 0 : (view.min[a] - content.min[a]) / room;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!_content) return;
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    Vec2 p = _content->_anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float room = content.size()[a] - view.size()[a];
        if (room <= 0) continue;
        // Inverts normalizedPosition(): the content shifts by the gap between its wanted and
        // present low edge.
        const float wantedMin = view.min[a] - n[a] * room;
        p[a] += wantedMin - content.min[a];
    }
    SetContentPosition(p);
    m_velocity = Vec2{0};
}

void ScrollRect::AnimateTo(Vec2 p, float duration, ScrollEase ease) {
    if (!_content) return;
    m_velocity = Vec2{0};
    // Jumps at once, so LateUpdate never divides by a zero duration.
    if (duration <= 0) {
        m_animating = false;
        SetContentPosition(p);
        return;
    }
    m_animating = true;
    m_animFrom = _content->_anchoredPosition;
    m_animTo = p;
    m_animTime = 0;
    m_animDuration = duration;
    m_animEase = std::move(ease);
}

void ScrollRect::OnEnable() { m_previous = _content ? _content->_anchoredPosition : Vec2{0}; }

void ScrollRect::OnPotentialDrag(PointerEventData&) {
    // A touch halts a glide or fling before any drag begins, but a second finger can't disturb a
    // running drag.
    if (!m_dragging) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (m_dragging || !_content) return;  // one finger drags at a time
    m_dragging = true;
    m_dragPointer = e.pointerId;
    m_animating = false;
    m_velocity = Vec2{0};
    m_pointerStart = ViewLocal(e.position);
    m_contentStart = m_previous = _content->_anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || e.pointerId != m_dragPointer) return;
    // Measured from the drag's start, not from the last event, so the rubber correction applied
    // below never builds up.
    Vec2 p = m_contentStart + (ViewLocal(e.position) - m_pointerStart);
    const Vec2 offset = CalculateOffset(p - _content->_anchoredPosition);
    p += offset;
    if (_movementType == MovementType::Elastic) {
        const Vec2 view = viewBounds().size();
        // The content is at the edge by now; the offset points back inside, so subtracting its
        // damped form lets the content stick out a little.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) p[a] -= RubberDelta(offset[a], view[a]);
    }
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == m_dragPointer) m_dragging = false;
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float dt = Time::unscaledDeltaTime();
    // No time passed means nothing to move, and the speed sample below divides by dt.
    if (dt <= 0) return;
    if (m_animating) {
        m_animTime += dt;
        const float t = Clamp01(m_animTime / m_animDuration);
        const float k = m_animEase ? m_animEase(t) : t;
        SetContentPosition(glm::mix(m_animFrom, m_animTo, k));
        if (t >= 1) m_animating = false;
        m_previous = _content->_anchoredPosition;
        return;
    }
    const Vec2 offset = CalculateOffset(Vec2{0});
    if (!m_dragging && (offset != Vec2{0} || m_velocity != Vec2{0})) {
        Vec2 p = _content->_anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (_movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = m_velocity[a];
                // Aims at the edge and starts from the present speed, so a fling runs past it
                // before coming back.
                p[a] = SmoothDamp(p[a], p[a] + offset[a], speed, _elasticity, dt);
                // Close enough is there: the spring never quite arrives by itself.
                const float left = CalculateOffset(p - _content->_anchoredPosition)[a];
                if (std::abs(left) < 0.01f) {
                    p[a] += left;
                    speed = 0;
                }
                m_velocity[a] = speed;
            } else if (_inertia) {
                // The power of dt makes the decay independent of frame rate: two half seconds slow
                // it as much as one whole second.
                m_velocity[a] *= std::pow(_decelerationRate, dt);
                // Decay alone never reaches zero, so anything under one unit a second counts as
                // stopped.
                if (std::abs(m_velocity[a]) < 1) m_velocity[a] = 0;
                p[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            const Vec2 back = CalculateOffset(p - _content->_anchoredPosition);
            // Puts the content back on the edge and drops the speed on that axis, so it doesn't
            // keep pushing against it.
            p += back;
            for (int a = 0; a < 2; ++a)
                if (back[a] != 0) m_velocity[a] = 0;
        }
        SetContentPosition(p);
    }
    if (m_dragging && _inertia) {
        const Vec2 now = (_content->_anchoredPosition - m_previous) / dt;
        // Blends towards the latest speed, by a fifth at a dt of 0.02, so one jerky frame doesn't
        // decide the fling, and a finger held still lets the speed fade.
        m_velocity = glm::mix(m_velocity, now, std::min(dt * 10, 1.0f));
    }
    // Must follow the sample above, which needs the position of the frame before.
    m_previous = _content->_anchoredPosition;
}

}  // namespace engine
