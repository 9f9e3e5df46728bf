// A small turning world with its own gravity. It spins about a fixed axis and pulls toward its
// centre every contestant that arrived through its entry pad; the exit pad gives the contestant
// its normal gravity back. The planet body is a mover, so those standing on it turn with it.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_mover.h"
#include "engine/scene/component.h"

namespace engine {
class SphereCollider;
}

namespace Game {

class CharacterKC;
class Teleporter;

class Planet final : public engine::Component, public engine::IMoverController {
public:
    engine::Ref<engine::PhysicsMover> _mover;           // the planet body
    engine::Ref<engine::SphereCollider> _gravityField;  // kept for the editor, nothing reads it
    engine::Ref<Teleporter> _teleporterIn;
    engine::Ref<Teleporter> _teleporterOut;
    float _gravityStrength = 10;       // metres per second squared
    engine::Vec3 _orbitAxis{0, 0, 1};  // world space
    float _orbitSpeed = 10;            // degrees a second
    std::vector<engine::Ref<CharacterKC>> _characterControllersOnPlanet;
    engine::Vec3 _savedGravity{0};           // the last arrival's gravity, given back on leaving
    engine::Quat _lastRotation{1, 0, 0, 0};  // the body's rotation after the last step

    void ControlGravity(CharacterKC& controller);
    void UnControlGravity(CharacterKC& controller);

    void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                        float deltaTime) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace Game
