/*
 * Runs both countdowns as coroutines that take each frame's delta time off a float and write the
 * rest, rounded up, through the given Line.
 */
#include "game/minigames/pattern/countdowns.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"

namespace Game {

int SecondsLeft(float t) { return static_cast<int>(std::ceil(t)); }

engine::Task<> StartCountdown(Line message, float seconds) {
    for (float t = seconds; t > 0;) {
        // Written before time is taken off, so the first frame shows the full count.
        message(fmt::format("Game start in {} second", SecondsLeft(t)));
        t -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

engine::Task<> PlayClock(Line clock, float seconds, engine::Ref<const DIderazodu::AudioConfig> tick,
                         float* elapsed) {
    float t = seconds, sinceTick = 0;
    while (t > 0) {
        clock(fmt::format("{}", SecondsLeft(t)));
        const float dt = engine::Time::deltaTime();
        t -= dt;
        sinceTick += dt;
        // The caller's float must outlive this routine, which writes to it every frame.
        if (elapsed) *elapsed += dt;
        // One tick a frame at most: a frame of 2.5 seconds ticks once.
        if (sinceTick >= 1) {
            if (tick) DIderazodu::AudioManager::Play(*tick.Get());
            sinceTick = 0;  // not sinceTick - 1: the ticks drift a little behind whole seconds
        }
        co_await engine::NextFrame();
    }
    clock("Finish !!!");
}

}  // namespace Game
