// A waypoint of the scene's roaming graph: a rectangle on the ground, centred on the object's
// origin and following its rotation and scale, with the waypoints an NPC may go on to from here.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace Game {

enum class AIWaypointType {
    Normal = 0,
    WaitForDistance = 1,  // stand here until the next waypoint comes within the radius
};

class AIWaypoint final : public DIderazodu::MonoCached {
public:
    std::vector<engine::Ref<AIWaypoint>> _next;  // successors
    AIWaypointType _type = AIWaypointType::Normal;
    float _x = 1;       // metres along the local x axis, before scale
    float _z = 1;       // metres along the local z axis, before scale
    float _radius = 0;  // metres: how near the next waypoint must come (WaitForDistance)

    const std::vector<engine::Ref<AIWaypoint>>& next() const { return _next; }
    void SetNext(std::vector<engine::Ref<AIWaypoint>> next) { _next = std::move(next); }
    AIWaypointType type() const { return _type; }
    float radius() const { return _radius; }
    void SetSize(float x, float z);

    // Inside the rectangle, edges included; height is ignored.
    bool IsReached(engine::Vec3 position);
    // A uniformly drawn world point of the rectangle.
    engine::Vec3 GetRandomPosition();
    // The successors that still exist.
    std::vector<AIWaypoint*> LiveNext() const;
};

}  // namespace Game
