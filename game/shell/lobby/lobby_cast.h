// LobbyCast: what the lobby asks of the contestants on its set. The shell knows no contestant
// (the characters kit stands above it), so the kit answers through this interface, and the
// lobby's scene hands the lobby an implementation.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/assets.h"

namespace Game {

class LobbyCast {
public:
    virtual ~LobbyCast() = default;

    // A lobby contestant from the template, revived at a pose and roaming the waypoints, who
    // idles `idleSeconds` between moves; nullptr when the template makes none.
    virtual engine::GameObject* SpawnContestant(const engine::Template& prefab,
                                                engine::Vec3 position, engine::Quat rotation,
                                                float idleSeconds) = 0;
    // The number over a contestant's head ("007").
    virtual void SetLabel(engine::GameObject& contestant, const std::string& label) = 0;
    // Stops its roaming and sends it running to the gate.
    virtual void SendToGate(engine::GameObject& contestant, engine::Transform& gate) = 0;
    // The player's camera flies over the target and back.
    virtual void PlayFlyBy(engine::Transform& target) = 0;
    // The player turns to the stands, dances and loses the on-screen controls.
    virtual void CelebrateWin() = 0;
    // Whether an object is the player's contestant, or part of it.
    virtual bool IsPlayer(const engine::GameObject& object) const = 0;
    // Whether an object is a contestant's character node.
    virtual bool IsContestant(const engine::GameObject& object) const = 0;
};

}  // namespace Game
