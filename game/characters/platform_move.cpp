#include "game/characters/platform_move.h"

#include "engine/scene/game_object.h"
#include "framework/anim/animation_sequence.h"

namespace Game {

void PlatformMove::Start() {
    if (!_animationSequence)
        _animationSequence =
            gameObjectCached().GetComponentInChildren<DIderazodu::AnimationSequence>();
    if (auto* mover = gameObjectCached().GetComponent<engine::PhysicsMover>())
        mover->SetController(this);
}

void PlatformMove::Play() {
    if (_animationSequence) _animationSequence->sequence().Play();
}

void PlatformMove::Stop() {
    if (_animationSequence) _animationSequence->sequence().Pause();
}

void PlatformMove::UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                                  float deltaTime) {
    if (!_animationSequence) return;
    engine::Transform& t = transformCached();
    const engine::Vec3 position = t.position();
    const engine::Quat rotation = t.rotation();
    const uint64_t before = t.version();
    _animationSequence->sequence().Advance(deltaTime);
    // The transform may show an interpolated pose between steps: only a pose the sequence wrote
    // is a goal; a paused sequence leaves the mover where it is.
    if (t.version() == before) return;
    goalPosition = t.position();
    goalRotation = t.rotation();
    t.SetPositionAndRotation(position, rotation);
}

void PlatformMove::OnDestroy() { _sequence.Kill(); }

}  // namespace Game
