// The two countdowns of a round, shared by the masters and gameplays of every mini-game: the start
// countdown ("Game start in 3 second", 2, 1) and the play clock, which shows whole seconds, ticks
// once a second and reads "Finish !!!" at the end. Both run on scaled game time, a frame at a
// time, so that a paused clock holds them.
#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace DIderazodu {
class AudioConfig;
}

namespace Game {

// Where a countdown writes its lines.
using Line = std::function<void(std::string)>;

// "Game start in {0} second" every frame while time is left, {0} being the whole seconds left
// rounded up; returns in the frame in which none is left (at once for `seconds` <= 0).
engine::Task<> StartCountdown(Line message, float seconds);

// "{0}" every frame while time is left, with a tick every second of it; "Finish !!!" in the frame
// in which none is left, and then it returns. `elapsed`, when given, counts the seconds played.
engine::Task<> PlayClock(Line clock, float seconds, engine::Ref<const DIderazodu::AudioConfig> tick,
                         float* elapsed = nullptr);

// Whole seconds rounded up: 2.3 and 3.0 both give 3.
int SecondsLeft(float t);

}  // namespace Game
