// A vision cone on a fighter's character node. Every frame it lists the contestants in front of
// its owner that are within reach and not hidden behind an obstacle; while the list is not empty
// it plays the owner's attack at a fixed rate. The melee mini-games set its reach from the weapon
// in hand and read the list when the swing lands, so the list decides who is struck.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/characters/weapon.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace DIderazodu {
class AudioConfig;
}
namespace Game {
class Character;
}

class FieldOfView final : public engine::Component {
public:
    // Metres above the owner's origin of the centre of the reach sphere.
    static constexpr float kEyeHeight = 0.25f;

    float radius = 0;                           // metres
    float angle = 0;                            // degrees, the cone's full opening, 0 to 360
    engine::Ref<engine::GameObject> playerRef;  // kept for the mini-games
    uint32_t targetMask = 0;                    // layers that can be seen
    uint32_t obstructionMask = 0;               // layers that block the line of sight
    bool canSeeTarget = false;
    std::vector<engine::Ref<engine::Transform>> visibleTargets;  // as the overlap returned them
    bool canAttack = true;
    float attackCooldown = 1;  // seconds between two attacks
    double lastAttackTime = -std::numeric_limits<double>::infinity();  // scaled game seconds
    engine::Ref<DIderazodu::AudioConfig> _attackSfx;

    // The weapon kind does not change the cone; only its reach, opening and speed do.
    void SetRange(Game::Weapon type, float r, float a, float speed);

    void FieldOfViewCheck();
    bool IsTargetVisible(const engine::Transform& target) const;
    void Attack();

    void Start() override;
    void Update() override { FieldOfViewCheck(); }

private:
    engine::Ref<Game::Character> _char;
};
