/*
 * Plays a guard's shot: the turn and the animation start at once, and a routine then times the
 * sound, the effects and the callback. One routine draws a tracer, the other can fire a blank and
 * replaces shots still running. Both keep the target's last known place, so a target destroyed in
 * mid-shot still gives the effect a position.
 */
#include "game/characters/ai_guar.h"

#include "engine/animation/animator.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "framework/audio/audio_manager.h"

namespace Game {

using engine::Vec3;

namespace {
// Where the target stands now, or where it was last seen once it is gone.
Vec3 Aim(const engine::Ref<engine::Transform>& target, Vec3& lastSeen) {
    if (const engine::Transform* t = target.Get())
        lastSeen = t->position() + Vec3{0, AI_Guar::kTargetHeight, 0};
    return lastSeen;
}
}  // namespace

void AI_Guar::OnCreate() {
    if (engine::GameObject* model = _goCharacter.Get())
        _animator = model->GetComponentInChildren<engine::Animator>(true);
    if (engine::LineRenderer* tracer = line.Get()) tracer->SetEnabled(false);
}

void AI_Guar::Start() {
    // With no gun models the animator value and the first child are left untouched as well.
    if (gunModel.empty()) return;
    const size_t gun = static_cast<size_t>(guarType);
    if (gun < gunModel.size())
        if (engine::GameObject* model = gunModel[gun].Get()) model->SetActive(true);
    if (engine::Animator* a = _animator.Get())
        a->SetFloat("randomValue", guarType == GuarType::Sniper ? 1.0f : 0.0f);
    if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(true);
}

void AI_Guar::Fire() {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(Shot);
}

void AI_Guar::SetTarget(engine::Transform& target) { SetTarget(target, nullptr); }

void AI_Guar::SetTarget(engine::Transform& target, std::function<void()> onComplete) {
    // Turns toward the target's origin, height included, so the guard may tilt; the overload with
    // a blank flag stays upright.
    transform().LookAt(target.position());
    Fire();
    if (line) engine::StartRoutine(*this, HandleShootWithRay(&target, std::move(onComplete)));
}

float AI_Guar::SetTarget(engine::Transform& target, bool isBlankShot,
                         std::function<void()> onComplete) {
    const Vec3 flat = target.position() - transform().position();
    // A target straight above or below leaves no ground direction, so the guard keeps its
    // rotation.
    if (glm::length(Vec3{flat.x, 0, flat.z}) > 1e-5f)
        transform().SetRotation(engine::LookRotation({flat.x, 0, flat.z}));
    Fire();
    // Must come before the new routine starts, or it would stop that one too. A cancelled shot
    // does not reach its onComplete.
    engine::Scheduler::Current().StopAllRoutines(*this);
    engine::StartRoutine(*this, HandleShoot(&target, isBlankShot, std::move(onComplete)));
    return kShotLength;
}

engine::Task<> AI_Guar::HandleShootWithRay(engine::Ref<engine::Transform> target,
                                           std::function<void()> onComplete) {
    Vec3 lastSeen{0};
    // Records a position before the first wait; without it a target lost during the bang delay
    // would leave the aim at the world origin.
    Aim(target, lastSeen);
    co_await engine::Seconds(kBangDelay);
    PlayGunSound();
    if (engine::LineRenderer* tracer = line.Get()) {
        // Both ends are fixed now, 0.25 seconds in. The hit effect aims again at 0.5 seconds, so a
        // running target may be hit away from the tracer's end.
        tracer->_points = {Muzzle(), Aim(target, lastSeen)};
        tracer->SetEnabled(true);
    }
    co_await engine::Seconds(kTracerHold);
    co_await engine::Seconds(kHitDelay);
    SpawnBlood(Aim(target, lastSeen));
    if (engine::LineRenderer* tracer = line.Get()) tracer->SetEnabled(false);
    if (onComplete) onComplete();
}

engine::Task<> AI_Guar::HandleShoot(engine::Ref<engine::Transform> target, bool isBlankShot,
                                    std::function<void()> onComplete) {
    Vec3 lastSeen{0};
    Aim(target, lastSeen);
    co_await engine::Seconds(kBangDelay);
    if (!isBlankShot)
        PlayGunSound();
    else if (DIderazodu::AudioConfig* misfire = _sfxBlankShoot.Get())
        DIderazodu::AudioManager::Play(*misfire, false);
    co_await engine::Seconds(kTracerHold);
    co_await engine::Seconds(kHitDelay);
    // A blank leaves no hit effect but takes the same half second and still calls onComplete.
    if (!isBlankShot) SpawnBlood(Aim(target, lastSeen));
    if (onComplete) onComplete();
}

void AI_Guar::PlayGunSound() {
    // An empty list has nothing to draw from, and the draw's upper bound must be exclusive.
    if (_shootSfx.empty()) return;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(_shootSfx.size()));
    if (DIderazodu::AudioConfig* sfx = _shootSfx[static_cast<size_t>(pick)].Get())
        DIderazodu::AudioManager::Play(*sfx, false);
}

void AI_Guar::SpawnBlood(Vec3 at) {
    if (shotBlood) engine::Instantiate(*shotBlood, at, engine::Quat{1, 0, 0, 0});
}

Vec3 AI_Guar::Muzzle() const {
    const size_t gun = static_cast<size_t>(guarType);
    // A missing muzzle entry falls back to the guard's own origin.
    if (gun < shootingPos.size())
        if (const engine::Transform* muzzle = shootingPos[gun].Get()) return muzzle->position();
    return transform().position();
}

}  // namespace Game
