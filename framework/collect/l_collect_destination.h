// LCollectDestination: the element that collect bursts fly to, told the amount when a burst
// begins, the share of items that has arrived as each arrives, and when the burst is over. The
// most recently enabled destination of a configuration receives its bursts.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class LCollectConfig;

class LCollectDestination : public MonoCached {
public:
    engine::Ref<engine::Transform> _target;  // where items land; none: this object
    engine::Ref<LCollectConfig> _config;     // the bursts this destination receives
    Event<int> eventReturnBegin;             // the amount
    Event<float> eventReturn;                // share of the items in flight that has arrived
    Event<> eventReturnEnd;

    engine::Vec3 position();  // world
    LCollectConfig* config() const { return _config.Get(); }

    void ReturnBegin(int valueCount, int spawnCount);
    void Return();
    void ReturnEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    int _returnExpect = 0;
    int _returnCount = 0;
};

// The enabled destinations of each configuration, the latest on top.
class LCollectDestinationHelper {
public:
    static void Push(LCollectDestination& destination);
    // Takes this destination off its configuration's stack, wherever it is in it.
    static void Pop(LCollectDestination& destination);
    static LCollectDestination* Get(const LCollectConfig* config);
};

}  // namespace DIderazodu
