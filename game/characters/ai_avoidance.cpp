/*
 * Casts short rays that tell an NPC's brain what lies ahead of it or under a point. Local probe
 * points are first turned into world points through a frame, so its rotation and scale also shape
 * the ray. Wall and contestant probes ignore triggers, while ground probes collect them too and
 * sort what they meet into lethal, safe or none. The brain is looked up at creation, and the
 * probes ahead depend on it.
 */
#include "game/characters/ai_avoidance.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/shell/game_constants.h"

namespace Game {

void AIAvoidance::OnCreate() { _ai = gameObject().GetComponent<AI>(); }

engine::Transform& AIAvoidance::CharacterNode() const { return _ai->character().transform(); }

// Trigger volumes (checkpoints, zones) are neither walls nor floors: the probes look through
// them, except that lethal ground counts in a trigger as well.
engine::RaycastHit AIAvoidance::GetRaycastHit(engine::Vec3 start, engine::Vec3 end,
                                              const engine::Transform& frame, uint32_t layerMask) {
    const engine::Vec3 from = frame.TransformPoint(start);
    const engine::Vec3 to = frame.TransformPoint(end);
    engine::RaycastHit hit;
    const float length = glm::distance(from, to);
    if (length > 0)
        engine::Physics::Raycast(from, to - from, hit, length, layerMask,
                                 engine::QueryTriggerInteraction::Ignore);
    return hit;
}

AIAvoidance::Ground AIAvoidance::GroundAlong(engine::Vec3 from, engine::Vec3 to) const {
    const float length = glm::distance(from, to);
    if (length <= 0) return Ground::None;
    // The first hit that decides wins, so the hits must come nearest first: a kill trigger above a
    // solid floor gives Lethal, while a checkpoint trigger there is skipped and the floor gives
    // Safe.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, to - from, length, _layerMaskObstacle,
                                     engine::QueryTriggerInteraction::Collide)) {
        const engine::Collider* c = hit.collider.Get();
        if (!c) continue;
        if (c->gameObject().CompareTag(GameConstants::tagKill)) return Ground::Lethal;
        if (!c->isTrigger()) return Ground::Safe;
    }
    return Ground::None;
}

bool AIAvoidance::IsObstacleAhead() {
    const engine::Transform& frame = _ai->characterFoward();
    const engine::RaycastHit hit =
        GetRaycastHit(_checkBlockStart, _checkBlockEnd, frame, _layerMaskObstacle);
    // A zero normal has no angle to measure. A vertical wall's normal is 90 degrees from up and
    // counts; a 30 degree ramp's does not.
    if (!hit.collider || glm::length(hit.normal) < 1e-5f) return false;
    return engine::Angle(hit.normal, frame.up()) >= kObstacleAngle;
}

bool AIAvoidance::IsFallAhead() {
    const engine::Transform& node = CharacterNode();
    // With the default points and an unscaled node, a floor 0.3 below the origin is met, while one
    // 0.7 below is out of reach and counts as a fall.
    return GroundAlong(node.TransformPoint(_checkFallStart), node.TransformPoint(_checkFallEnd)) !=
           Ground::Safe;
}

bool AIAvoidance::IsGroundSafe(engine::Vec3 point) {
    return GroundAlong(point + engine::Vec3{0, 1, 0},
                       point - engine::Vec3{0, kSafeGroundReach, 0}) == Ground::Safe;
}

engine::Collider* AIAvoidance::GetCharacterAhead() {
    const engine::Transform& node = CharacterNode();
    const engine::Vec3 from = node.TransformPoint(_checkCharacterStart);
    const engine::Vec3 to = node.TransformPoint(_checkCharacterEnd);
    const float length = glm::distance(from, to);
    if (length <= 0) return nullptr;
    // The probe starts inside the NPC's own capsule: its own body is not a contestant ahead.
    const engine::GameObject& self = node.gameObject();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, to - from, length, _layerMaskCharacter,
                                     engine::QueryTriggerInteraction::Ignore)) {
        engine::Collider* c = hit.collider.Get();
        if (!c) continue;
        const engine::Rigidbody* body = c->attachedRigidbody();
        // A collider on a child object is recognised as the NPC's own through its attached body.
        if (&c->gameObject() == &self || (body && &body->gameObject() == &self)) continue;
        return c;
    }
    return nullptr;
}

}  // namespace Game
