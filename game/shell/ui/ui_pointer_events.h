// Plain callbacks for touches on one on-screen control: UIPointerClick for presses and releases
// (action buttons, tap pads), UIPointerDrag for drags (the look pad). The pointer record is passed
// through as the UI gives it.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"

namespace Game {

class UIPointerClick final : public engine::Component,
                             public engine::PointerDownListener,
                             public engine::PointerUpListener {
public:
    engine::Signal<> eventDown;
    engine::Signal<> eventUp;

    void OnPointerDown(engine::PointerEventData&) override { eventDown.Raise(); }
    void OnPointerUp(engine::PointerEventData&) override { eventUp.Raise(); }
};

class UIPointerDrag final : public engine::Component,
                            public engine::BeginDragListener,
                            public engine::DragListener,
                            public engine::EndDragListener {
public:
    engine::Signal<engine::PointerEventData&> eventDragBegin;
    engine::Signal<engine::PointerEventData&> eventDrag;
    engine::Signal<engine::PointerEventData&> eventDragEnd;

    void OnBeginDrag(engine::PointerEventData& e) override { eventDragBegin.Raise(e); }
    void OnDrag(engine::PointerEventData& e) override { eventDrag.Raise(e); }
    void OnEndDrag(engine::PointerEventData& e) override { eventDragEnd.Raise(e); }
};

}  // namespace Game
