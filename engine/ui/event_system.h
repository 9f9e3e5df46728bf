// Turns the fingers of each frame into pointer events on the UI: down, up, click, enter, exit and
// the three steps of a drag, for any number of fingers at once. Each event goes to the topmost
// object hit (screen canvases by sort order, then drawing order within a canvas), or to the
// nearest object above it that listens for that kind. A press that hits no UI is offered to
// pressMissedUi, where a 3D pick can take it. Keys arrive here too, for controls that answer to
// them as fingers would.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

class Canvas;
class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : m_ui(ui) {}

    // This frame's records, one a finger in the order they happened (a finger may begin and end
    // within one frame). The input layer calls it in the input phase.
    void Process(std::span<const PointerInput> pointers);
    void Process(const PointerInput& pointer) { Process(std::span(&pointer, 1)); }

    // A key by the name the input layer gives it ("Space", "W", "Left").
    void SetKey(std::string_view key, bool down);
    bool IsKeyHeld(std::string_view key) const;

    // The topmost UI object that stops a touch at this game-screen point, if any: screen
    // canvases first, then the nearest world canvas along the main screen camera's ray.
    GameObject* Raycast(Vec2 screenPoint) const;
    GameObject* RaycastWorld(Vec2 screenPoint) const;

    // Whether a finger went down in this frame, and whether one of those landed on UI.
    bool pressedThisFrame() const;
    bool pressedOverUiThisFrame() const;
    bool IsPointerOverUi(int pointerId) const;
    bool IsAnyPointerOverUi() const;
    // The state of a finger that is down, or nullptr.
    const PointerEventData* Pointer(int pointerId) const;
    int pointerCount() const { return static_cast<int>(m_pointers.size()); }

    // A finger went down on no UI.
    Signal<const PointerEventData&> pressMissedUi;

private:
    struct Finger {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // the hit object and everything above it
    };
    void Begin(const PointerInput& p);
    void Move(Finger& f, Vec2 position);
    void End(Finger& f, bool canceled);
    void BeginDrag(Finger& f);
    void Hover(Finger& f, GameObject* hit);

    UiSystem& m_ui;
    std::map<int, Finger> m_pointers;  // by id, so that fingers are handled in a fixed order
    std::set<std::string, std::less<>> m_keys;
    uint64_t m_pressFrame = ~0ull;
    uint64_t m_uiPressFrame = ~0ull;
};

}  // namespace engine
