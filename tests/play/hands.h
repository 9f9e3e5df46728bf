// A bot's hands. Every touch a bot makes goes through here, so that all bots keep a human's pace:
// at most eight taps a second, gestures that take time, and a finger per job (the move stick,
// the look pad, taps and swipes) as a player's two thumbs would share them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/scene/frame_loop.h"

namespace engine {
class GameObject;
}

namespace play {

class Hands {
public:
    static constexpr double kTapInterval = 1.0 / 8;  // seconds between two taps at the least
    static constexpr double kTapHold = 0.05;         // seconds a tap stays down

    explicit Hands(engine::Engine& engine) : m_engine(engine) {}

    // Once a frame, before the frame runs: lifts fingers whose time is up and moves swipes on.
    void Tick();

    bool CanTap() const;
    // Each returns false when the pace (or the target's absence) refuses it; nothing happens then.
    bool Tap(engine::Vec2 screenPoint);
    // The centre of a UI object's rectangle on a screen canvas.
    bool TapObject(const engine::GameObject& object);
    // The first active UI object of that name.
    bool TapNamed(std::string_view name);
    // A point of the world, seen through the main camera (false when it is behind it).
    bool TapWorld(engine::Vec3 world);
    // A finger drawn from one point to another over a time, lifted at the end.
    bool Swipe(engine::Vec2 from, engine::Vec2 to, double seconds);
    bool swiping() const { return m_swipe.has_value(); }

    // Holds the on-screen move stick at these axes (-1 to 1); a zero vector lets it go.
    void Stick(engine::Vec2 axes);
    // Holds the stick toward a world point, relative to the main camera's heading; lets go
    // within `arrive` metres of it and returns true there.
    bool SteerTo(engine::Vec3 from, engine::Vec3 to, float arrive = 0.3f);
    // Drags the look pad by this many screen units this frame; the finger stays down while this
    // is called every frame, and lifts on the first frame without it.
    void Look(engine::Vec2 delta);
    void ReleaseAll();

    // Screen units of a world point through the main camera, if it is in front of it.
    static std::optional<engine::Vec2> ScreenPoint(engine::Vec3 world);

private:
    enum Finger { kStickFinger = 1, kLookFinger = 2, kTapFinger = 3, kSwipeFinger = 4 };
    struct SwipeState {
        engine::Vec2 from, to;
        double start, seconds;
    };
    double Now() const;
    void Push(int finger, int action, engine::Vec2 point);

    engine::Engine& m_engine;
    double m_lastTap = -1e9;
    std::optional<double> m_tapUp;  // when the tapping finger lifts
    std::optional<SwipeState> m_swipe;
    bool m_stickDown = false;
    engine::Vec2 m_stickCenter{0};
    bool m_lookDown = false;
    bool m_lookHeld = false;  // Look was called since the last Tick
    engine::Vec2 m_lookPoint{0};
    engine::Vec2 m_tapPoint{0};
};

// Answers a cue no sooner than a human could: `Ready` turns true once the cue has been seen
// continuously for the reaction time (0.2 s), and false again as soon as it goes.
class Reaction {
public:
    static constexpr double kSeconds = 0.2;
    bool Ready(bool cue, double now);

private:
    std::optional<double> m_since;
};

}  // namespace play
