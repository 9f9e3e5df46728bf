// View: a screen or popup over the scene. Its transitions are one timeline that plays forwards to
// open or show and backwards to close or hide, in real time, so screens move while the game is
// paused. Code opens views through ViewHelper::PushAsync and closes them with Close().
#pragma once

#include <memory>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/core/signal.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view_transition.h"

namespace DIderazodu {

class View final : public MonoCached {
public:
    float _openDuration = 0.3f;   // seconds of real time for open and show
    float _closeDuration = 0.3f;  // seconds of real time for close and hide
    std::vector<std::unique_ptr<ViewExtra>> _extras;
    bool _hideOnBlock = false;  // when covered: hide and deactivate, not only stop answering
    std::vector<engine::Ref<ViewTransitionEntity>> _transitionEntities;

    engine::Signal<> onOpenStart, onOpenEnd, onCloseStart, onCloseEnd;
    engine::Signal<> onShowStart, onShowEnd, onHideStart, onHideEnd;

    const engine::Sequence& sequence() const { return m_sequence; }
    bool hideOnBlock() const { return _hideOnBlock; }
    bool interactable() const;
    void SetInteractable(bool on);

    void Open();
    void Close();
    void Block();
    void Reveal();
    engine::Task<> ProcessOpen(bool isShow);
    engine::Task<> ProcessClose(bool isHiding);
    void ConstructSequence();
    void GetTransitionEntities();

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class ViewExtra;
    friend class ViewTransitionEntity;
    // Starts a transition in place of the running one, whose end steps then never come.
    void Run(engine::Task<> transition);

    engine::Routine m_transition;
    engine::Sequence m_sequence;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
};

}  // namespace DIderazodu
