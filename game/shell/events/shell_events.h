// The shell's events on the static bus: a booster switched on or off, a request that the follow
// camera jump to a place, and two lobby events that nothing sends yet.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace Game {

class BoosterConfig;

// Posted with true when a booster's reward is earned, and with false when its time runs out.
struct Event_Booster {
    Event_Booster(const BoosterConfig* config, bool isActive)
        : isActive(isActive), config(config) {}
    bool isActive = false;
    const BoosterConfig* config = nullptr;
};

// The follow camera goes to Player's position plus Position (a world offset) and takes its
// rotation.
struct EventCameraForcePosition {
    EventCameraForcePosition(engine::Transform* player, engine::Vec3 position)
        : Player(player), Position(position) {}
    engine::Ref<engine::Transform> Player;
    engine::Vec3 Position{0};
};

struct Event_Lobby_Constructed {};

struct Event_Lobby_SetRole {
    explicit Event_Lobby_SetRole(bool isPlayerRole) : isPlayerRole(isPlayerRole) {}
    bool isPlayerRole = false;
};

}  // namespace Game
