// LightOff_Player: the player's fighter in the fight in the dark, on the player's character node.
// Its weapons come with the round's combat graph; its last hit swings the camera to the end pose
// before the player falls; its win pose takes it out of the fight.
#pragma once

#include "game/minigames/melee/melee_player.h"

namespace Game {

class CameraManager;

class LightOff_Player final : public MeleePlayer {
public:
    engine::Ref<CameraManager> cameraManager;

    void SetAnimator(std::shared_ptr<const engine::AnimationGraph> controller, int id, Weapon type,
                     float damage, float radius, float angle, float speed,
                     engine::Ref<DIderazodu::AudioConfig> sfx);
    // The win pose, out of the fighters' reach (the dead contestants' layer).
    void Win();

protected:
    MeleeFighter* FoeOn(engine::GameObject& object) const override;
    void Falling() override;
};

}  // namespace Game
