// MeleePlayer: the player's side of a melee round, shared by the fight in the dark and the final
// fight. Taking a weapon arms the player (its damage, sound, swing and the cone's reach); a strike
// hits every computer fighter of the same round in the cone; a hit received knocks the player
// back, splashes paint, flashes the screen red and, at the last hit point, kills the player.
#pragma once

#include <memory>

#include "engine/animation/animation_graph.h"
#include "engine/async/scheduler.h"
#include "engine/render/post_effect.h"
#include "framework/audio/audio_config.h"
#include "game/minigames/melee/melee_fighter.h"

namespace Game {

class Player;

class MeleePlayer : public MeleeFighter {
public:
    static constexpr float kHitHold = 0.25f;   // seconds the red flash stays full
    static constexpr float kHitFade = 2;       // seconds it then takes to fade
    static constexpr float kHitVfxHeight = 1;  // metres above a fighter's feet

    float damageMulti = 1;                            // the booster's factor on a weapon's damage
    engine::Ref<DIderazodu::AudioConfig> _attackSfx;  // from the scene, then from the weapon
    engine::Ref<DIderazodu::AudioConfig> _hitSfx;     // a blow landing, given or taken
    const engine::Template* hitVfx = nullptr;         // spawned where a blow lands
    engine::Ref<engine::PostEffect> _volume;          // the red hit flash; may be absent
    engine::Ref<Player> _player;

    Player* player() const;
    bool hitFlashRunning() const { return m_flash.running(); }

    void TakeDamage(int damage) override;

    void Start() override;

protected:
    // The arming steps common to both rounds; a graph, when given, replaces the character's.
    void Arm(std::shared_ptr<const engine::AnimationGraph> graph, int id, Weapon type, float damage,
             float radius, float angle, float speed, engine::Ref<DIderazodu::AudioConfig> sfx);
    void Strike() override;
    // The computer fighter of the same round on that object, if any.
    virtual MeleeFighter* FoeOn(engine::GameObject& object) const = 0;
    // Just before the last hit kills the player.
    virtual void Falling() {}

private:
    void SpawnHitVfx(engine::Vec3 feet) const;
    void FlashRed();
    engine::Task<> HitFlash();

    engine::Routine m_flash;
};

}  // namespace Game
