// The steps of a collect item's flight, placed on the item's own tween sequence: straight and
// path moves (out to its place round the spawn point, or back to the destination), scaling,
// sounds and pauses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"

namespace DIderazodu {

class AudioConfig;
class LCollectItem;

class LCollectStep {
public:
    enum class AddType : int { Append = 0, Join = 1, Insert = 2 };

    virtual ~LCollectStep() = default;
    virtual std::string displayName() const = 0;
    virtual void Apply(LCollectItem& item) = 0;
};

class LCollectStepAction : public LCollectStep {
public:
    AddType _addType = AddType::Append;
    float _insertTime = 0;  // seconds, for Insert
    float _duration = 1;    // seconds
    engine::Ease _ease = engine::Ease::Linear;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;

    std::string displayName() const override;
    void Apply(LCollectItem& item) override;
    virtual engine::Tween GetTween(LCollectItem&) { return {}; }
};

class LCollectStepActionMove : public LCollectStepAction {
public:
    enum class Journey : int { Spawn = 0, Return = 1 };
    Journey _journey = Journey::Spawn;
    bool _startAtCenter = false;   // a spawn move starts at the burst's centre
    engine::Vec3 _startOffset{0};  // otherwise from its place plus this, in pixels

    engine::Tween GetTween(LCollectItem& item) override;

protected:
    // Where a spawn move starts, in the burst's space.
    engine::Vec3 SpawnStart(LCollectItem& item) const;
};

class LCollectStepActionMoveStraight : public LCollectStepActionMove {
public:
    std::string displayName() const override;
};

class LCollectStepActionMovePath : public LCollectStepActionMove {
public:
    engine::PathType _pathType = engine::PathType::Linear;
    std::vector<engine::Vec3> _points;  // fractions of the way from start to end, per axis

    std::string displayName() const override { return "Move Path"; }
    engine::Tween GetTween(LCollectItem& item) override;
    // False only for a cubic Bézier whose control points are not two.
    bool CheckPoints() const;
};

class LCollectStepActionScale : public LCollectStepAction {
public:
    engine::Vec3 _value{1, 1, 1};
    engine::Tween GetTween(LCollectItem& item) override;
};

// Plays a sound once when the item's sequence gets there: appended, or inserted at _insertTime.
class LCollectStepAudio : public LCollectStep {
public:
    bool _isInserted = false;
    float _insertTime = 0;  // seconds
    engine::Ref<AudioConfig> _audio;
    std::string displayName() const override { return "Audio"; }
    void Apply(LCollectItem& item) override;
};

class LCollectStepInterval : public LCollectStep {
public:
    float _duration = 0;  // seconds
    std::string displayName() const override { return "Interval"; }
    void Apply(LCollectItem& item) override;
};

}  // namespace DIderazodu
