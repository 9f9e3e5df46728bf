#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

// ---- core -----------------------------------------------------------------------------------

namespace detail {

float TweenCore::Eased(float t) const {
    if (ease == Ease::Curve && curve) return curve->Evaluate(t);
    return EaseValue(ease, t);
}

void TweenCore::Call(const std::function<void()>& f) {
    if (!f || killed) return;
    try {
        f();
    } catch (const std::exception& e) {
        log::Error("tween callback: {}", e.what());
    }
}

void TweenCore::EnsureCaptured() {
    if (captured) return;
    captured = true;
    if (!TargetAlive()) return;
    Capture();
    if (speedBased) {
        const float speed = duration;  // units a second
        duration = speed > 0 ? Distance() / speed : 0;
    }
}

void TweenCore::EnsureStarted() {
    if (started) return;
    started = true;
    EnsureCaptured();
    Call(onStart);
    Call(onPlay);
}

void TweenCore::Step(float seconds) {
    if (killed || !playing || complete) return;
    seconds *= timeScale;
    if (!delayDone) {
        delayElapsed += seconds;
        if (delayElapsed < delay) return;
        seconds = delayElapsed - delay;
        delayDone = true;
    }
    EnsureStarted();
    if (killed) return;
    SetPosition(backwards ? position - seconds : position + seconds, true);
}

void TweenCore::SetPosition(double p, bool callbacks) {
    if (killed) return;
    if (!TargetAlive()) {
        // Its object is gone: end quietly, calling nothing that may touch it.
        onKill = nullptr;
        onComplete = nullptr;
        Kill();
        return;
    }
    const double total = LoopsDuration();
    p = std::clamp(p, 0.0, total);
    const double old = position;
    position = p;

    int loop = 0;
    double local = 0;
    if (duration <= 0) {
        loop = loops < 0 ? 0 : std::max(0, loops - 1);
        local = 1;
    } else if (p >= total) {
        loop = loops - 1;
        local = duration;
    } else {
        loop = static_cast<int>(std::floor(p / duration));
        local = p - double(loop) * duration;
    }
    float t = duration <= 0 ? 1.0f : static_cast<float>(local / duration);
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;

    if (callbacks && duration > 0) {
        // A loop boundary passed going forwards ends a step.
        const auto boundaries = [&](double x) {
            return static_cast<long long>(std::floor(x / duration));
        };
        long long crossed =
            boundaries(std::min(p, total - 1e-9)) - boundaries(std::min(old, total - 1e-9));
        for (long long i = 0; i < crossed && !killed; ++i) Call(onStepComplete);
    }
    if (killed) return;
    Apply(Eased(t), loop);
    if (killed) return;
    if (callbacks) Call(onUpdate);
    if (killed) return;
    if (!backwards && p >= total) {
        if (callbacks) Call(onStepComplete);
        Finish();
    } else if (backwards && p <= 0 && callbacks) {
        playing = false;
        Call(onRewind);
    }
}

void TweenCore::Finish() {
    if (complete || killed) return;
    complete = true;
    playing = false;
    Call(onComplete);
    ResumeWaiters();
    if (autoKill && !parent) Kill();
}

void TweenCore::ResumeWaiters() {
    if (waiters.empty() || !Engine::HasCurrent()) return;
    auto ws = std::move(waiters);
    waiters.clear();
    Scheduler& s = Scheduler::Current();
    for (auto& w : ws) s.Resume(w);
}

void TweenCore::Kill() {
    if (killed) return;
    Call(onKill);
    killed = true;
    playing = false;
    if (isSequence()) {
        for (auto& c : static_cast<SequenceCore*>(this)->children)
            if (c.tween) c.tween->Kill();
    }
    ResumeWaiters();
    if (Engine::HasCurrent()) TweenManager::Current().Release(*this);
}

void SequenceCore::Add(TweenCore* t, double at) {
    children.push_back({t, nullptr, at});
    lastJoinAt = at;
    duration = static_cast<float>(End());
}

void SequenceCore::AddCallback(std::function<void()> f, double at) {
    children.push_back({nullptr, std::move(f), at});
    duration = static_cast<float>(End());
}

void SequenceCore::ShiftAll(double by) {
    for (auto& c : children) c.at += by;
    lastJoinAt += by;
}

double SequenceCore::End() const {
    double end = 0;
    for (const auto& c : children)
        end = std::max(end, c.at + (c.tween ? c.tween->SpanInParent() : 0.0));
    return end;
}

void SequenceCore::Apply(float e, int loop) {
    const double target = double(e) * duration;
    if (loop != lastLoop && loopType != LoopType::Yoyo) {
        // A new loop starts from the top: bring every child to its end, then back to its start.
        for (auto& c : children)
            if (c.tween && !c.tween->killed) c.tween->SetPosition(c.tween->LoopsDuration(), false);
        local = 0;
        for (auto& c : children)
            if (c.tween && !c.tween->killed && c.tween->started) c.tween->SetPosition(0, false);
    }
    lastLoop = loop;
    const double from = local;
    local = target;
    const bool forwards = target >= from;
    auto place = [&](Child& c) {
        if (killed) return;
        if (!c.tween) {
            const bool passed =
                forwards ? (from < c.at || (from == 0 && c.at == 0 && target > 0)) && c.at <= target
                         : (c.at < from && c.at >= target);
            if (passed) Call(c.callback);
            return;
        }
        TweenCore& t = *c.tween;
        if (t.killed) return;
        const double into = target - c.at;
        if (into <= 0 && !t.started) return;
        const double p = std::clamp(into - t.delay, 0.0,
                                    std::min(t.SpanInParent() - t.delay, t.LoopsDuration()));
        if (into > 0) t.EnsureStarted();
        if (t.killed) return;
        t.complete = false;
        t.backwards = !forwards;
        t.SetPosition(p, true);
        t.backwards = false;
    };
    if (forwards)
        for (size_t i = 0; i < children.size(); ++i) place(children[i]);
    else
        for (size_t i = children.size(); i-- > 0;) place(children[i]);
}

}  // namespace detail

