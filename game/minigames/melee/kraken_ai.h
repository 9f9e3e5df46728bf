// Kraken_AI: a computer fighter in the final fight. Every one hunts the player once armed, with
// the hit points and the chase and stand times its spawner gives it. Its death, by a blow or
// by anything else, is told once on the bus (Event_Kraken_Kill_AI), so the round counts it.
#pragma once

#include "game/minigames/melee/melee_ai.h"

namespace Game {

class Kraken_Player;

class Kraken_AI final : public MeleeAI {
public:
    engine::Ref<Kraken_Player> _player;  // the scene's

    Kraken_AI() { _aiType = Combat_AIType::Target; }

    // The index is not used.
    void Construct(int index, int hp, float timeTarget, float timeWaitTarget);
    MeleePlayer* player() const override;
    bool counted() const { return m_counted; }

    void OnCreate() override;
    // Also here: a fighter made while its scene is still being built finds the player later.
    void Start() override;

protected:
    MeleeFighter* FoeOn(engine::GameObject& object) const override;
    MeleeFighter* PlayerOn(engine::GameObject& object) const override;
    void Fallen() override;

private:
    void FindPlayer();
    bool m_counted = false;
};

}  // namespace Game
