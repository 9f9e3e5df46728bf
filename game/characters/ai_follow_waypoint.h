// Roaming: drives an NPC's brain from waypoint to waypoint of the scene's graph. It walks to a
// random point of the current rectangle, waits, draws a successor and walks into it. A mini-game
// takes the NPC over by setting isCombat and hands it back by clearing it.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Game {

class AI;
class AIWaypoint;

class AIFollowWaypoint final : public engine::Component {
public:
    // While true the roamer ignores the brain's completions and gives no orders.
    bool isCombat = false;

    AIWaypoint* waypointPrevious() const { return _waypointPrevious.Get(); }
    AIWaypoint* waypoint() const { return _waypoint.Get(); }
    AIWaypoint* waypointNext() const { return _waypointNext.Get(); }

    // Starts again from the waypoint nearest the character. In a scene without waypoints the
    // NPC holds its place.
    void FollowNearestWaypoint();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChaseComplete();
    void OnIdleComplete();
    void OnRevive();
    void FollowCurrent();
    // A successor drawn uniformly among those that still exist, or nullptr.
    AIWaypoint* DrawNext() const;

    engine::Ref<AI> _ai;
    engine::Ref<AIWaypoint> _waypointPrevious;
    engine::Ref<AIWaypoint> _waypoint;
    engine::Ref<AIWaypoint> _waypointNext;
    bool _subscribed = false;
};

}  // namespace Game