// ---- manager --------------------------------------------------------------------------------

TweenManager::TweenManager(Engine& engine) : m_engine(engine) {
    m_slots.emplace_back();
    m_systems.push_back(engine.AddSystem(Phase::Update, order::kTweens, "tweens", [this] {
        Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    }));
    m_systems.push_back(engine.AddSystem(Phase::Late, order::kLateTweens, "late tweens", [this] {
        Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    }));
    m_systems.push_back(engine.AddSystem(Phase::Fixed, order::kFixedTweens, "fixed tweens", [this] {
        Update(UpdateType::Fixed, Time::fixedDeltaTime() * Time::timeScale(),
               Time::fixedDeltaTime());
    }));
}

TweenManager::~TweenManager() {
    for (int id : m_systems) m_engine.RemoveSystem(id);
}

TweenManager& TweenManager::Current() { return Engine::Current().Module<TweenManager>(); }

Tween TweenManager::Adopt(std::unique_ptr<detail::TweenCore> core) {
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    core->slot = slot;
    core->generation = m_slots[slot].generation;
    core->createdFrame = Time::frameCount();
    m_slots[slot].core = std::move(core);
    m_top.push_back(slot);
    return Tween(slot, m_slots[slot].generation);
}

Sequence TweenManager::MakeSequence() {
    Tween t = Make<detail::SequenceCore>();
    t.core()->duration = 0;
    t.core()->ease = Ease::Linear;
    return Sequence(t.m_slot, t.m_generation);
}

detail::TweenCore* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[slot];
    return s.generation == generation && s.core && !s.core->killed ? s.core.get() : nullptr;
}

void TweenManager::Nest(detail::TweenCore& child, detail::SequenceCore& parent) {
    child.parent = &parent;
    child.playing = false;
    std::erase(m_top, child.slot);
}

void TweenManager::Release(detail::TweenCore& core) {
    Slot& s = m_slots[core.slot];
    if (s.core.get() != &core) return;
    ++s.generation;
    m_graveyard.push_back(std::move(s.core));
    m_free.push_back(core.slot);
    if (m_depth == 0) Collect();
}

void TweenManager::Collect() {
    std::erase_if(m_top, [this](uint32_t slot) { return !m_slots[slot].core; });
    m_graveyard.clear();
}

void TweenManager::KillAll(const Object& target, bool complete) {
    const ObjectHandle h = target.handle();
    std::vector<Tween> victims;
    for (uint32_t slot : m_top) {
        auto* c = m_slots[slot].core.get();
        if (c && c->hasTarget && c->target == h)
            victims.push_back(Tween(slot, m_slots[slot].generation));
    }
    for (Tween& t : victims) t.Kill(complete);
}

void TweenManager::KillAll() {
    std::vector<Tween> all;
    for (uint32_t slot : m_top)
        if (m_slots[slot].core) all.push_back(Tween(slot, m_slots[slot].generation));
    for (Tween& t : all) t.Kill();
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const Slot& s : m_slots) n += s.core && !s.core->killed;
    return n;
}

