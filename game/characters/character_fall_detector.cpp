/*
 * Keeps a reference height that follows the contestant while its footing is firm and stays fixed
 * in the air, so a drop counts from the last footing and not from the top of a jump. Update
 * measures against it every frame, and the revive event starts the measure over. With footing at y
 * = 3 and the threshold at 10, the kill comes on the first frame below y = -7.
 */
#include "game/characters/character_fall_detector.h"

#include "engine/core/random.h"
#include "engine/physics/character_motor.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_kc.h"

namespace Game {

void CharacterFallDetector::OnCreate() {
    _character = gameObjectCached().GetComponent<Character>();
    _groundY = transformCached().position().y;
    if (_character)
        _character->eventRevive.Add(
            DIderazodu::Delegate<>::Bind<&CharacterFallDetector::OnRevive>(this));
}

void CharacterFallDetector::OnDestroy() {
    if (_character)
        _character->eventRevive.Remove(
            DIderazodu::Delegate<>::Bind<&CharacterFallDetector::OnRevive>(this));
}

void CharacterFallDetector::OnRevive() {
    isKill = false;
    // The height from before the death could otherwise count as a new fall at the place of
    // revival.
    _groundY = transformCached().position().y;
}

void CharacterFallDetector::Update() {
    if (!_character) return;
    const float y = transformCached().position().y;
    const engine::CharacterMotor* motor = _character->motor();
    const CharacterKC* controller = _character->controller();
    const bool firm = (motor && motor->groundingStatus().isStableOnGround) ||
                      (controller && controller->stateCurrent() == CharacterKC::State::Climbing);
    // Footing is tested first, so a contestant already standing again in this frame is not killed,
    // however far it dropped.
    if (firm) {
        _groundY = y;
    } else if (_groundY - y > _threshold && !isKill) {
        _character->Kill();
        isKill = true;
    }
}

void CharacterFallDetector::FallingSfx() {
    if (sfx.empty()) return;
    const auto& pick =
        sfx[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(sfx.size())))];
    if (pick) DIderazodu::AudioManager::Play(*pick);
}

}  // namespace Game
