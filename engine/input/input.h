// What game code knows of input: touches on a screen 1080 units high (origin bottom left, the
// width following the aspect), the mouse as one finger, keys, named axes and the back key.
// The window and bots push events into one queue; it is applied at the start of each frame
// (Phase::Input), so that a touch answers in the frame it arrives: the same pass hands the
// touches and keys to the UI's event system.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/keys.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace order {
inline constexpr int kDeviceEvents = 50;  // the window pumps its events into the queue
inline constexpr int kInput = 100;        // the queue is applied
}  // namespace order

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};       // screen units, from the bottom left
    Vec2 deltaPosition{0};  // moved since the last frame
    Vec2 startPosition{0};
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    int fingerId;  // the mouse is finger 0
    PointerAction action;
    Vec2 position;  // screen units
};
struct KeyEvent {
    Key key;
    bool down;
};
// The mouse moved, pressed or not (for hover and the mouse axes).
struct MouseMoveEvent {
    Vec2 position;
};
// The mouse's other buttons (1 the right, 2 the middle); the left one is finger 0.
struct MouseButtonEvent {
    int button;
    bool down;
};
// The wheel turned: notches, upward positive.
struct MouseWheelEvent {
    float notches;
};
using InputEvent =
    std::variant<PointerEvent, KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent>;

class Input final : public EngineModule {
public:
    static constexpr float kScreenHeight = 1080;  // screen units, whatever the window's size
    static constexpr int kMouseFinger = 0;

    explicit Input(Engine& engine);
    ~Input() override;
    static Input& Current() { return Engine::Current().Module<Input>(); }

    // Queued now, applied in the next Phase::Input.
    void Push(InputEvent event);
    void PushTouch(int fingerId, PointerAction action, Vec2 position) {
        Push(PointerEvent{fingerId, action, position});
    }
    void PushKey(Key key, bool down) { Push(KeyEvent{key, down}); }
    // Everything held is let go (touches cancelled, keys up) at the next apply: focus was lost.
    void ReleaseAll();

    // The screen in screen units: 1080 high, as wide as the window's aspect makes it.
    Vec2 screenSize() const { return m_screenSize; }
    void SetAspect(float widthOverHeight);

    // While held (a full-screen card is up), the fingers go to the UI alone: game code reads no
    // touches, and keys pressed meanwhile reach nothing. Holding lets go of what is held.
    void SetHeld(bool held);
    bool held() const { return m_held; }

    int touchCount() const { return static_cast<int>(touches().size()); }
    const Touch& GetTouch(int index) const;  // throws std::out_of_range
    std::span<const Touch> touches() const {
        return m_held ? std::span<const Touch>() : std::span<const Touch>(m_touches);
    }
    // A finger went down anywhere this frame.
    bool pressedThisFrame() const { return m_pressedThisFrame && !m_held; }
    bool releasedThisFrame() const { return m_releasedThisFrame && !m_held; }
    // Mouse-style reading: button 0 is the primary finger, 1 and 2 the mouse's right and middle
    // buttons; any other reads false.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return m_mousePosition; }

    bool GetKey(Key key) const { return m_keys[Index(key)].held; }
    bool GetKeyDown(Key key) const { return m_keys[Index(key)].down; }
    bool GetKeyUp(Key key) const { return m_keys[Index(key)].up; }
    bool anyKeyDown() const { return m_anyKeyDown; }
    // Escape, and a phone's back button.
    bool backPressed() const { return GetKeyDown(Key::Escape); }

    // "Horizontal" and "Vertical" (A/D or the arrows, W/S; -1 to 1, easing in and out at
    // kAxisSensitivity), "Mouse X" and "Mouse Y" (the mouse's movement this frame, a tenth of
    // a screen unit each) and "Mouse ScrollWheel" (kWheelPerNotch for each notch turned this
    // frame, up positive). Throws std::invalid_argument for another name.
    float GetAxis(std::string_view name) const;
    // The same without easing: -1, 0 or 1 for the key axes.
    float GetAxisRaw(std::string_view name) const;
    static constexpr float kAxisSensitivity = 3;  // units a second
    static constexpr float kWheelPerNotch = 0.1f;

    // Applies the queue; the frame loop calls it in Phase::Input.
    void Apply();

private:
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    static size_t Index(Key k) {
        return static_cast<size_t>(k) < static_cast<size_t>(Key::Count) ? static_cast<size_t>(k)
                                                                        : 0;
    }
    bool ApplyPointer(const PointerEvent& e);
    bool ApplyKey(const KeyEvent& e);
    // The frame's touches and key changes to the UI's event system, if there is a UI.
    void HandToUi();
    float KeyAxis(Key negativeA, Key negativeB, Key positiveA, Key positiveB) const;

    Engine& m_engine;
    int m_system = 0;
    std::deque<InputEvent> m_queue;
    std::vector<Touch> m_touches;
    std::array<KeyState, static_cast<size_t>(Key::Count)> m_keys{};
    std::array<KeyState, 3> m_mouseButtons{};  // [0] unused: the left button is a finger
    float m_wheel = 0;                         // notches this frame
    Vec2 m_screenSize{1920, kScreenHeight};
    Vec2 m_mousePosition{0};
    Vec2 m_mouseDelta{0};
    Vec2 m_smoothAxes{0};  // Horizontal, Vertical
    bool m_pressedThisFrame = false;
    bool m_releasedThisFrame = false;
    bool m_anyKeyDown = false;
    bool m_releaseAll = false;
    bool m_held = false;
};

}  // namespace engine
