// Dalgona_Player: the pad choice, on the player's contestant. Once the choice is open, staying in
// a pad's "Ground" trigger for `cooldown` seconds picks that pad; stepping off starts the count
// again. A round has one choice.
#pragma once

#include "engine/async/task.h"
#include "engine/physics/contacts.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Dalgona_Player final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    static constexpr float kCaughtDelay = 0.5f;  // seconds from the mark to death

    bool isStart = false;   // the choice phase is open
    bool isSelect = false;  // a pad has been picked
    float cooldown = 2;     // seconds on a pad to pick it
    float timer = 0;        // seconds on the current pad
    engine::Ref<engine::GameObject> _target;

    // Shows the mark and kills the contestant half a second later.
    void GetTarget();

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Task<> Caught();
};

}  // namespace Game
