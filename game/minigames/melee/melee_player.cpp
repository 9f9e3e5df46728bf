/*
 * Carries out the player's blows, given and taken. Arm stores a weapon's numbers in the fields
 * that Strike reads later, so a strike uses whatever was armed last. Strike takes its targets from
 * the cone and passes its damage to each foe's TakeDamage; the player's own TakeDamage lowers
 * curHp, plays the effects and kills the character when the hit points run out. The red flash is a
 * routine of its own, restarted by a new hit.
 */
#include "game/minigames/melee/melee_player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/vibration.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/player.h"

namespace Game {

namespace {
void Vibrate(DIderazodu::Vibration::VibrationType type) {
    DIderazodu::Vibration::Vibration::Vibrate(type);
}
}  // namespace

Player* MeleePlayer::player() const { return _player.Get(); }

void MeleePlayer::Start() {
    // The Player is looked for on the parent object; with no parent, _player keeps the value it
    // had.
    if (engine::Transform* parent = transformCached().parent())
        _player = parent->gameObject().GetComponent<Player>();
    curHp = hp;
    if (healthbar) healthbar->InitHealthBar(hp);
}

void MeleePlayer::Arm(std::shared_ptr<const engine::AnimationGraph> graph, int id, Weapon type,
                      float damage, float radius, float angle, float speed,
                      engine::Ref<DIderazodu::AudioConfig> sfx) {
    _attackSfx = sfx;
    // The cast drops the fraction: a factor of 1.5 on a damage of 3 gives 4.5, stored as 4.
    dmg = static_cast<int>(damageMulti * damage);
    if (!weapon) weapon = gameObjectCached().GetComponentInChildren<LightOff_HandWeapon>(true);
    CharacterAnimator* animator = character() ? character()->animator() : nullptr;
    if (animator && graph) animator->SetAnimator(std::move(graph));
    if (engine::Animator* a = animator ? animator->animator() : nullptr) {
        // The spinning weapon swings the whole body, in the base layer.
        a->SetLayerWeight(CharacterAnimator::kCombatLayer, type == Weapon::Spin ? 0.0f : 1.0f);
        a->SetFloat("Weapon", static_cast<float>(type));
    }
    // Both are set before ShowHeldWeapon, which shows the weapon the fighter holds at that moment.
    weaponId = id;
    heldType = type;
    ShowHeldWeapon();
    if (fov) fov->SetRange(type, radius, angle, speed);
}

void MeleePlayer::Strike() {
    if (_attackSfx) DIderazodu::AudioManager::Play(*_attackSfx);
    bool landed = false;
    if (fov) {
        // A copy, so that the loop stays valid if a blow changes the cone's own list.
        const std::vector<engine::Ref<engine::Transform>> seen = fov->visibleTargets;
        for (const engine::Ref<engine::Transform>& target : seen) {
            if (!target) continue;
            MeleeFighter* foe = FoeOn(target->gameObject());
            if (!foe) continue;
            foe->TakeDamage(dmg);
            landed = true;
            // Tested again, since the blow itself may have removed the target.
            if (target) SpawnHitVfx(target->position());
        }
    }
    if (landed && _hitSfx) DIderazodu::AudioManager::Play(*_hitSfx);
    Vibrate(DIderazodu::Vibration::VibrationType::ImpactLight);
}

void MeleePlayer::TakeDamage(int damage) {
    // Read before the subtraction so that the fall happens once: with 1 point left, a hit of 3
    // leaves -2 and kills, while a further hit finds curHp already below zero and only plays the
    // effects.
    const bool wasStanding = curHp > 0;
    curHp -= damage;
    Character* c = character();
    if (c && c->animator()) c->animator()->PlayKnockback();
    SpawnHitVfx(transformCached().position());
    if (_hitSfx) DIderazodu::AudioManager::Play(*_hitSfx);
    FlashRed();
    ShowHealth();
    if (wasStanding && curHp <= 0) {
        Falling();
        if (c) c->Kill();
        HideHealth();
    }
    Vibrate(DIderazodu::Vibration::VibrationType::ImpactHeavy);
}

void MeleePlayer::SpawnHitVfx(engine::Vec3 feet) const {
    if (hitVfx)
        engine::Instantiate(*hitVfx, feet + engine::Vec3(0, kHitVfxHeight, 0), engine::kIdentity);
}

void MeleePlayer::FlashRed() {
    if (!_volume) return;
    // The flash still running must end first, or two routines would write the same weight.
    m_flash.Stop();
    m_flash = engine::StartRoutine(*this, HitFlash());
}

engine::Task<> MeleePlayer::HitFlash() {
    engine::Ref<engine::PostEffect> volume = _volume;
    volume->_weight = 1;
    co_await engine::Seconds(kHitHold);
    const double faded = engine::Time::timeAsDouble();
    for (;;) {
        // The effect may go away during a wait, so it is tested after each one before the weight
        // is written.
        if (!volume) co_return;
        const float elapsed = static_cast<float>(engine::Time::timeAsDouble() - faded);
        if (elapsed >= kHitFade) break;
        // With a fade of 2 seconds, half a second in gives a weight of 0.75.
        volume->_weight = 1 - std::min(elapsed / kHitFade, 1.0f);
        co_await engine::NextFrame();
    }
    // The loop breaks off before writing its last step, so the weight is brought to zero here.
    volume->_weight = 0;
}

}  // namespace Game
