// TugOfWar_TapHook: the timing strip shown while the rope is pulled. A marker slides from side
// to side over a strip 400 wide and a target of random width waits somewhere on it. Every tap
// stops the marker and judges it, hit or miss (a miss flashes the red overlay), and posts the
// judgement as Event_TugOfWar_Pull; the marker then restarts from the left and the target glides
// to a new place with a new width. The pull itself follows the tap rate, not these judgements.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/mono_cached.h"

namespace Game {

class TugOfWar_GUI;

class TugOfWar_TapHook final : public DIderazodu::MonoCached {
public:
    static constexpr float kHalfStrip = 200;     // view units either side of the strip's middle
    static constexpr float kRestart = 0.15f;     // seconds the marker rests after a tap
    static constexpr float kFlash = 0.1f;        // seconds of the red overlay's flash
    static constexpr float kLegShortest = 1;     // seconds of one sweep of the marker, at least
    static constexpr float kLegLongest = 1.75f;  // ... and at most
    static constexpr int kNarrowest = 25;        // view units of the target's width, at least
    static constexpr int kWidest = 99;           // ... and at most

    engine::Ref<engine::RectTransform> fill;    // the sliding marker
    engine::Ref<engine::RectTransform> target;  // the target zone; its width is its size
    engine::Ref<engine::UiImage> red;           // flashed on a miss
    bool isTargetMoving = false;                // the target is gliding to a new place
    float moveDuration = 0.45f;                 // seconds of the target's glide

    void SetRandomTargetPosition();
    void StartFillMovement();
    void StopFillMovement();
    void ResetFillPosition();
    void MoveTargetToRandomPosition();
    bool sliding() const { return m_slide.running(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> Slide();
    engine::Task<> RestartLater();
    engine::Task<> Glide(float toX);
    void Judge();
    void FlashRed();
    float RandomTargetX(float width) const;

    engine::Routine m_slide;
    engine::Ref<TugOfWar_GUI> m_gui;
    engine::Tween m_flash;
};

}  // namespace Game
