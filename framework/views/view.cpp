/*
 * Plays a view's open, close, show and hide on one reusable timeline, with a coroutine that waits
 * out the duration. Each transition makes sure the timeline exists, raises its start signal, turns
 * interaction off, plays and raises its end signal. The public calls go through Run, which stops
 * the coroutine it started before, so a close can take over from an opening in progress.
 */
#include "framework/views/view.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace DIderazodu {

using namespace engine;

void View::OnCreate() { m_canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

void View::OnDestroy() {
    m_transition.Stop();
    m_sequence.Kill();
}

bool View::interactable() const { return m_canvasGroup && m_canvasGroup->_interactable; }

void View::SetInteractable(bool on) {
    // The canvas group is added on demand, so a view template may come without one.
    if (!m_canvasGroup) m_canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    m_canvasGroup->_interactable = on;
}

void View::GetTransitionEntities() {
    _transitionEntities.clear();
    for (ViewTransitionEntity* e : gameObject().GetComponentsInChildren<ViewTransitionEntity>(true))
        _transitionEntities.emplace_back(e);
}

void View::ConstructSequence() {
    // An active timeline is kept: building it again would read end points from values that the
    // animation has already changed.
    if (m_sequence.isActive()) return;
    m_sequence = Tweens::NewSequence();
    if (_extras.empty() && _transitionEntities.empty()) {
        // With nothing to animate, an interval of one unit still gives the timeline a length to
        // play.
        m_sequence.AppendInterval(1);
    } else {
        for (auto& extra : _extras) extra->Apply(*this);
        for (auto& entity : _transitionEntities)
            if (entity) entity->Apply(*this);
    }
    m_sequence.SetUpdate(UpdateType::Normal).SetUnscaled().SetAutoKill(false);
    m_sequence.Pause();
}

void View::Run(Task<> transition) {
    m_transition.Stop();
    m_transition = StartDetached(*this, std::move(transition));
}

void View::Open() { Run(ProcessOpen(false)); }
void View::Close() { Run(ProcessClose(false)); }

void View::Block() {
    SetInteractable(false);
    if (_hideOnBlock) Run(ProcessClose(true));
}

void View::Reveal() {
    SetInteractable(true);
    if (_hideOnBlock) Run(ProcessOpen(true));
}

Task<> View::ProcessOpen(bool isShow) {
    ConstructSequence();
    (isShow ? onShowStart : onOpenStart).Raise();
    gameObject().SetActive(true);
    SetInteractable(false);
    if (_openDuration > 0) {
        // One timeline unit lasts the whole duration: at 0.3 seconds the time scale is about 3.33,
        // matching the wait below.
        m_sequence.SetTimeScale(1 / _openDuration);
        m_sequence.Complete();
        m_sequence.Restart();
        co_await RealSeconds(_openDuration);
    } else {
        m_sequence.Complete();
    }
    (isShow ? onShowEnd : onOpenEnd).Raise();
    SetInteractable(true);
}

Task<> View::ProcessClose(bool isHiding) {
    ConstructSequence();
    (isHiding ? onHideStart : onCloseStart).Raise();
    SetInteractable(false);
    if (_closeDuration > 0) {
        m_sequence.SetTimeScale(1 / _closeDuration);
        // Jumps to the fully open end first, so that playing backwards covers the whole timeline
        // even when the opening was cut short.
        m_sequence.Complete();
        m_sequence.PlayBackwards();
        co_await RealSeconds(_closeDuration);
    } else {
        m_sequence.Rewind();
    }
    if (isHiding) {
        // Raised before the object is deactivated, unlike a close, which leaves the object's
        // removal to listeners.
        onHideEnd.Raise();
        gameObject().SetActive(false);
    } else {
        onCloseEnd.Raise();
    }
}

}  // namespace DIderazodu
