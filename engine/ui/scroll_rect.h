// A viewport onto larger content that a finger drags: the content follows the finger, runs on
// with inertia when let go, and springs back when pulled past an edge (or stops hard there).
// Works on unscaled time, so it scrolls while the game is paused.
#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Maps progress 0..1 to eased progress; none is linear.
using ScrollEase = std::function<float(float)>;

class ScrollRect final : public Component,
                         public BeginDragListener,
                         public DragListener,
                         public EndDragListener {
public:
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;  // none: this object's own rectangle
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;  // seconds to spring back from past an edge
    bool _inertia = true;
    float _decelerationRate = 0.135f;  // share of the speed still there after a second

    // The normalised position, whenever the content moves.
    Signal<Vec2> onValueChanged;

    Vec2 velocity() const { return m_velocity; }  // canvas units a second
    bool dragging() const { return m_dragging; }
    bool animating() const { return m_animating; }
    void StopMovement();

    // 0 at the left or bottom end, 1 at the right or top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content's anchored position, raising onValueChanged if it moved.
    void SetContentPosition(Vec2 anchoredPosition);
    // Glides there over a time (unscaled seconds); a drag takes over.
    void AnimateTo(Vec2 anchoredPosition, float duration, ScrollEase ease = {});

    // Rectangles in the viewport's own space; the content's is grown to the viewport's size
    // when smaller, about its pivot.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnPotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform& viewport() const;
    Vec2 ViewLocal(Vec2 screenPoint) const;
    // How far the content must move to be back inside after moving by delta.
    Vec2 CalculateOffset(Vec2 delta) const;

    bool m_dragging = false;
    int m_dragPointer = -1;
    Vec2 m_pointerStart{0};
    Vec2 m_contentStart{0};
    Vec2 m_velocity{0};
    Vec2 m_previous{0};
    bool m_animating = false;
    Vec2 m_animFrom{0}, m_animTo{0};
    float m_animTime = 0, m_animDuration = 0;
    ScrollEase m_animEase;
};

}  // namespace engine
