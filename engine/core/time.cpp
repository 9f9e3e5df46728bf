/*
 * Reads real time from steady_clock and keeps the one TimeState that the Time functions share.
 * Settle() derives the scale in effect and must run after each change to the set scale or the hold
 * count.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/clock_port.h"

namespace engine {

namespace {
int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : m_start(SteadyNanos()) {}

// Subtracting as integers first keeps the number small, so the double loses no useful precision.
double RealClock::Now() const { return static_cast<double>(SteadyNanos() - m_start) * 1e-9; }

void RealClock::SleepUntil(double t) {
    const double wait = t - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

namespace Time {

TimeState& State() {
    static TimeState s;
    return s;
}

namespace {
void Settle() {
    TimeState& t = State();
    // With one hold open, SetTimeScale(0.5f) leaves timeScale at 0, and the last release brings it
    // to 0.5.
    t.timeScale = t.holds > 0 ? 0.0f : t.setScale;
}
}  // namespace

void SetTimeScale(float scale) {
    State().setScale = std::max(0.0f, scale);
    Settle();
}

void HoldTime() {
    ++State().holds;
    Settle();
}

void ReleaseTime() {
    // A release without a hold is ignored, because a negative count would swallow the next hold.
    if (State().holds > 0) --State().holds;
    Settle();
}

void SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0005f, seconds); }

double realtimeSinceStartup() {
    const Clock* c = ActiveClock();
    return c ? c->Now() : 0.0;
}

}  // namespace Time

}  // namespace engine
