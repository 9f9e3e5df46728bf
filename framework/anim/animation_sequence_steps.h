// The step kinds of an AnimationSequence. An action step animates one property of a target
// component (the sequence's own, or an explicit `_owner`) and reads every value at build time;
// callbacks and intervals place a call or a pause.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/maths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/anim/animation_sequence.h"
#include "framework/anim/progress_tween.h"
#include "framework/core/delegate.h"

namespace engine {
class CanvasGroup;
}

namespace DIderazodu {

namespace detail {
// Places a tween in a sequence by an add type.
void Place(engine::Sequence& sequence, AnimationSequenceStep::AddType type, float insertTime,
           engine::Tween tween);
}  // namespace detail

template <class T>
class AnimationSequenceStepAction : public AnimationSequenceStep {
public:
    AddType _addType = AddType::Append;
    float _insertTime = 0;  // seconds from the sequence's start, for Insert
    bool _isSelf = true;    // animate the sequence's own object, not _owner
    engine::Ref<T> _owner;
    bool _isSpeedBased = false;  // _duration is value units a second
    float _duration = 1;         // seconds, or speed
    engine::Ease _ease = engine::Ease::Linear;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _relative = true;  // the end value is an offset from the value at build time
    bool _changeStartValue = false;

    // The configured tween, and one of length 0 that holds the target where it is; none when
    // the target is missing.
    virtual engine::Tween GetTween(AnimationSequence&) { return {}; }
    virtual engine::Tween GetResetTween(AnimationSequence&) { return {}; }

    void AddToSequence(AnimationSequence& owner) override {
        // A running game never previews, so the reset tween is not placed before the step.
        engine::Tween tween = GetTween(owner);
        if (!tween) return;
        tween.SetEase(_ease);
        tween.SetUpdate(_updateType).SetUnscaled(_isIndependentUpdate);
        tween.SetLoops(_loopTime, _loopType);
        detail::Place(owner.sequence(), _addType, _insertTime, tween);
    }

    std::string DisplayName() const override {
        std::string target;
        if (_isSelf)
            target = TargetKind() + " (This)";
        else
            target = _owner ? _owner->gameObject().name() : std::string("None");
        return target + ": " + OperationName();
    }

    void ToggleSelf1() { _isSelf = !_isSelf; }
    void ToggleSelf2() { _isSelf = !_isSelf; }

protected:
    virtual T* SelfTarget(AnimationSequence& sequence) const = 0;
    virtual std::string TargetKind() const = 0;
    virtual std::string OperationName() const = 0;

    T* Target(AnimationSequence& sequence) const {
        return _isSelf ? SelfTarget(sequence) : _owner.Get();
    }
    // Seconds for a step that covers distance.
    float StepDuration(float distance) const {
        if (!_isSpeedBased) return _duration;
        return _duration > 0 ? distance / _duration : 0;
    }
};

class AnimationSequenceStepCanvasGroup : public AnimationSequenceStepAction<engine::CanvasGroup> {
public:
    float _alphaStart = 0;
    float _alpha = 1;
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    engine::CanvasGroup* SelfTarget(AnimationSequence& s) const override;
    std::string TargetKind() const override { return "CanvasGroup"; }
    std::string OperationName() const override { return "fade"; }
};

class AnimationSequenceStepGraphicColor : public AnimationSequenceStepAction<engine::Graphic> {
public:
    engine::Color _valueStart{1, 1, 1, 1};
    engine::Color _value{1, 1, 1, 1};
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    engine::Graphic* SelfTarget(AnimationSequence& s) const override;
    std::string TargetKind() const override { return "Graphic"; }
    std::string OperationName() const override { return "colour"; }
};

class AnimationSequenceStepRectTransform
    : public AnimationSequenceStepAction<engine::RectTransform> {
public:
    engine::Vec3 _valueStart{0};
    engine::Vec3 _value{0};
    bool _snapping = false;  // whole canvas units

protected:
    engine::RectTransform* SelfTarget(AnimationSequence& s) const override;
    std::string TargetKind() const override { return "RectTransform"; }
};

class AnimationSequenceStepRectTransformAnchorPos : public AnimationSequenceStepRectTransform {
public:
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    std::string OperationName() const override { return "anchor position"; }
};

// The anchored position with the Transform's local z as its third axis.
class AnimationSequenceStepRectTransformAnchorPos3D : public AnimationSequenceStepRectTransform {
public:
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    std::string OperationName() const override { return "anchor position 3D"; }
};

class AnimationSequenceStepSpriteRenderer
    : public AnimationSequenceStepAction<engine::SpriteRenderer> {
public:
    engine::Color _valueStart{1, 1, 1, 1};
    engine::Color _value{1, 1, 1, 1};
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    engine::SpriteRenderer* SelfTarget(AnimationSequence& s) const override;
    std::string TargetKind() const override { return "SpriteRenderer"; }
    std::string OperationName() const override { return "colour"; }
};

class AnimationSequenceStepTransform : public AnimationSequenceStepAction<engine::Transform> {
public:
    engine::Vec3 _valueStart{0};
    engine::Vec3 _value{0};

protected:
    engine::Transform* SelfTarget(AnimationSequence& s) const override;
    std::string TargetKind() const override { return "Transform"; }
    // The fixed start for a step that changes it: _valueStart, an offset with _relative.
    engine::Vec3 FixedStart(engine::Vec3 current) const {
        return _relative ? current + _valueStart : _valueStart;
    }
};

class AnimationSequenceStepTransformMove : public AnimationSequenceStepTransform {
public:
    bool _snapping = false;
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    std::string OperationName() const override { return "local move"; }
};

class AnimationSequenceStepTransformRotate : public AnimationSequenceStepTransform {
public:
    engine::RotateMode _rotateMode = engine::RotateMode::Shortest;  // _value is Euler degrees
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    std::string OperationName() const override { return "local rotate"; }
};

class AnimationSequenceStepTransformScale : public AnimationSequenceStepTransform {
public:
    engine::Tween GetTween(AnimationSequence& s) override;
    engine::Tween GetResetTween(AnimationSequence& s) override;

protected:
    std::string OperationName() const override { return "scale"; }
};

// Raises _callback when the sequence reaches it: appended, or inserted at _insertTime.
class AnimationSequenceStepCallback : public AnimationSequenceStep {
public:
    bool _isInserted = false;
    float _insertTime = 0;  // seconds
    Event<> _callback;
    std::string DisplayName() const override { return "Callback"; }
    void AddToSequence(AnimationSequence& owner) override;
};

// An empty pause, appended.
class AnimationSequenceStepInterval : public AnimationSequenceStep {
public:
    float _duration = 0;  // seconds
    std::string DisplayName() const override { return "Interval"; }
    void AddToSequence(AnimationSequence& owner) override;
};

}  // namespace DIderazodu
