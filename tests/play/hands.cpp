/*
 * Turns a bot's intentions into touch records, with a separate finger for tapping, swiping, the
 * stick and looking, so that these can overlap. The gesture methods put a finger down or move it
 * and return at once; Tick, which Bot::Step runs before the bot decides anything, later moves
 * swipes along and lifts fingers whose time is up. Taps and swipes share one cooldown through
 * m_lastTap, which keeps the bot to a human pace. Reaction adds the delay between seeing a cue and
 * answering it.
 */
#include "tests/play/hands.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/rect_transform.h"

namespace play {

using engine::Input;
using engine::PointerAction;
using engine::Vec2;
using engine::Vec3;

double Hands::Now() const { return static_cast<double>(engine::Time::unscaledTime()); }

void Hands::Push(int finger, int action, Vec2 point) {
    Input::Current().PushTouch(finger, static_cast<PointerAction>(action), point);
}

void Hands::Tick() {
    const double now = Now();
    if (m_tapUp && now >= *m_tapUp) {
        Push(kTapFinger, static_cast<int>(PointerAction::Up), m_tapPoint);
        m_tapUp.reset();
    }
    if (m_swipe) {
        // The floor on the duration avoids dividing by zero, and the cap at 1 makes the last
        // record land exactly on `to`. A 0.5 s swipe is a quarter of the way along after 0.125 s.
        const double t = std::min(1.0, (now - m_swipe->start) / std::max(m_swipe->seconds, 1e-3));
        const Vec2 at = glm::mix(m_swipe->from, m_swipe->to, static_cast<float>(t));
        Push(kSwipeFinger, static_cast<int>(t < 1 ? PointerAction::Move : PointerAction::Up), at);
        if (t >= 1) m_swipe.reset();
    }
    // The look finger stays down while Look is called frame after frame.
    if (m_lookDown && !m_lookHeld) {
        Push(kLookFinger, static_cast<int>(PointerAction::Up), m_lookPoint);
        m_lookDown = false;
    }
    // Cleared after the test above, for Look to set again later in the frame. If Look is not
    // called, the next Tick finds it false and lifts the finger.
    m_lookHeld = false;
}

// The interval runs from the last press, not its release, and the finger must be up again too.
bool Hands::CanTap() const { return !m_tapUp && Now() - m_lastTap >= kTapInterval; }

bool Hands::Tap(Vec2 point) {
    if (!CanTap()) return false;
    Push(kTapFinger, static_cast<int>(PointerAction::Down), point);
    m_tapPoint = point;
    m_lastTap = Now();
    m_tapUp = m_lastTap + kTapHold;
    return true;
}

bool Hands::TapObject(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect || !object.activeInHierarchy()) return false;
    engine::Canvas* canvas = rect->canvas();
    // On other canvases the corners would not be screen positions, so there is no point to tap.
    if (!canvas || !canvas->screenSpace()) return false;
    const auto corners = rect->CanvasCorners();
    return Tap((corners[0] + corners[2]) * 0.5f);
}

bool Hands::TapNamed(std::string_view name) {
    engine::GameObject* object = engine::World::Current().Find(name);
    return object && TapObject(*object);
}

std::optional<Vec2> Hands::ScreenPoint(Vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    // A point behind the camera can still project to a plausible place on the screen, so depth is
    // tested first.
    if (viewport.z <= 0) return std::nullopt;
    return Vec2(viewport) * Input::Current().screenSize();
}

bool Hands::TapWorld(Vec3 world) {
    auto point = ScreenPoint(world);
    return point && Tap(*point);
}

// Starts the gesture only; Tick carries it through. It counts as a tap for the cooldown, but a tap
// may follow while a long swipe is still under way.
bool Hands::Swipe(Vec2 from, Vec2 to, double seconds) {
    if (m_swipe || !CanTap()) return false;
    Push(kSwipeFinger, static_cast<int>(PointerAction::Down), from);
    m_swipe = SwipeState{from, to, Now(), seconds};
    m_lastTap = Now();
    return true;
}

