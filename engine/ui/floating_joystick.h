// The on-screen stick for moving: in its zone it appears where a finger lands, the knob follows
// the finger up to a radius, and the two axes read from -1 to 1; lifting the finger recentres it.
// Without a finger on it, WASD or the arrow keys push it as a finger would.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {

class RectTransform;

class FloatingJoystick final : public Component,
                               public LayoutStep,
                               public PointerDownListener,
                               public PointerUpListener,
                               public DragListener {
public:
    Ref<RectTransform> _background;  // the ring: a child of the zone (this object)
    Ref<RectTransform> _handle;      // the knob: a child of the ring
    float _radius = 110;             // canvas units of knob travel for a full axis
    float _deadZone = 0.1f;          // share of the radius that reads as zero
    bool _hideWhenIdle = true;       // the ring shows only while a finger or key works it

    // -1 to 1 on each axis, length at most 1.
    Vec2 axes() const;
    float horizontal() const { return axes().x; }
    float vertical() const { return axes().y; }
    bool held() const { return m_pointer >= 0; }
    // As if the finger had lifted: it recentres and reads zero until that finger comes down again.
    void Release();

    void OnEnable() override;
    void OnDisable() override { Release(); }
    void ApplyLayout() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    float DragThreshold() const override { return 0; }  // the knob follows from the first move

private:
    Vec2 KeyAxes() const;
    Vec2 ZoneLocal(Vec2 screenPoint) const;
    Vec2 Shape(Vec2 offset) const;

    int m_pointer = -1;
    Vec2 m_center{0};  // the ring's centre, in the zone's own space
    Vec2 m_fingerAxes{0};
    bool m_restKnown = false;
    Vec2 m_rest{0};  // the ring's anchored position at rest
};

}  // namespace engine
