// Three short ray probes in front of an NPC that its brain steers by: a wall to jump, a drop (or
// lethal ground) to jump, and a contestant to walk round. Points are in the local space of a
// probe frame: the brain's ground-aligned frame for walls, the character node for the others.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Game {

class AI;

class AIAvoidance final : public engine::Component {
public:
    uint32_t _layerMaskCharacter = 0;  // layers of contestants
    uint32_t _layerMaskObstacle = 0;   // layers of walls and floors
    engine::Vec3 _checkBlockStart{0, 0.1f, 0};
    engine::Vec3 _checkBlockEnd{0, 0.1f, 1};
    engine::Vec3 _checkCharacterStart{0, 0.1f, 0};
    engine::Vec3 _checkCharacterEnd{0, 0.1f, 1};
    engine::Vec3 _checkFallStart{0, 0.5f, 0.4f};
    engine::Vec3 _checkFallEnd{0, -0.5f, 0.4f};

    // Degrees from the probe frame's up at which a surface counts as a wall to jump.
    static constexpr float kObstacleAngle = 45;

    bool IsObstacleAhead();
    bool IsFallAhead();
    bool IsCharacterAhead() { return GetCharacterAhead() != nullptr; }
    // Another contestant's collider on the probe, or nullptr; the NPC's own body is passed over.
    engine::Collider* GetCharacterAhead();
    // Whether a point has ground that is not lethal under it, within a step's reach (metres).
    static constexpr float kSafeGroundReach = 1.5f;
    bool IsGroundSafe(engine::Vec3 point);
    // The first solid hit of one probe (no collider when nothing was met).
    engine::RaycastHit GetRaycastHit(engine::Vec3 start, engine::Vec3 end,
                                     const engine::Transform& frame, uint32_t layerMask);

    void OnCreate() override;

private:
    enum class Ground { None, Lethal, Safe };
    // What a ray from one point to another finds first that counts as ground.
    Ground GroundAlong(engine::Vec3 from, engine::Vec3 to) const;
    engine::Transform& CharacterNode() const;

    engine::Ref<AI> _ai;
};

}  // namespace Game
