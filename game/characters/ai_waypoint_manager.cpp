/*
 * Collects the waypoints below one object and searches them linearly for the nearest.
 */
#include "game/characters/ai_waypoint_manager.h"

#include <limits>

#include "engine/scene/transform.h"

namespace Game {

void AIWaypointManager::Construct() {
    // Emptied first so that a repeated call adds no duplicates. A waypoint enabled later is absent
    // until the next call.
    _waypoints.clear();
    for (AIWaypoint* w : gameObject().GetComponentsInChildren<AIWaypoint>())
        if (w->enabled()) _waypoints.emplace_back(w);
}

AIWaypoint* AIWaypointManager::GetNearestWaypoint(engine::Vec3 position) const {
    AIWaypoint* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<AIWaypoint>& w : _waypoints) {
        // Waypoints destroyed since the list was built are passed over.
        if (!w) continue;
        const float d = glm::distance(w->transformCached().position(), position);
        if (d < best) {
            best = d;
            nearest = w.Get();
        }
    }
    return nearest;
}

}  // namespace Game
