// AnimationSequence: one tween sequence built from a list of authored steps (fades, colour
// changes, moves, rotations, scales, anchored UI moves, callbacks and pauses), run when the
// component is enabled or disabled. Game code reads `sequence()` to complete, restart, play,
// pause or hand-step it; a sequence that killed itself on completion is built anew on the next
// read, so the targets are read again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/sequence.h"
#include "framework/core/mono_cached.h"

namespace engine {
class RectTransform;
class Graphic;
}  // namespace engine

namespace DIderazodu {

class AnimationSequence;

// What enabling or disabling the component does; flags, 0 is nothing.
enum class ActionOnEnable : int {
    None = 0,
    Restart = 2,
    Complete = 4,
    PlayFoward = 8,
    PlayBackwards = 16
};
enum class ActionOnDisable : int { None = 0, Kill = 2, Pause = 4 };

constexpr ActionOnEnable operator|(ActionOnEnable a, ActionOnEnable b) {
    return static_cast<ActionOnEnable>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ActionOnDisable operator|(ActionOnDisable a, ActionOnDisable b) {
    return static_cast<ActionOnDisable>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ActionOnEnable set, ActionOnEnable flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
constexpr bool HasFlag(ActionOnDisable set, ActionOnDisable flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// One authored entry of a sequence's step list.
class AnimationSequenceStep {
public:
    enum class AddType : int { Append = 0, Join = 1, Insert = 2 };

    virtual ~AnimationSequenceStep() = default;
    // The step's label in lists.
    virtual std::string DisplayName() const = 0;
    // Appends, joins or inserts the step's work into the owner's sequence.
    virtual void AddToSequence(AnimationSequence& owner) = 0;
};

class AnimationSequence : public MonoCached {
public:
    std::vector<std::unique_ptr<AnimationSequenceStep>> _steps;  // added in this order
    bool _isAutoKill = true;  // the sequence is discarded when it completes
    ActionOnEnable _actionOnEnable = ActionOnEnable::None;
    ActionOnDisable _actionOnDisable = ActionOnDisable::None;
    int _loopCount = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;  // unscaled time
    float _delay = 0;                   // seconds before the whole sequence starts

    // Builds when no live sequence is held, so it always yields a live one.
    engine::Sequence& sequence() {
        InitSequence();
        return _sequence;
    }
    // The held sequence, live or not, without building.
    const engine::Sequence& heldSequence() const { return _sequence; }

    void InitSequence();
    // Play or restart (with its delay) the held sequence; neither builds one.
    void Play();
    void Restart();

    // The object's UI rectangle and UI graphic, looked up on first use and kept.
    engine::RectTransform* rectTransform();
    engine::Graphic* graphic();

    // Adds a step of kind S and hands it back for filling in.
    template <class S>
    S& AddStep() {
        auto step = std::make_unique<S>();
        S& s = *step;
        _steps.push_back(std::move(step));
        return s;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Graphic> _graphic;
};

}  // namespace DIderazodu
