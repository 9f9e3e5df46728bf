#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
bool Over(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
constexpr float kMouseAxisScale = 0.1f;  // axis units per screen unit moved
}  // namespace

Input::Input(Engine& engine) : m_engine(engine) {
    m_system = engine.AddSystem(Phase::Input, order::kInput, "input", [this] { Apply(); });
}

Input::~Input() { m_engine.RemoveSystem(m_system); }

void Input::Push(InputEvent event) { m_queue.push_back(std::move(event)); }

void Input::ReleaseAll() { m_releaseAll = true; }

void Input::SetAspect(float widthOverHeight) {
    m_screenSize = Vec2(kScreenHeight * glm::max(widthOverHeight, 0.1f), kScreenHeight);
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range(fmt::format("touch {} of {}", index, touchCount()));
    return m_touches[index];
}

bool Input::ApplyPointer(const PointerEvent& e) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    m_mousePosition = e.position;
    switch (e.action) {
        case PointerAction::Down:
            if (it != m_touches.end()) {
                if (Over(it->phase)) return false;  // the new touch begins next frame
                it->position = e.position;          // a repeated down: the finger is still on
                return true;
            }
            m_touches.push_back({e.fingerId, TouchPhase::Began, e.position, Vec2(0), e.position});
            m_pressedThisFrame = true;
            return true;
        case PointerAction::Move:
            if (it == m_touches.end()) return true;
            if (Over(it->phase)) return false;
            if (it->phase != TouchPhase::Began) {
                it->phase = TouchPhase::Moved;
                it->deltaPosition += e.position - it->position;
            }
            it->position = e.position;
            return true;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (it == m_touches.end()) return true;
            // A touch that began this frame is seen to begin before it ends.
            if (it->phase == TouchPhase::Began || Over(it->phase)) return false;
            it->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (e.action == PointerAction::Up) m_releasedThisFrame = true;
            return true;
    }
    return true;
}

bool Input::ApplyKey(const KeyEvent& e) {
    KeyState& k = m_keys[Index(e.key)];
    if (e.key == Key::None) return true;
    if (e.down) {
        if (k.held) return true;  // auto-repeat
        if (k.up) return false;   // pressed again in the frame it was let go: next frame
        k.held = k.down = true;
        m_anyKeyDown = true;
    } else {
        if (!k.held) return true;
        if (k.down) return false;  // let go in the frame it went down: seen down first
        k.held = false;
        k.up = true;
    }
    return true;
}