// The stick finger stays down until this is called with zero axes, unlike the look finger, which
// lifts once Look stops being called.
void Hands::Stick(Vec2 axes) {
    auto* stick = engine::World::Current().FindObjectOfType<engine::FloatingJoystick>();
    const bool want = glm::length(axes) > 1e-3f;
    if (!want || !stick) {
        if (m_stickDown) Push(kStickFinger, static_cast<int>(PointerAction::Up), m_stickCenter);
        m_stickDown = false;
        return;
    }
    if (!m_stickDown) {
        // Down in the lower part of the stick's zone, then out to the wanted axes.
        const auto corners = engine::RectTransform::Of(stick->gameObject()).CanvasCorners();
        m_stickCenter = glm::mix(corners[0], corners[2], Vec2(0.35f, 0.35f));
        Push(kStickFinger, static_cast<int>(PointerAction::Down), m_stickCenter);
        m_stickDown = true;
        // The UI sees one record a finger a frame: a move in the same frame would land the
        // stick's centre where the finger ends up, and it would read zero. It moves next frame.
        return;
    }
    // Keeps the finger within the stick's radius: (1, 1) becomes about (0.71, 0.71), while shorter
    // vectors keep their length for a gentler push.
    if (glm::length(axes) > 1) axes = glm::normalize(axes);
    Push(kStickFinger, static_cast<int>(PointerAction::Move),
         m_stickCenter + axes * stick->_radius);
}

bool Hands::SteerTo(Vec3 from, Vec3 to, float arrive) {
    Vec3 d = to - from;
    d.y = 0;
    // Also catches a zero distance when `arrive` is 0, so the normalize below never gets a zero
    // vector.
    if (glm::length(d) <= arrive) {
        Stick(Vec2(0));
        return true;
    }
    // The stick pushes relative to the camera's heading on the ground.
    Vec3 forward{0, 0, 1};
    if (engine::Camera* camera = engine::Camera::main()) forward = camera->transform().forward();
    forward.y = 0;
    // A camera looking straight down has no heading on the ground; world +z stands in for it.
    if (glm::length(forward) < 1e-4f) forward = {0, 0, 1};
    forward = glm::normalize(forward);
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 dir = glm::normalize(d);
    // The direction split along the camera's axes: a target straight to its right gives (1, 0),
    // one dead ahead (0, 1).
    Stick(Vec2(glm::dot(dir, right), glm::dot(dir, forward)));
    return false;
}

void Hands::Look(Vec2 delta) {
    m_lookHeld = true;
    if (!m_lookDown) {
        // The finger lands this frame and moves from the next, as the UI takes one record a
        // finger a frame.
        const Vec2 screen = Input::Current().screenSize();
        m_lookPoint = {screen.x * 0.75f, screen.y * 0.5f};
        Push(kLookFinger, static_cast<int>(PointerAction::Down), m_lookPoint);
        m_lookDown = true;
        return;
    }
    m_lookPoint += delta;
    Push(kLookFinger, static_cast<int>(PointerAction::Move), m_lookPoint);
}

// A swipe cut short is lifted at its end point. m_lastTap is kept, so the next tap still waits out
// the interval.
void Hands::ReleaseAll() {
    Stick(Vec2(0));
    if (m_tapUp) Push(kTapFinger, static_cast<int>(PointerAction::Up), m_tapPoint);
    m_tapUp.reset();
    if (m_swipe) Push(kSwipeFinger, static_cast<int>(PointerAction::Up), m_swipe->to);
    m_swipe.reset();
}

// Stays true for as long as the cue lasts, so callers limit their own repeats. A cue lost for a
// single frame starts the wait afresh. `now` has to come from the same clock on each call.
bool Reaction::Ready(bool cue, double now) {
    if (!cue) {
        m_since.reset();
        return false;
    }
    if (!m_since) m_since = now;
    return now - *m_since >= kSeconds;
}

}  // namespace play
