/*
 * Drives a computer fighter from its first weapon to its death or the end of the round. TakeWeapon
 * creates the vision cone and, for a Target fighter, starts the chase routine; Strike then hits
 * whatever the cone sees. Damage arrives through TakeDamage, which pushes, shows health and kills.
 * Fallen and GameStop both end the routine, and GameStop also runs when the player's death is
 * posted on the bus.
 */
#include "game/minigames/melee/melee_ai.h"

#include "engine/animation/animator.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/world.h"
#include "framework/bus/static_bus.h"
#include "framework/device/vibration.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_events.h"
#include "game/minigames/melee/melee_player.h"

namespace Game {

namespace {
using DieBus = DIderazodu::StaticBus<Event_Player_Die>;

// A wait of none or less still lasts until the next frame.
engine::Task<> Wait(float seconds) {
    // A time of 1 with a draw of -1 gives 0; yielding a frame then keeps the endless chase loop
    // from running without a pause.
    if (seconds > 0)
        co_await engine::Seconds(seconds);
    else
        co_await engine::NextFrame();
}
}  // namespace

AI* MeleeAI::ai() const { return _ai.Get(); }

void MeleeAI::OnCreate() {
    // The base finds the character and listens for its death, so it goes first.
    MeleeFighter::OnCreate();
    if (engine::Transform* parent = transformCached().parent())
        _ai = parent->gameObject().GetComponent<AI>();
    if (_ai && _ai->health()) healthbar = _ai->health()->GetComponent<UIHealthbar>();
    curHp = hp;
    if (healthbar) healthbar->InitHealthBar(hp);
    DieBus::Subscribe(DieBus::Listener::Bind<&MeleeAI::OnPlayerDie>(this));
}

void MeleeAI::OnDestroy() {
    DieBus::Unsubscribe(DieBus::Listener::Bind<&MeleeAI::OnPlayerDie>(this));
    MeleeFighter::OnDestroy();
}

void MeleeAI::OnPlayerDie(Event_Player_Die*) { GameStop(); }

void MeleeAI::TakeWeapon(int id, Weapon type, float /*damage*/, float radius, float angle,
                         float speed) {
    // Taken before the cone is made below; it keeps later weapons from adding a second cone or
    // starting a second hunt.
    const bool first = !fov;
    CharacterAnimator* animator = character() ? character()->animator() : nullptr;
    if (engine::Animator* a = animator ? animator->animator() : nullptr) {
        a->SetFloat("Weapon", static_cast<float>(type));
        a->SetLayerWeight(CharacterAnimator::kCombatLayer, 1);
    }
    if (first && isTarget() && !m_stopped) {
        if (_ai)
            if (auto* roam = _ai->gameObject().GetComponent<AIFollowWaypoint>())
                roam->isCombat = true;
        engine::StartRoutine(*this, ChaseAndStop());
    }
    // Must be set before ShowHeldWeapon, which picks the model by this id.
    weaponId = id;
    heldType = type;
    ShowHeldWeapon();
    if (first) {
        fov = &gameObjectCached().AddComponent<FieldOfView>();
        fov->playerRef = &gameObjectCached();
        fov->targetMask = kTargetLayerMask;
    }
    // Runs for every weapon, so a swap only retunes the existing cone.
    fov->SetRange(type, radius, angle, speed);
}

void MeleeAI::Strike() {
    if (!fov) return;
    // A copy, because a blow can change what the cone sees, and if it leads to the player's death
    // event, GameStop destroys the cone during this loop.
    const std::vector<engine::Ref<engine::Transform>> seen = fov->visibleTargets;
    for (const engine::Ref<engine::Transform>& target : seen) {
        if (!target) continue;
        if (MeleeFighter* foe = FoeOn(target->gameObject()))
            foe->TakeDamage(1);
        else if (MeleeFighter* p = PlayerOn(target->gameObject()))
            p->TakeDamage(1);
    }
}

void MeleeAI::TakeDamage(int damage) {
    // Lets only the blow that crosses zero kill: from 1 to 0 it does, from 0 to -1 it does not.
    const bool wasStanding = curHp > 0;
    Character* c = character();
    engine::Vec3 away(0);
    if (MeleePlayer* p = player(); p && p->character() && c) {
        engine::Vec3 toward = p->character()->transform().position() - c->transform().position();
        toward.y = 0;  // a push along the floor
        const float length = glm::length(toward);
        // With the player at (0, 0, 0) and the fighter at (3, 0, 4), the push is (0.6, 0, 0.8).
        // When they stand on the same spot, or there is no player, it stays zero instead of
        // dividing by zero.
        if (length >= 1e-5f) away = -toward / length;
    }
    curHp -= damage;
    if (c && c->motor()) c->motor()->MoveCharacter(c->motor()->transientPosition() + away);
    if (c && c->animator()) c->animator()->PlayKnockback();
    ShowHealth();
    if (wasStanding && curHp <= 0) {
        DIderazodu::Vibration::Vibration::Vibrate(
            DIderazodu::Vibration::VibrationType::ImpactHeavy);
        if (c) {
            c->Kill();
            c->gameObject().SetLayer(Character::kLayerDead);
        }
        // Follows ShowHealth, which switches the bar on.
        HideHealth();
    }
}

void MeleeAI::Fallen() {
    // The hunt ends with the hunter; the brain has stopped with its character.
    engine::Scheduler::Current().StopAllRoutines(*this);
    // Needed here too, for deaths that do not come through TakeDamage.
    HideHealth();
}

void MeleeAI::GameStop() {
    // Never cleared, so a first weapon picked up after this starts no hunt.
    m_stopped = true;
    engine::Scheduler::Current().StopAllRoutines(*this);
    if (_ai) _ai->Stop();
    CharacterAnimator* animator = character() ? character()->animator() : nullptr;
    if (engine::Animator* a = animator ? animator->animator() : nullptr)
        a->SetLayerWeight(CharacterAnimator::kCombatLayer, 0);
    // With the reference emptied as well, a swing already under way finds no cone and Strike
    // returns.
    if (fov) engine::Destroy(*fov);
    fov.Reset();
}

// Has no exit of its own; it runs until Fallen or GameStop stops this fighter's routines. The
// player is looked up again at each chase, so a missing one only costs that turn.
engine::Task<> MeleeAI::ChaseAndStop() {
    engine::Random& random = engine::Random::Shared();
    for (;;) {
        if (MeleePlayer* p = player(); p && p->character() && _ai)
            _ai->Chase(&p->character()->transform());
        // The draw is -1, 0 or 1, so a timeTarget of 4 gives chases of 3, 4 or 5 seconds.
        co_await Wait(timeTarget + static_cast<float>(random.Range(-1, 2)));
        if (_ai) _ai->Stop();
        co_await Wait(timeWaitTarget + static_cast<float>(random.Range(-1, 2)));
    }
}

}  // namespace Game
