// The one place through which the game drives a contestant's skeletal animation. It sits on the
// character node and speaks, in game terms (jumping, forward speed, die, win, knock-back, tug,
// sitting, holding, the hand-game gestures), to the Animator of the skin model loaded below it.
// Every operation does nothing while there is no animator (the skin has not loaded yet); the
// animator is looked up again at each call until one is found, and again after it is gone.
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Game {

class CharacterAnimator : public engine::Component {
public:
    // The combat layer: upper-body stances and swings, weight 0 or 1.
    static constexpr int kCombatLayer = 1;

    // The first active animator on this object or below it; nullptr while there is none.
    engine::Animator* animator();

    void SetJumping(bool isJumping);
    void SetClimbing(bool isClimbing);
    void SetClimbY(float y);     // metres climbed; the graph takes half of it
    void SetVelocityZ(float z);  // -1 to 1; a speed within a hair of 0 is written as 0
    float GetVelocityZ();        // 0 without an animator
    void SetMoveMotion(float motion);

    // "randomValue" = a whole number from 0 to 4, then "Dead" on.
    void PlayDie();
    void PlayRevive();
    void PlayIdleReset();
    // The combat layer off, "randomValue" drawn, then the win state from its start.
    void PlayWin();
    void PlayKnockback();
    void PlayTug();
    // Cross-fades to "Ground"; fadeDuration is a fraction of the current state's length.
    void PlayIdle(float fadeDuration);
    void PlayBlock();
    void PlaySitting();
    void StopSitting();
    void SetHolding(bool isHolding);
    void SetHoldingMotion(float motion);
    void PlayActionRPS();
    // Cross-fades to "RPSHorror"; transition is a fraction of the current state's length.
    void PlayRPSHornor(float transition);
    void TurnOnCombatMode();
    void ChangeNormalMode();
    // Swaps the animator's graph (mini-games with graphs of their own).
    void SetAnimator(std::shared_ptr<const engine::AnimationGraph> graph);

private:
    float DrawVariant() const;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace Game
