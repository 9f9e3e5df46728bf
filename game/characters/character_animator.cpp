#include "game/characters/character_animator.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/characters/hash_dictionary.h"

namespace Game {

namespace {
constexpr int kVariants = 5;         // death and victory variants, picked by "randomValue"
constexpr float kRestSpeed = 1e-4f;  // of the -1 to 1 range: below it a contestant stands
}  // namespace

engine::Animator* CharacterAnimator::animator() {
    if (!_animator) {
        if (engine::Animator* found = gameObject().GetComponentInChildren<engine::Animator>())
            _animator = engine::Ref<engine::Animator>(found);
    }
    return _animator.Get();
}

float CharacterAnimator::DrawVariant() const {
    return static_cast<float>(engine::Random::Shared().Range(0, kVariants));
}

void CharacterAnimator::SetJumping(bool isJumping) {
    if (auto* a = animator()) a->SetBool(HashDictionary::jumping, isJumping);
}

void CharacterAnimator::SetClimbing(bool isClimbing) {
    if (auto* a = animator()) a->SetBool(HashDictionary::climbing, isClimbing);
}

void CharacterAnimator::SetClimbY(float y) {
    if (auto* a = animator()) a->SetFloat(HashDictionary::climbY, y * 0.5f);
}

void CharacterAnimator::SetVelocityZ(float z) {
    // A contestant at rest reads exactly 0, whatever rounding its speed went through on the way.
    if (std::abs(z) < kRestSpeed) z = 0;
    if (auto* a = animator()) a->SetFloat(HashDictionary::velocityZ, z);
}

float CharacterAnimator::GetVelocityZ() {
    auto* a = animator();
    return a ? a->GetFloat(HashDictionary::velocityZ) : 0.0f;
}

void CharacterAnimator::SetMoveMotion(float motion) {
    if (auto* a = animator()) a->SetFloat("MoveMotion", motion);
}

void CharacterAnimator::PlayDie() {
    if (auto* a = animator()) {
        a->SetFloat("randomValue", DrawVariant());
        a->SetBool(HashDictionary::dead, true);
    }
}

void CharacterAnimator::PlayRevive() {
    if (auto* a = animator()) a->SetBool(HashDictionary::dead, false);
}

void CharacterAnimator::PlayIdleReset() {
    if (auto* a = animator()) a->SetBool(HashDictionary::dead, false);
}

void CharacterAnimator::PlayWin() {
    if (auto* a = animator()) {
        a->SetLayerWeight(kCombatLayer, 0);
        a->SetFloat("randomValue", DrawVariant());
        a->Play("Win");
    }
}

void CharacterAnimator::PlayKnockback() {
    if (auto* a = animator()) a->Play("Knockback", -1, 0);
}

void CharacterAnimator::PlayTug() {
    if (auto* a = animator()) a->Play("Tug");
}

void CharacterAnimator::PlayIdle(float fadeDuration) {
    if (auto* a = animator()) a->CrossFadeNormalized("Ground", fadeDuration);
}

void CharacterAnimator::PlayBlock() {
    if (auto* a = animator()) a->SetTrigger("Block");
}

void CharacterAnimator::PlaySitting() {
    if (auto* a = animator()) a->SetBool(HashDictionary::sit, true);
}

void CharacterAnimator::StopSitting() {
    if (auto* a = animator()) a->SetBool(HashDictionary::sit, false);
}

void CharacterAnimator::SetHolding(bool isHolding) {
    if (auto* a = animator()) a->SetBool(HashDictionary::IsHolding, isHolding);
}

void CharacterAnimator::SetHoldingMotion(float motion) {
    if (auto* a = animator()) a->SetFloat(HashDictionary::HoldingMotion, motion);
}

void CharacterAnimator::PlayActionRPS() {
    if (auto* a = animator()) a->Play("ActionRPS");
}

void CharacterAnimator::PlayRPSHornor(float transition) {
    if (auto* a = animator()) a->CrossFadeNormalized("RPSHorror", transition);
}

void CharacterAnimator::TurnOnCombatMode() {
    if (auto* a = animator()) a->SetLayerWeight(kCombatLayer, 1);
}

void CharacterAnimator::ChangeNormalMode() {
    if (auto* a = animator()) a->SetLayerWeight(kCombatLayer, 0);
}

void CharacterAnimator::SetAnimator(std::shared_ptr<const engine::AnimationGraph> graph) {
    if (auto* a = animator()) a->SetGraph(std::move(graph));
}

}  // namespace Game
