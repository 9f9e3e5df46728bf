// LCollectConfig: what a collect burst looks like: the item it throws, how long the items take
// to appear and where around the spawn point, how many items an amount is worth, and the steps
// each item takes on its way to the destination.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/assets.h"
#include "framework/collect/l_collect_step.h"

namespace DIderazodu {

class LCollectConfig : public engine::Asset {
public:
    const engine::Template* _spawnPrefab = nullptr;  // one flying item, with an LCollectItem
    float _spawnDuration = 0.5f;                     // seconds over which the items appear
    // Local positions round the spawn point, reused in a loop.
    std::vector<engine::Vec3> _spawnSamplePositions;
    // How the sample positions were laid out; not read while the game runs.
    int _spawnSampleCount = 10;
    float _spawnSampleRadius = 100;
    std::vector<int> _spawnCountInput;   // amount thresholds, ascending
    std::vector<int> _spawnCountOutput;  // items at each threshold
    std::vector<std::unique_ptr<LCollectStep>> _steps;

    const engine::Template* spawnPrefab() const { return _spawnPrefab; }
    float spawnDuration() const { return _spawnDuration; }
    const std::vector<engine::Vec3>& spawnPositions() const { return _spawnSamplePositions; }
    float spawnSampleRadius() const { return _spawnSampleRadius; }
    const std::vector<int>& spawnCountInput() const { return _spawnCountInput; }
    const std::vector<int>& spawnCountOutput() const { return _spawnCountOutput; }
    const std::vector<std::unique_ptr<LCollectStep>>& steps() const { return _steps; }

    // The number of items for an amount: the first output up to the first threshold,
    // interpolated between thresholds (halves to even), the last output beyond the last.
    int GetSpawnCount(int inputCount) const;

    template <class S>
    S& AddStep() {
        auto step = std::make_unique<S>();
        S& s = *step;
        _steps.push_back(std::move(step));
        return s;
    }
};

}  // namespace DIderazodu