void TweenManager::Update(UpdateType type, float scaled, float unscaled) {
    ++m_depth;
    const uint64_t frame = Time::frameCount();
    const size_t n = m_top.size();  // tweens made during this pass start on the next
    for (size_t i = 0; i < n; ++i) {
        auto* c = m_slots[m_top[i]].core.get();
        if (!c || c->killed || c->updateType != type || c->parent) continue;
        if (c->createdFrame == frame && type != UpdateType::Fixed) continue;
        c->Step(c->unscaled ? unscaled : scaled);
    }
    if (--m_depth == 0) Collect();
}

// ---- handles --------------------------------------------------------------------------------

detail::TweenCore* Tween::core() const {
    if (!Engine::HasCurrent()) return nullptr;
    auto* m = Engine::Current().FindModule<TweenManager>();
    return m ? m->Find(m_slot, m_generation) : nullptr;
}

bool Tween::IsActive() const { return core() != nullptr; }
bool Tween::IsPlaying() const {
    auto* c = core();
    return c && c->playing;
}
bool Tween::IsComplete() const {
    auto* c = core();
    return c && c->complete;
}
bool Tween::IsBackwards() const {
    auto* c = core();
    return c && c->backwards;
}
float Tween::Duration(bool includeLoops) const {
    auto* c = core();
    if (!c) return 0;
    return includeLoops ? static_cast<float>(c->LoopsDuration()) : c->duration;
}
float Tween::Elapsed(bool includeLoops) const {
    auto* c = core();
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
    return static_cast<float>(std::fmod(c->position, double(c->duration)));
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    auto* c = core();
    if (!c) return 0;
    const double d = includeLoops ? c->LoopsDuration() : double(c->duration);
    if (!(d > 0) || std::isinf(d)) return c->complete ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(double(Elapsed(includeLoops)) / d, 0.0, 1.0));
}
int Tween::CompletedLoops() const {
    auto* c = core();
    if (!c || c->duration <= 0) return 0;
    return static_cast<int>(std::floor(c->position / c->duration));
}

#define LR_SET(body)            \
    if (auto* c = core()) body; \
    return *this

Tween& Tween::SetEase(Ease ease) { LR_SET(c->ease = ease); }
Tween& Tween::SetEase(AnimationCurve curve) {
    LR_SET((c->ease = Ease::Curve, c->curve = std::make_shared<AnimationCurve>(std::move(curve))));
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    LR_SET((c->loops = loops == 0 ? 1 : loops, c->loopType = type));
}
Tween& Tween::SetDelay(float s) { LR_SET(c->delay = std::max(0.0f, s)); }
Tween& Tween::SetRelative(bool r) { LR_SET(c->relative = r); }
Tween& Tween::SetSpeedBased(bool s) { LR_SET(c->speedBased = s); }
Tween& Tween::SetSnapping(bool s) { LR_SET(c->snapping = s); }
Tween& Tween::SetUpdate(UpdateType type, bool unscaledTime) {
    LR_SET((c->updateType = type, c->unscaled = unscaledTime));
}
Tween& Tween::SetUnscaled(bool u) { LR_SET(c->unscaled = u); }
Tween& Tween::SetTimeScale(float s) { LR_SET(c->timeScale = std::max(0.0f, s)); }
Tween& Tween::SetAutoKill(bool a) { LR_SET(c->autoKill = a); }
Tween& Tween::SetTarget(const Object& t) { LR_SET((c->target = t.handle(), c->hasTarget = true)); }
Tween& Tween::OnStart(std::function<void()> f) { LR_SET(c->onStart = std::move(f)); }
Tween& Tween::OnPlay(std::function<void()> f) { LR_SET(c->onPlay = std::move(f)); }
Tween& Tween::OnUpdate(std::function<void()> f) { LR_SET(c->onUpdate = std::move(f)); }
Tween& Tween::OnStepComplete(std::function<void()> f) { LR_SET(c->onStepComplete = std::move(f)); }
Tween& Tween::OnComplete(std::function<void()> f) { LR_SET(c->onComplete = std::move(f)); }
Tween& Tween::OnKill(std::function<void()> f) { LR_SET(c->onKill = std::move(f)); }
Tween& Tween::OnRewind(std::function<void()> f) { LR_SET(c->onRewind = std::move(f)); }
Tween& Tween::OnPause(std::function<void()> f) { LR_SET(c->onPause = std::move(f)); }
#undef LR_SET

