/*
 * Fills a road strip with copies of the first prefab and gives each an endless tween across it.
 * Nothing is updated per frame here; after Init the tweens do all the moving.
 */
#include "game/characters/cross_road_module.h"

#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void CrossRoad_Module::Init() {
    if (moveObjectPrefabs.empty() || !moveObjectPrefabs.front()) return;
    const float side = directionRight ? 1.0f : -1.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& car = engine::Instantiate(*moveObjectPrefabs.front(), &transform());
        engine::Transform& t = car.transform();
        engine::Vec3 local = t.localPosition();
        // Starts at the end opposite to the travel: x = -20 when driving right, 20 when driving
        // left.
        local.x = -side * kEnd;
        t.SetLocalPosition(local);
        t.SetRotation(engine::Euler(0, directionRight ? 0.0f : 180.0f, 0));
        // With a stagger of 2, the third car (i = 2) waits 4 seconds plus up to 2 of jitter.
        engine::Tweens::MoveX(t, side * kEnd, speed)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetDelay(kStagger * static_cast<float>(i) +
                      engine::Random::Shared().Range(0.0f, kStartJitter));
    }
}

}  // namespace Game