void Input::Apply() {
    // Last frame's ends leave; the others stand still until an event moves them.
    std::erase_if(m_touches, [](const Touch& t) { return Over(t.phase); });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    for (KeyState& k : m_keys) k.down = k.up = false;
    for (KeyState& b : m_mouseButtons) b.down = b.up = false;
    m_pressedThisFrame = m_releasedThisFrame = m_anyKeyDown = false;
    m_mouseDelta = Vec2(0);
    m_wheel = 0;
    if (m_releaseAll) {
        m_releaseAll = false;
        for (Touch& t : m_touches) t.phase = TouchPhase::Canceled;
        for (KeyState& k : m_keys)
            if (k.held) k.held = false, k.up = true;
        for (KeyState& b : m_mouseButtons)
            if (b.held) b.held = false, b.up = true;
        std::erase_if(m_queue, [](const InputEvent& e) {
            return !std::holds_alternative<MouseMoveEvent>(e);
        });
    }

    // Events that would hide an earlier change of this frame wait for the next one, and so do
    // the later events of the same finger or key, to keep their order.
    std::deque<InputEvent> later;
    std::vector<int> waitingFingers;
    std::vector<Key> waitingKeys;
    while (!m_queue.empty()) {
        InputEvent e = std::move(m_queue.front());
        m_queue.pop_front();
        if (auto* p = std::get_if<PointerEvent>(&e)) {
            const bool waiting = std::find(waitingFingers.begin(), waitingFingers.end(),
                                           p->fingerId) != waitingFingers.end();
            if (waiting || !ApplyPointer(*p)) {
                if (!waiting) waitingFingers.push_back(p->fingerId);
                later.push_back(std::move(e));
            }
        } else if (auto* k = std::get_if<KeyEvent>(&e)) {
            if (m_held) continue;
            const bool waiting =
                std::find(waitingKeys.begin(), waitingKeys.end(), k->key) != waitingKeys.end();
            if (waiting || !ApplyKey(*k)) {
                if (!waiting) waitingKeys.push_back(k->key);
                later.push_back(std::move(e));
            }
        } else if (auto* m = std::get_if<MouseMoveEvent>(&e)) {
            m_mouseDelta += m->position - m_mousePosition;
            m_mousePosition = m->position;
        } else if (auto* b = std::get_if<MouseButtonEvent>(&e)) {
            if (m_held || b->button < 1 || b->button > 2) continue;
            KeyState& state = m_mouseButtons[static_cast<size_t>(b->button)];
            // A press and a release in one frame: the release waits, so the press is seen.
            if (state.held == b->down || state.down || state.up) {
                later.push_back(std::move(e));
                continue;
            }
            state.held = b->down;
            (b->down ? state.down : state.up) = true;
        } else if (auto* w = std::get_if<MouseWheelEvent>(&e)) {
            if (!m_held) m_wheel += w->notches;
        }
    }
    m_queue = std::move(later);
    HandToUi();

    // The key axes ease towards where the keys point, and snap through zero on a reversal.
    const float step = kAxisSensitivity * Time::unscaledDeltaTime();
    const Vec2 raw(GetAxisRaw("Horizontal"), GetAxisRaw("Vertical"));
    for (int i = 0; i < 2; ++i) {
        float& v = m_smoothAxes[i];
        if (raw[i] != 0 && v != 0 && (raw[i] > 0) != (v > 0)) v = 0;
        v = MoveTowards(v, raw[i], step);
    }
}

static_assert(static_cast<int>(TouchPhase::Canceled) == static_cast<int>(PointerPhase::Canceled) &&
              static_cast<int>(TouchPhase::Stationary) ==
                  static_cast<int>(PointerPhase::Stationary));

void Input::SetHeld(bool held) {
    if (held && !m_held) ReleaseAll();
    m_held = held;
}

void Input::HandToUi() {
    UiSystem* ui = m_engine.FindModule<UiSystem>();
    if (!ui) return;
    std::vector<PointerInput> pointers;
    pointers.reserve(m_touches.size());
    for (const Touch& t : m_touches)
        pointers.push_back({t.fingerId, t.position, static_cast<PointerPhase>(t.phase)});
    ui->events().Process(pointers);
    for (size_t i = 1; i < m_keys.size(); ++i)
        if (m_keys[i].down || m_keys[i].up)
            ui->events().SetKey(KeyName(static_cast<Key>(i)), m_keys[i].held);
}

bool Input::GetMouseButton(int button) const {
    if (button == 0) return !touches().empty();
    return button > 0 && button <= 2 && m_mouseButtons[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button == 0) return pressedThisFrame();
    return button > 0 && button <= 2 && m_mouseButtons[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) const {
    if (button == 0) return releasedThisFrame();
    return button > 0 && button <= 2 && m_mouseButtons[static_cast<size_t>(button)].up;
}

float Input::KeyAxis(Key negA, Key negB, Key posA, Key posB) const {
    const float neg = GetKey(negA) || GetKey(negB) ? 1.0f : 0.0f;
    const float pos = GetKey(posA) || GetKey(posB) ? 1.0f : 0.0f;
    return pos - neg;
}

float Input::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    if (name == "Vertical") return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    if (name == "Mouse X") return m_mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return m_mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return m_wheel * kWheelPerNotch;
    throw std::invalid_argument(fmt::format("no input axis named '{}'", name));
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return m_smoothAxes.x;
    if (name == "Vertical") return m_smoothAxes.y;
    return GetAxisRaw(name);
}

}  // namespace engine
