/*
 * Tests and draws points in the waypoint's local space, so its rotation and scale apply without
 * further work.
 */
#include "game/characters/ai_waypoint.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace Game {

void AIWaypoint::SetSize(float x, float z) {
    _x = x;
    _z = z;
}

bool AIWaypoint::IsReached(engine::Vec3 position) {
    const engine::Vec3 local = transformCached().InverseTransformPoint(position);
    // With _x at 4 the local x may run from -2 to 2; at scale 2 that is 4 metres each way.
    return std::abs(local.x) <= _x * 0.5f && std::abs(local.z) <= _z * 0.5f;
}

engine::Vec3 AIWaypoint::GetRandomPosition() {
    engine::Random& random = engine::Random::Shared();
    const float u = random.Range(-0.5f, 0.5f);
    const float v = random.Range(-0.5f, 0.5f);
    return transformCached().TransformPoint({u * _x, 0, v * _z});
}

std::vector<AIWaypoint*> AIWaypoint::LiveNext() const {
    std::vector<AIWaypoint*> live;
    for (const engine::Ref<AIWaypoint>& w : _next)
        if (w) live.push_back(w.Get());
    return live;
}

}  // namespace Game
