// The armed guard that stands over an arena and shoots the contestant a mini-game names. It only
// turns, fires its shot animation and, with a tracer line, plays a gun sound, draws the tracer
// from its muzzle and leaves a hit effect on the target half a second after the call. Choosing
// and killing the target is the mini-game's business.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/async/task.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class GameObject;
class LineRenderer;
class Transform;
struct Template;
}  // namespace engine
namespace DIderazodu {
class AudioConfig;
}

namespace Game {

enum class GuarType { Rifle = 0, Sniper = 1 };  // also the index into the gun and muzzle lists

class AI_Guar final : public engine::Component {
public:
    // Seconds of a shot: the bang, the tracer's stay, then the hit effect.
    static constexpr float kBangDelay = 0.25f;
    static constexpr float kTracerHold = 0.1f;
    static constexpr float kHitDelay = 0.15f;
    static constexpr float kShotLength = kBangDelay + kTracerHold + kHitDelay;
    static constexpr float kTargetHeight = 1.25f;  // metres above the target's feet
    static constexpr int Shot = engine::AnimationHash("Shot");

    GuarType guarType = GuarType::Rifle;
    engine::Ref<engine::GameObject> _goCharacter;     // the model whose animator plays the shot
    engine::Ref<engine::GameObject> _goCharacterIOS;  // a second model, left alone
    std::vector<engine::Ref<engine::GameObject>> gunModel;    // rifle, sniper
    std::vector<engine::Ref<engine::Transform>> shootingPos;  // muzzles: rifle, sniper
    const engine::Template* shotBlood = nullptr;              // the hit effect
    engine::Ref<engine::LineRenderer> line;                   // the tracer; none: a silent guard
    std::vector<engine::Ref<DIderazodu::AudioConfig>> _shootSfx;
    engine::Ref<DIderazodu::AudioConfig> _sfxBlankShoot;  // a misfire; none: blanks are silent

    // Turns full on to the target and fires; with a tracer the shot plays out as told above.
    void SetTarget(engine::Transform& target);
    // The same; with a tracer, onComplete runs once the hit effect is out. Without one it never
    // runs.
    void SetTarget(engine::Transform& target, std::function<void()> onComplete);
    // Turns upright toward the target, cancels this guard's shots in flight and fires one, blank
    // or live, with no tracer; onComplete runs at its end. Returns the shot's length in seconds.
    float SetTarget(engine::Transform& target, bool isBlankShot, std::function<void()> onComplete);

    engine::Animator* animator() const { return _animator.Get(); }

    void OnCreate() override;
    void Start() override;

private:
    engine::Task<> HandleShootWithRay(engine::Ref<engine::Transform> target,
                                      std::function<void()> onComplete);
    engine::Task<> HandleShoot(engine::Ref<engine::Transform> target, bool isBlankShot,
                               std::function<void()> onComplete);
    void Fire();
    void PlayGunSound();
    void SpawnBlood(engine::Vec3 at);
    engine::Vec3 Muzzle() const;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace Game