Tween& Tween::From() {
    if (auto* c = core(); c && !c->captured) {
        c->from = true;
        c->EnsureCaptured();
        // The value jumps to where it will come from at once.
        if (c->TargetAlive()) c->SwapForFrom();
    }
    return *this;
}

void Tween::Play() {
    if (auto* c = core(); c && !c->playing && !c->complete) {
        c->playing = true;
        if (c->started) c->Call(c->onPlay);
    }
}
void Tween::PlayForward() {
    if (auto* c = core()) {
        c->backwards = false;
        Play();
    }
}
void Tween::PlayBackwards() {
    if (auto* c = core()) {
        c->backwards = true;
        c->complete = false;
        c->playing = true;
        c->delayDone = true;
    }
}
void Tween::Pause() {
    if (auto* c = core(); c && c->playing) {
        c->playing = false;
        c->Call(c->onPause);
    }
}
void Tween::TogglePause() {
    if (IsPlaying())
        Pause();
    else
        Play();
}
void Tween::Rewind() {
    if (auto* c = core()) {
        if (c->started) c->SetPosition(0, false);
        c->playing = false;
        c->complete = false;
        c->backwards = false;
        c->delayDone = false;
        c->delayElapsed = 0;
        c->Call(c->onRewind);
    }
}
void Tween::Restart() {
    if (auto* c = core()) {
        Rewind();
        if ((c = core())) c->playing = true;
    }
}
void Tween::Complete() {
    if (auto* c = core(); c && !c->complete && !std::isinf(c->LoopsDuration())) {
        c->EnsureStarted();
        c->delayDone = true;
        c->backwards = false;
        c->SetPosition(c->LoopsDuration(), true);
    }
}
void Tween::Kill(bool complete) {
    if (complete) Complete();
    if (auto* c = core()) c->Kill();
}
void Tween::Goto(float seconds, bool andPlay) {
    if (auto* c = core()) {
        c->EnsureStarted();
        c->delayDone = true;
        c->complete = false;
        c->SetPosition(seconds, false);
        if ((c = core())) c->playing = andPlay;
    }
}
void Tween::ManualStep(float seconds) {
    if (auto* c = core()) {
        if (c->parent) return;
        c->Step(seconds);
    }
}

namespace {
detail::SequenceCore* AsSequence(const Tween& t) {
    auto* c = t.core();
    return c && c->isSequence() ? static_cast<detail::SequenceCore*>(c) : nullptr;
}
detail::TweenCore* Nestable(const Tween& t) {
    auto* c = t.core();
    if (!c || c->parent) return nullptr;
    return c;
}
}  // namespace

Sequence& Sequence::Append(Tween t) {
    if (auto* s = AsSequence(*this); s && Nestable(t) && t.core() != s) {
        TweenManager::Current().Nest(*t.core(), *s);
        s->Add(t.core(), s->End());
    }
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (auto* s = AsSequence(*this); s && Nestable(t) && t.core() != s) {
        TweenManager::Current().Nest(*t.core(), *s);
        s->Add(t.core(), s->lastJoinAt);
    }
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    if (auto* s = AsSequence(*this); s && Nestable(t) && t.core() != s) {
        TweenManager::Current().Nest(*t.core(), *s);
        s->Add(t.core(), std::max(0.0f, at));
    }
    return *this;
}
Sequence& Sequence::Prepend(Tween t) {
    if (auto* s = AsSequence(*this); s && Nestable(t) && t.core() != s) {
        TweenManager::Current().Nest(*t.core(), *s);
        s->ShiftAll(t.core()->SpanInParent());
        s->Add(t.core(), 0);
    }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(*this)) {
        Tween gap = TweenManager::Current().Make<detail::EmptyTween>();
        gap.core()->duration = std::max(0.0f, seconds);
        gap.core()->ease = Ease::Linear;
        TweenManager::Current().Nest(*gap.core(), *s);
        s->Add(gap.core(), s->End());
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(*this)) {
        s->ShiftAll(std::max(0.0f, seconds));
        s->duration = static_cast<float>(s->End());
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (auto* s = AsSequence(*this)) s->AddCallback(std::move(f), s->End());
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
    if (auto* s = AsSequence(*this)) s->AddCallback(std::move(f), std::max(0.0f, at));
    return *this;
}

void detail::TweenAwaiter::Suspend(Scheduler::Waiter w) {
    if (auto* c = tween.core())
        c->waiters.push_back(std::move(w));
    else
        Scheduler::Current().Resume(w);
}

}  // namespace engine
