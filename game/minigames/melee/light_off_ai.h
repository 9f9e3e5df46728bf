// LightOff_AI: a computer fighter in the fight in the dark, with 5 hit points. Every third one
// (0, 3, 6, 9) hunts the player once armed; the others roam and strike what they meet.
#pragma once

#include "game/minigames/melee/melee_ai.h"

namespace Game {

class LightOff_Player;

class LightOff_AI final : public MeleeAI {
public:
    static constexpr int kHp = 5;

    engine::Ref<LightOff_Player> _player;  // the scene's

    LightOff_AI() { hp = curHp = kHp; }

    void Construct(int index);
    MeleePlayer* player() const override;

    void OnCreate() override;
    // Also here: a fighter made while its scene is still being built finds the player later.
    void Start() override;

protected:
    MeleeFighter* FoeOn(engine::GameObject& object) const override;
    MeleeFighter* PlayerOn(engine::GameObject& object) const override;

private:
    void FindPlayer();
};

}  // namespace Game
