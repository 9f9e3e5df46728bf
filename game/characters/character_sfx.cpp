/*
 * Keeps one looping footstep sound for the contestant and switches its source on and off instead
 * of restarting it. Start acquires the loop, Update moves it along and decides whether it is
 * heard, and StopFootSteps lets it go. Without a footstep clip the loop reference stays empty and
 * those steps return early, while the jump sound still works.
 */
#include "game/characters/character_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_motor.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/character_kc.h"

namespace Game {

void CharacterSfx::Start() {
    _kinematicController = gameObjectCached().GetComponent<CharacterKC>();
    if (!_sfxFootsteps || !_sfxFootsteps->clip()) return;
    _asFootsteps = DIderazodu::AudioManager::Play(*_sfxFootsteps, true);
    // Silent from the start; Update turns it on once the contestant is walking.
    if (_asFootsteps) _asFootsteps->audioSource().SetEnabled(false);
}

void CharacterSfx::Update() {
    if (!_asFootsteps) return;
    _asFootsteps->transformCached().SetPosition(transformCached().position());
    bool walking = false;
    if (_kinematicController)
        if (engine::CharacterMotor* motor = _kinematicController->motor())
            walking = motor->groundingStatus().isStableOnGround &&
                      glm::length(motor->baseVelocity()) > _footstepThreshold;
    engine::AudioSource& source = _asFootsteps->audioSource();
    // Touches the source only when the state changes, not on every frame.
    if (source.enabled() != walking) source.SetEnabled(walking);
}

bool CharacterSfx::footstepsAudible() const {
    return _asFootsteps && _asFootsteps->audioSource().enabled();
}

void CharacterSfx::PlayJump() {
    if (!_sfxJump) return;
    if (auto* sound = DIderazodu::AudioManager::Play(*_sfxJump))
        sound->transformCached().SetPosition(transformCached().position());
}

void CharacterSfx::StopFootSteps() {
    if (!_asFootsteps) return;
    // Update may have left the source off, so it is switched back on before the sound is stopped.
    _asFootsteps->audioSource().SetEnabled(true);
    _asFootsteps->Stop();
    _asFootsteps.Reset();
}

void CharacterSfx::OnDestroy() { StopFootSteps(); }

}  // namespace Game
