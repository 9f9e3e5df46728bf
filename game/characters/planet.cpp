/*
 * Turns the planet a little each physics step and points the gravity of its listed contestants at
 * its centre. The entry teleporter's event puts a contestant on the list and the exit teleporter's
 * event takes it off, so UpdateMovement serves only those between the two. Start must hand this
 * component to the mover before any step reaches it.
 */
#include "game/characters/planet.h"

#include <algorithm>

#include "engine/physics/character_motor.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character_kc.h"
#include "game/characters/teleporter.h"

namespace Game {

namespace {

using Handler = DIderazodu::Delegate<CharacterKC&>;

// A vector shorter than 1e-5 gives zero instead of a division by almost nothing, so a contestant
// at the very centre feels no pull.
engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vec3(0);
}

}  // namespace

void Planet::OnEnable() {
    if (_teleporterIn)
        _teleporterIn->eventCharacterTeleport.Add(Handler::Bind<&Planet::ControlGravity>(this));
    if (_teleporterOut)
        _teleporterOut->eventCharacterTeleport.Add(Handler::Bind<&Planet::UnControlGravity>(this));
}

void Planet::OnDisable() {
    if (_teleporterIn)
        _teleporterIn->eventCharacterTeleport.Remove(Handler::Bind<&Planet::ControlGravity>(this));
    if (_teleporterOut)
        _teleporterOut->eventCharacterTeleport.Remove(
            Handler::Bind<&Planet::UnControlGravity>(this));
}

void Planet::Start() {
    if (!_mover) return;
    _lastRotation = _mover->rigidbody().rotation();
    _mover->SetController(this);
}

void Planet::UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                            float deltaTime) {
    goalPosition = _mover->rigidbody().position();  // the planet turns in place
    // The step's turn multiplies from the left, so it is about the world axis: with axis (0, 0,
    // 1), speed 10 and a step of 0.02 s it adds 0.2 degrees about Z.
    goalRotation = engine::Euler(_orbitAxis * _orbitSpeed * deltaTime) * _lastRotation;
    _lastRotation = goalRotation;
    for (const engine::Ref<CharacterKC>& controller : _characterControllersOnPlanet) {
        // An entry whose contestant is gone stays in the list and is passed over.
        if (!controller) continue;
        const engine::CharacterMotor* motor = controller->motor();
        const engine::Vec3 at =
            motor ? motor->transientPosition() : controller->transformCached().position();
        controller->SetGravity(Normalized(goalPosition - at) * _gravityStrength);
    }
}

void Planet::ControlGravity(CharacterKC& controller) {
    _savedGravity = controller.gravity();
    _characterControllersOnPlanet.emplace_back(&controller);
}

void Planet::UnControlGravity(CharacterKC& controller) {
    controller.SetGravity(_savedGravity);
    auto it = std::ranges::find_if(_characterControllersOnPlanet,
                                   [&](const auto& c) { return c.Get() == &controller; });
    if (it != _characterControllersOnPlanet.end()) _characterControllersOnPlanet.erase(it);
}

}  // namespace Game
