/*
 * Counts down from each enable: OnEnable schedules Destruct, and OnDisable raises the event, then
 * cancels the pending call.
 */
#include "framework/anim/game_object_auto_destruct.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace DIderazodu {

void GameObjectAutoDestruct::Destruct() {
    if (_deactiveOnly)
        gameObjectCached().SetActive(false);
    else
        engine::Destroy(gameObjectCached());
}

void GameObjectAutoDestruct::OnEnable() {
    // Enabling again replaces the old countdown, so two never run at once.
    _tween.Kill();
    engine::Ref<GameObjectAutoDestruct> self(this);
    _tween = engine::Tweens::DelayedCall(_delay, [self] {
        if (self) self->Destruct();
    });
    _tween.SetTarget(*this);
}

void GameObjectAutoDestruct::OnDisable() {
    eventDestruct.Raise(gameObjectCached());
    _tween.Kill();
}

}  // namespace DIderazodu
