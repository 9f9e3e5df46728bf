// MarbleShooting_Player: the marbles game's part of the player's contestant: the target mark of
// a lost battle, after which the guard's shot kills it, and the win pose of a won one. Both turn
// the contestant to face yaw 180, toward the throw camera.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Character;
struct Event_MarbleShooting_Win;

class MarbleShooting_Player final : public DIderazodu::MonoCached {
public:
    static constexpr float kCaughtDelay = 0.25f;  // seconds from the mark to death
    static constexpr float kFacing = 180;         // degrees of yaw

    engine::Ref<engine::GameObject> _target;  // the mark over the player before the shot

    // Shows the mark, turns the contestant, and kills it a quarter second later.
    void GetTarget();
    void Win(Event_MarbleShooting_Win* e);

    // The contestant: the character of the Player on this object.
    Character* character() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Face();
    engine::Task<> Caught();
};

}  // namespace Game
