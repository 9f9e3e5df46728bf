// The time scale's keeper: every change of the active scene sets it back to 1, so that a pause
// made in one scene (a booster offer) never carries over into the next. TimeSet is the same
// switch as a component that a control or an animation can drive.
#pragma once

#include "framework/core/mono_cached.h"

namespace Game {

class TimeManager {
public:
    // The load hook: subscribes to the hub's active-scene change, once a run.
    static void InitOnStartup();
    static void Pause();
    static void Resume();
};

class TimeSet final : public DIderazodu::MonoCached {
public:
    void SetTime(float time);
};

}  // namespace Game
