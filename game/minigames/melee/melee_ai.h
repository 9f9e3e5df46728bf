// MeleeAI: a computer fighter of a melee round, added at run time to an NPC's character node. Its
// first weapon gives it a vision cone, and from then on it swings at every live fighter in it,
// the player and the other computer fighters alike, always for 1. A Target fighter also hunts the
// player, chasing and standing in turns. A hit pushes it a metre away from the player, whoever
// struck; the last one kills it. The player's death stops every fighter.
#pragma once

#include "engine/async/task.h"
#include "game/minigames/melee/combat_ai_type.h"
#include "game/minigames/melee/melee_fighter.h"

namespace Game {

class AI;
class MeleePlayer;
struct Event_Player_Die;

class MeleeAI : public MeleeFighter {
public:
    static constexpr int kTargetLayerMask = 1 << 3;  // the live contestants' layer

    engine::Ref<AI> _ai;  // the brain on the NPC's root
    Combat_AIType _aiType = Combat_AIType::Normal;
    float timeTarget = 0;      // seconds of each chase, give or take a whole second
    float timeWaitTarget = 0;  // seconds of each stand, give or take a whole second

    AI* ai() const;
    // The player's fighter of the same round.
    virtual MeleePlayer* player() const = 0;
    bool isTarget() const { return _aiType == Combat_AIType::Target; }
    bool stopped() const { return m_stopped; }

    void TakeWeapon(int id, Weapon type, float damage, float radius, float angle, float speed);
    void TakeDamage(int damage) override;
    // Stops the fighting for good: the hunt, the brain, the weapon stance and the cone.
    void GameStop();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void Strike() override;
    // The fighters of the same round on that object: a computer one, or the player's.
    virtual MeleeFighter* FoeOn(engine::GameObject& object) const = 0;
    virtual MeleeFighter* PlayerOn(engine::GameObject& object) const = 0;
    // The death of its character, by a blow or otherwise.
    void Fallen() override;

private:
    void OnPlayerDie(Event_Player_Die* e);
    engine::Task<> ChaseAndStop();

    bool m_stopped = false;
};

}  // namespace Game
