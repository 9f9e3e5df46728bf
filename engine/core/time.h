// Game time as the frame loop sets it, and the clocks it reads. Game code asks Time for its
// deltas; only the engine writes them.
#pragma once

#include <cstdint>

namespace engine {

// Seconds from some fixed start, monotonic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Waits until Now() reaches the time given; a virtual clock jumps there.
    virtual void SleepUntil(double t) = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double Now() const override;
    void SleepUntil(double t) override;

private:
    int64_t m_start;
};

// A clock that moves only when told; headless runs and tests step it.
class VirtualClock final : public Clock {
public:
    double Now() const override { return m_now; }
    void SleepUntil(double t) override {
        if (t > m_now) m_now = t;
    }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

struct TimeState {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame, capped like the scaled one
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;           // scaled seconds of fixed steps done
    float timeScale = 1;            // the scale in effect: 0 while held, else the one set
    float setScale = 1;             // the scale SetTimeScale asked for
    int holds = 0;                  // HoldTime calls not yet released
    float fixedDeltaTime = 0.02f;   // seconds a physics step
    float maximumDeltaTime = 0.1f;  // seconds: a frame's delta is capped here
    int targetFrameRate = 60;       // frames a second; 0 or less: as fast as possible
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// The game's view of time. Inside a fixed step deltaTime() is the fixed step, as physics code
// expects.
namespace Time {
TimeState& State();
inline float deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime * State().timeScale : State().deltaTime;
}
inline float unscaledDeltaTime() { return State().unscaledDeltaTime; }
inline float time() { return static_cast<float>(State().time); }
inline float unscaledTime() { return static_cast<float>(State().unscaledTime); }
inline double timeAsDouble() { return State().time; }
inline float timeScale() { return State().timeScale; }
void SetTimeScale(float scale);  // negative values clamp to 0
// Stops game time until every hold is released, whatever SetTimeScale says meanwhile: for what
// holds the game over the top of it (a full-screen ad). The scale set last comes back after.
void HoldTime();
void ReleaseTime();
inline bool timeHeld() { return State().holds > 0; }
inline float fixedDeltaTime() { return State().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds);
inline uint64_t frameCount() { return State().frameCount; }
inline int targetFrameRate() { return State().targetFrameRate; }
inline void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
// Real seconds since the engine started, read from its clock.
double realtimeSinceStartup();
}  // namespace Time

}  // namespace engine
