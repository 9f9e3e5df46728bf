// RLGL_AI: the red-light rules for one computer contestant. It mills about at the start, runs a
// stretch toward the goal on each green, and on red either freezes in place or, when its luck has
// run out, keeps running and is shot. Past the goal it leaves the race and roams.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/physics/contacts.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"

namespace Game {

class AI;
class AI_Guar;

class RLGL_AI final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    int _surviveCount = 0;    // red lights still to survive after the next one
    bool _isSurvive = false;  // will stop at the next red light
    engine::Ref<AI> _ai;
    bool _goal = false;  // reached the goal; out of the race
    std::vector<engine::Ref<AI_Guar>> guars;

    void GreenLight(Event_RedLightGreenLight_GreenLight* e);
    void RedLight(Event_RedLightGreenLight_RedLight* e);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<> Mill();
    bool racing() const;
};

}  // namespace Game
