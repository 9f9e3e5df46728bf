#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/curve.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using detail::Playhead;
using detail::TweenCore;

namespace {

TweenCore* Core(TweenId id) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(id) : nullptr;
}

// The manager and the tween for a control, or nothing (with a warning for a tween that a
// sequence holds).
template <class F>
void Control(TweenId id, const char* what, F&& f) {
    TweenManager* m = TweenManager::Find();
    if (!m) return;
    if (TweenCore* c = m->Controllable(id, what)) f(*m, *c);
}

void SetCallback(TweenId id, std::function<void()> detail::Callbacks::*slot,
                 std::function<void()> callback) {
    TweenManager* m = TweenManager::Find();
    TweenCore* c = m ? m->Resolve(id) : nullptr;
    if (!c) return;
    if (!c->callbacks) c->callbacks = std::make_unique<detail::Callbacks>();
    m->SetCallback((*c->callbacks).*slot, std::move(callback));
}

}  // namespace

namespace detail {

bool TweenAwaitable(TweenId id) {
    const TweenCore* c = Core(id);
    if (!c) return false;
    const bool stoppedAtEnd = !c->playing && ((!c->backwards && c->complete) ||
                                              (c->backwards && c->ready && c->at == Playhead{}));
    return !stoppedAtEnd;
}

bool AwaitTween(TweenId id, std::coroutine_handle<> h, PromiseBase& promise) {
    TweenManager* m = TweenManager::Find();
    TweenCore* c = m ? m->Resolve(id) : nullptr;
    return c && m->Await(*c, h, promise);
}

}  // namespace detail

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (TweenCore* c = Core(m_id)) {
        c->ease = ease;
        if (c->extra) c->extra->curve.reset();
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(AnimationCurve curve) {
    if (TweenCore* c = Core(m_id))
        c->extras().curve = std::make_shared<AnimationCurve>(std::move(curve));
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (TweenCore* c = Core(m_id)) {
        if (c->parent) {
            log::Warning(
                "tween SetDelay: it plays inside a sequence; place it where it should start");
        } else {
            c->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
        }
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int count, LoopType type) {
    if (TweenCore* c = Core(m_id)) {
        c->loops = count < 0 ? -1 : std::max(count, 1);
        if (c->parent && c->loops < 0) {
            log::Warning("tween SetLoops: inside a sequence a tween cannot loop without end");
            c->loops = 1;
        }
        c->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type) {
    if (TweenCore* c = Core(m_id)) c->update = type;
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetUnscaled(bool unscaled) {
    if (TweenCore* c = Core(m_id)) c->unscaled = unscaled;
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetTimeScale(float scale) {
    if (TweenCore* c = Core(m_id))
        c->timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Core(m_id)) c->autoKill = autoKill;
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target) {
    if (TweenCore* c = Core(m_id)) {
        c->target = target.handle();
        c->hasTarget = true;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::SetOwner(const Object& owner) {
    if (TweenCore* c = Core(m_id)) {
        c->owner = owner.handle();
        c->hasOwner = true;
    }
    return Me();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onStart, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnPlay(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onPlay, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onUpdate, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onStepComplete, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onComplete, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onKill, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnRewind(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onRewind, std::move(f));
    return Me();
}
template <class Self>
Self& TweenHandle<Self>::OnPause(std::function<void()> f) {
    SetCallback(m_id, &detail::Callbacks::onPause, std::move(f));
    return Me();
}

template <class Self>
void TweenHandle<Self>::Play() {
    Control(m_id, "Play", [](TweenManager& m, TweenCore& c) { m.Play(c, false, false); });
}
template <class Self>
void TweenHandle<Self>::PlayForward() {
    Control(m_id, "PlayForward", [](TweenManager& m, TweenCore& c) { m.Play(c, true, false); });
}
template <class Self>
void TweenHandle<Self>::PlayBackwards() {
    Control(m_id, "PlayBackwards", [](TweenManager& m, TweenCore& c) { m.Play(c, true, true); });
}
template <class Self>
void TweenHandle<Self>::Pause() {
    Control(m_id, "Pause", [](TweenManager& m, TweenCore& c) { m.Pause(c); });
}
template <class Self>
void TweenHandle<Self>::Rewind() {
    Control(m_id, "Rewind", [](TweenManager& m, TweenCore& c) { m.Rewind(c, false); });
}
template <class Self>
void TweenHandle<Self>::Restart() {
    Control(m_id, "Restart", [](TweenManager& m, TweenCore& c) { m.Rewind(c, true); });
}
template <class Self>
void TweenHandle<Self>::Complete() {
    Control(m_id, "Complete", [](TweenManager& m, TweenCore& c) { m.Complete(c); });
}
template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    Control(m_id, "Kill", [complete](TweenManager& m, TweenCore& c) { m.Kill(c, complete); });
}
template <class Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) {
    Control(m_id, "Goto", [=](TweenManager& m, TweenCore& c) { m.Goto(c, seconds, andPlay); });
}
template <class Self>
void TweenHandle<Self>::Advance(float seconds) {
    Control(m_id, "Advance", [seconds](TweenManager& m, TweenCore& c) { m.Advance(c, seconds); });
}

template <class Self>
bool TweenHandle<Self>::isActive() const {
    return Core(m_id) != nullptr;
}
template <class Self>
bool TweenHandle<Self>::isPlaying() const {
    const TweenCore* c = Core(m_id);
    return c && c->playing;
}
template <class Self>
bool TweenHandle<Self>::isComplete() const {
    const TweenCore* c = Core(m_id);
    return c && c->complete;
}
template <class Self>
bool TweenHandle<Self>::isBackwards() const {
    const TweenCore* c = Core(m_id);
    return c && c->backwards;
}
template <class Self>
float TweenHandle<Self>::elapsed(bool includeLoops) const {
    const TweenCore* c = Core(m_id);
    if (!c) return 0;
    if (c->complete) return includeLoops ? c->fullDuration() : c->duration;
    return (includeLoops ? static_cast<float>(c->at.loop) * c->duration : 0.0f) + c->at.position;
}
template <class Self>
float TweenHandle<Self>::duration(bool includeLoops) const {
    const TweenCore* c = Core(m_id);
    if (!c) return 0;
    return includeLoops ? c->fullDuration() : c->duration;
}
template <class Self>
float TweenHandle<Self>::elapsedPercentage(bool includeLoops) const {
    const float d = duration(includeLoops);
    if (!std::isfinite(d)) return 0;
    if (d <= 0) return isComplete() ? 1.0f : 0.0f;
    return std::clamp(elapsed(includeLoops) / d, 0.0f, 1.0f);
}
template <class Self>
int TweenHandle<Self>::completedLoops() const {
    const TweenCore* c = Core(m_id);
    return c ? c->at.loop : 0;
}
template <class Self>
int TweenHandle<Self>::loops() const {
    const TweenCore* c = Core(m_id);
    return c ? c->loops : 0;
}
template <class Self>
float TweenHandle<Self>::delay() const {
    const TweenCore* c = Core(m_id);
    return c ? c->delay : 0;
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = Core(m_id)) {
        if (c->ready)
            log::Warning("tween SetRelative: it has started already");
        else
            c->relative = relative;
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenManager* m = TweenManager::Find();
    if (TweenCore* c = m ? m->Resolve(m_id) : nullptr) m->From(*c, relative);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* c = Core(m_id)) {
        if (c->prepared)
            log::Warning("tween SetSpeedBased: it has started already");
        else
            c->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenCore* c = Core(m_id)) c->snapping = snapping;
    return *this;
}

}  // namespace engine
