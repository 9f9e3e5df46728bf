// The scene's roaming graph: every waypoint that NPC roamers may use, one manager a scene.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "framework/core/mono_singleton.h"
#include "game/characters/ai_waypoint.h"

namespace Game {

class AIWaypointManager final : public DIderazodu::MonoSingleton<AIWaypointManager> {
public:
    std::vector<engine::Ref<AIWaypoint>> _waypoints;

    bool _dontDestroyOnLoad() const override { return false; }

    // Every active waypoint on and below the manager's object, in hierarchy order.
    void Construct();
    // The waypoint whose origin is nearest, the earlier on a tie; nullptr when there is none.
    AIWaypoint* GetNearestWaypoint(engine::Vec3 position) const;
};

}  // namespace Game
