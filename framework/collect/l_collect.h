// Collect bursts: when something is gained, small items spring up round a point on the screen
// and fly one by one to the configuration's destination. LCollectHelper::Spawn starts one; an
// LCollect is one running burst and an LCollectItem one flying item.
#pragma once

#include <functional>

#include "engine/core/maths.h"
#include "engine/tween/sequence.h"
#include "framework/core/mono_cached.h"

namespace engine {
class RectTransform;
}

namespace DIderazodu {

class LCollectConfig;
class LCollectDestination;

class LCollectHelper {
public:
    // A burst worth count from a world position towards the configuration's destination;
    // onComplete (may be empty) runs when it is over, or at once when there is no destination.
    static void Spawn(LCollectConfig& config, int count, engine::Vec3 spawnPosition,
                      std::function<void()> onComplete);
};

class LCollect : public MonoCached {
public:
    void Construct(LCollectConfig& config, LCollectDestination& destination, int count,
                   std::function<void()> onComplete);
    // One item at a local position of the burst.
    void Spawn(engine::Vec3 spawnPosition);
    void StartCheckEmptyLoop();
    void CheckEmpty();
    void Destruct();

    void OnDestroy() override;

private:
    engine::Ref<LCollectConfig> _config;
    engine::Ref<LCollectDestination> _destination;
    engine::Tween _tween;  // the spawn sequence, then the check for the last item
    std::function<void()> _onComplete;
};

class LCollectItem : public MonoCached {
public:
    void Construct(LCollectConfig& config, LCollectDestination& destination);
    void Destruct();

    engine::Sequence& sequence() { return _sequence; }
    LCollectDestination* destination() const { return _destination.Get(); }
    engine::RectTransform& rectTransform();

    void OnDestroy() override;

private:
    engine::Sequence _sequence;
    engine::Ref<LCollectDestination> _destination;
    engine::Ref<engine::RectTransform> _rectTransform;
};

// A look at a configuration's layout while editing; nothing while the game runs.
class LCollectPreview : public MonoCached {
public:
    engine::Ref<LCollectConfig> _config;
    engine::Color _colorStart{0, 1, 0, 1};
    engine::Color _colorEnd{1, 0, 0, 1};
};

}  // namespace DIderazodu
