// The interfaces a component implements to hear about touches on its object. The event system
// hands each event to the object that was hit or, when that has no listener of the kind, to the
// nearest one above it that has.
#pragma once

#include <string_view>

#include "engine/ui/pointer.h"

namespace engine {

class PointerDownListener {
public:
    virtual ~PointerDownListener() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

class PointerUpListener {
public:
    virtual ~PointerUpListener() = default;
    // The finger that pressed this object lifted, wherever it is now.
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

class PointerClickListener {
public:
    virtual ~PointerClickListener() = default;
    // Pressed and released over the same object, without a drag in between.
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class PointerEnterListener {
public:
    virtual ~PointerEnterListener() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class PointerExitListener {
public:
    virtual ~PointerExitListener() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};

class BeginDragListener {
public:
    virtual ~BeginDragListener() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
    // A finger went down on it: a drag may follow (a moving list stops here).
    virtual void OnPotentialDrag(PointerEventData& /*e*/) {}
    // A drag begins once the finger has moved this far from its press, in game-screen units.
    virtual float DragThreshold() const { return 10; }
};

class EndDragListener {
public:
    virtual ~EndDragListener() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Keys as fingers: on-screen controls that a key also works answer here.
class KeyListener {
public:
    virtual ~KeyListener() = default;
    virtual void OnKey(std::string_view key, bool down) = 0;
};

}  // namespace engine
