/*
 * Builds one tween sequence from a component's steps and drives it from the enable, disable and
 * destroy hooks. InitSequence asks each step to add itself. The property steps read their target's
 * current value and make a tween through FixedTween, whose start is set at build time, or
 * CapturingTween, whose start may be read when it first plays. Both rest on detail::ProgressTween,
 * which runs from 0 to 1 and leaves the blending to a callback; the rotate step calls it directly.
 * The reset tweens write back the value found when they were built.
 */
#include "framework/anim/animation_sequence.h"

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/anim/animation_sequence_steps.h"

namespace DIderazodu {

// ---- the component --------------------------------------------------------------------------

void AnimationSequence::InitSequence() {
    // An active sequence is kept as it is, so changed steps or settings take effect only once it
    // is gone.
    if (_sequence.isActive()) return;
    _sequence.Kill();  // a stale handle: does nothing once the tween is gone
    _sequence = engine::Tweens::NewSequence();
    // Steps add themselves in list order, which the appended and joined ones depend on; empty
    // slots are skipped.
    for (auto& step : _steps)
        if (step) step->AddToSequence(*this);
    _sequence.SetAutoKill(_isAutoKill);
    _sequence.SetLoops(_loopCount, _loopType);
    _sequence.SetDelay(_delay);
    _sequence.SetUpdate(_updateType).SetUnscaled(_isIndependentUpdate);
}

// Play and Restart act on the sequence already held and build none, so InitSequence comes first.
void AnimationSequence::Play() { _sequence.Play(); }
void AnimationSequence::Restart() { _sequence.Restart(); }

engine::RectTransform* AnimationSequence::rectTransform() {
    if (!_rectTransform) _rectTransform = gameObjectCached().GetComponent<engine::RectTransform>();
    return _rectTransform.Get();
}

engine::Graphic* AnimationSequence::graphic() {
    if (!_graphic) _graphic = gameObjectCached().GetComponent<engine::Graphic>();
    return _graphic.Get();
}

void AnimationSequence::OnEnable() {
    if (_actionOnEnable == ActionOnEnable::None) return;
    InitSequence();
    // The flags are tested one by one in this order, so Complete with PlayBackwards goes to the
    // end first and then plays back from there.
    if (HasFlag(_actionOnEnable, ActionOnEnable::Complete)) _sequence.Complete();
    if (HasFlag(_actionOnEnable, ActionOnEnable::Restart)) _sequence.Restart();
    if (HasFlag(_actionOnEnable, ActionOnEnable::PlayFoward)) _sequence.PlayForward();
    if (HasFlag(_actionOnEnable, ActionOnEnable::PlayBackwards)) _sequence.PlayBackwards();
}

void AnimationSequence::OnDisable() {
    // A paused sequence is kept for the next OnEnable; a killed one is built anew, which reads the
    // targets' values afresh.
    if (HasFlag(_actionOnDisable, ActionOnDisable::Pause)) _sequence.Pause();
    if (HasFlag(_actionOnDisable, ActionOnDisable::Kill)) _sequence.Kill();
}

void AnimationSequence::OnDestroy() { _sequence.Kill(); }

// ---- shared pieces --------------------------------------------------------------------------

namespace detail {

// Makes a tween whose own value is just progress. capture may be empty; apply turns progress into
// a value, so one float tween serves alphas, vectors, colours and rotations alike.
engine::Tween ProgressTween(const engine::Object& target, float seconds,
                            std::function<void()> capture, std::function<void(float)> apply) {
    // The getter runs once, when the tween first plays: the moment to read a start value.
    engine::Tween t = engine::Tweens::To(
        [capture = std::move(capture)] {
            if (capture) capture();
            return 0.0f;
        },
        std::move(apply), 1.0f, seconds);
    t.SetTarget(target);
    return t;
}

// insertTime counts only for Insert; Append and Join take their place from what the sequence
// already holds.
void Place(engine::Sequence& sequence, AnimationSequenceStep::AddType type, float insertTime,
           engine::Tween tween) {
    switch (type) {
        case AnimationSequenceStep::AddType::Append: sequence.Append(tween); break;
        case AnimationSequenceStep::AddType::Join: sequence.Join(tween); break;
        case AnimationSequenceStep::AddType::Insert: sequence.Insert(insertTime, tween); break;
    }
}

}  // namespace detail

namespace {

// Boils a colour down to one number, whose change is the distance given to StepDuration: from
// opaque white to white with alpha 0 it is |3 - 4| = 1.
float ChannelSum(engine::Color c) { return c.r + c.g + c.b + c.a; }

// A tween from a start fixed now to an end fixed now, written through set.
template <class V, class Target, class Set>
engine::Tween FixedTween(Target& target, float seconds, V start, V end, Set set) {
    // Through the Ref, a write does nothing once the target is destroyed. With start 2 and end 6,
    // progress 0.25 writes 3; with 0 seconds and equal ends the tween just writes that one value.
    engine::Ref<Target> ref(&target);
    return detail::ProgressTween(target, seconds, nullptr, [ref, start, end, set](float e) {
        if (Target* t = ref.Get()) set(*t, start + (end - start) * e);
    });
}

// A tween to an end fixed now, from the value it finds when it first plays (or from a fixed
// start when one is given).
template <class V, class Get, class Set>
engine::Tween CapturingTween(engine::Transform& target, float seconds, const V* fixedStart, V end,
                             Get get, Set set) {
    engine::Ref<engine::Transform> ref(&target);
    // Shared by both lambdas, since the first fills in the start that the second reads; a copy in
    // each would leave the second with the default. The fixed start is copied here, so the pointer
    // may lead to a local of the caller.
    auto start = std::make_shared<V>(fixedStart ? *fixedStart : V{});
    const bool capture = fixedStart == nullptr;
    return detail::ProgressTween(
        target, seconds,
        [ref, start, capture, get] {
            if (capture && ref) *start = get(*ref);
        },
        [ref, start, end, set](float e) {
            if (engine::Transform* t = ref.Get()) set(*t, *start + (end - *start) * e);
        });
}

engine::Vec3 Rounded(engine::Vec3 v, bool snapping) { return snapping ? glm::round(v) : v; }

engine::Vec3 AnchoredPosition3D(engine::RectTransform& r) {
    return {r._anchoredPosition, r.transform().localPosition().z};
}

void SetAnchoredPosition3D(engine::RectTransform& r, engine::Vec3 p) {
    r._anchoredPosition = {p.x, p.y};
    // Only z is changed on the Transform; x and y are left for the layout pass, which moves the
    // Transform to match the rectangle.
    engine::Transform& t = r.transform();
    engine::Vec3 local = t.localPosition();
    local.z = p.z;
    t.SetLocalPosition(local);
}

}  // namespace

// ---- targets --------------------------------------------------------------------------------

engine::CanvasGroup* AnimationSequenceStepCanvasGroup::SelfTarget(AnimationSequence& s) const {
    return s.gameObjectCached().GetComponent<engine::CanvasGroup>();
}
engine::Graphic* AnimationSequenceStepGraphicColor::SelfTarget(AnimationSequence& s) const {
    return s.graphic();
}
engine::RectTransform* AnimationSequenceStepRectTransform::SelfTarget(AnimationSequence& s) const {
    return s.rectTransform();
}
engine::SpriteRenderer* AnimationSequenceStepSpriteRenderer::SelfTarget(
    AnimationSequence& s) const {
    return s.gameObjectCached().GetComponent<engine::SpriteRenderer>();
}
engine::Transform* AnimationSequenceStepTransform::SelfTarget(AnimationSequence& s) const {
    return &s.transformCached();
}

// ---- UI steps: the start is fixed at build time ---------------------------------------------

engine::Tween AnimationSequenceStepCanvasGroup::GetTween(AnimationSequence& s) {
    engine::CanvasGroup* g = Target(s);
    if (!g) return {};
    const float current = g->_alpha;
    // A relative end counts from the current alpha even when the start is changed: alpha 0.2,
    // _alpha 0.5 and _alphaStart 0 run from 0 to 0.7.
    const float end = _relative ? current + _alpha : _alpha;
    const float start = _changeStartValue ? _alphaStart : current;
    return FixedTween(*g, StepDuration(std::abs(_alpha - current)), start, end,
                      [](engine::CanvasGroup& c, float a) { c._alpha = a; });
}
// Restores the alpha found when this tween is built, not when it plays, so build it while the
// value is still the one to return to.
engine::Tween AnimationSequenceStepCanvasGroup::GetResetTween(AnimationSequence& s) {
    engine::CanvasGroup* g = Target(s);
    if (!g) return {};
    return FixedTween(*g, 0, g->_alpha, g->_alpha,
                      [](engine::CanvasGroup& c, float a) { c._alpha = a; });
}

engine::Tween AnimationSequenceStepGraphicColor::GetTween(AnimationSequence& s) {
    engine::Graphic* g = Target(s);
    if (!g) return {};
    const engine::Color current = g->_color;
    const engine::Color end = _relative ? current + _value : _value;
    const engine::Color start = _changeStartValue ? _valueStart : current;
    return FixedTween(*g, StepDuration(std::abs(ChannelSum(_value) - ChannelSum(current))), start,
                      end, [](engine::Graphic& c, engine::Color v) { c._color = v; });
}
engine::Tween AnimationSequenceStepGraphicColor::GetResetTween(AnimationSequence& s) {
    engine::Graphic* g = Target(s);
    if (!g) return {};
    return FixedTween(*g, 0, g->_color, g->_color,
                      [](engine::Graphic& c, engine::Color v) { c._color = v; });
}

engine::Tween AnimationSequenceStepRectTransformAnchorPos::GetTween(AnimationSequence& s) {
    engine::RectTransform* r = Target(s);
    if (!r) return {};
    const engine::Vec2 current = r->_anchoredPosition;
    // Only x and y of the stored vectors count here; the 3D step also moves z.
    const engine::Vec2 value{_value.x, _value.y};
    const engine::Vec2 end = _relative ? current + value : value;
    const engine::Vec2 start =
        _changeStartValue ? engine::Vec2{_valueStart.x, _valueStart.y} : current;
    const bool snap = _snapping;
    return FixedTween(*r, StepDuration(glm::distance(value, current)), start, end,
                      [snap](engine::RectTransform& c, engine::Vec2 v) {
                          // Rounds each value written, not just the end, so the motion goes in
                          // whole units; an end of 10.6 lands on 11.
                          c._anchoredPosition = snap ? glm::round(v) : v;
                      });
}
engine::Tween AnimationSequenceStepRectTransformAnchorPos::GetResetTween(AnimationSequence& s) {
    engine::RectTransform* r = Target(s);
    if (!r) return {};
    // Not rounded, so a position with fractions comes back exactly.
    return FixedTween(*r, 0, r->_anchoredPosition, r->_anchoredPosition,
                      [](engine::RectTransform& c, engine::Vec2 v) { c._anchoredPosition = v; });
}

engine::Tween AnimationSequenceStepRectTransformAnchorPos3D::GetTween(AnimationSequence& s) {
    engine::RectTransform* r = Target(s);
    if (!r) return {};
    const engine::Vec3 current = AnchoredPosition3D(*r);
    const engine::Vec3 end = _relative ? current + _value : _value;
    const engine::Vec3 start = _changeStartValue ? _valueStart : current;
    // Only the plane counts towards a speed-based length.
    const float distance = glm::distance(engine::Vec2(_value), engine::Vec2(current));
    const bool snap = _snapping;
    return FixedTween(*r, StepDuration(distance), start, end,
                      [snap](engine::RectTransform& c, engine::Vec3 v) {
                          SetAnchoredPosition3D(c, Rounded(v, snap));
                      });
}
engine::Tween AnimationSequenceStepRectTransformAnchorPos3D::GetResetTween(AnimationSequence& s) {
    engine::RectTransform* r = Target(s);
    if (!r) return {};
    const engine::Vec3 current = AnchoredPosition3D(*r);
    // The setter restores the anchored plane and the local depth together.
    return FixedTween(*r, 0, current, current, SetAnchoredPosition3D);
}

engine::Tween AnimationSequenceStepSpriteRenderer::GetTween(AnimationSequence& s) {
    engine::SpriteRenderer* r = Target(s);
    if (!r) return {};
    const engine::Color current = r->_color;
    const engine::Color end = _relative ? current + _value : _value;
    const engine::Color start = _changeStartValue ? _valueStart : current;
    return FixedTween(*r, StepDuration(std::abs(ChannelSum(_value) - ChannelSum(current))), start,
                      end, [](engine::SpriteRenderer& c, engine::Color v) { c._color = v; });
}
engine::Tween AnimationSequenceStepSpriteRenderer::GetResetTween(AnimationSequence& s) {
    engine::SpriteRenderer* r = Target(s);
    if (!r) return {};
    const engine::Color current = r->_color;
    return FixedTween(*r, 0, current, current,
                      [](engine::SpriteRenderer& c, engine::Color v) { c._color = v; });
}

// ---- transform steps: the start is read when the tween first plays, unless changed ----------

engine::Tween AnimationSequenceStepTransformMove::GetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    const engine::Vec3 current = t->localPosition();
    // Fixed at build time, while the start may not be: at x 10 a relative 5 gives an end of 15,
    // and if an earlier step has moved the object to 40 when this one first plays, it runs from 40
    // back to 15.
    const engine::Vec3 end = _relative ? current + _value : _value;
    const engine::Vec3 fixed = FixedStart(current);
    const bool snap = _snapping;
    return CapturingTween<engine::Vec3>(
        *t, StepDuration(glm::distance(_value, current)), _changeStartValue ? &fixed : nullptr, end,
        [](engine::Transform& x) { return x.localPosition(); },
        [snap](engine::Transform& x, engine::Vec3 v) { x.SetLocalPosition(Rounded(v, snap)); });
}
engine::Tween AnimationSequenceStepTransformMove::GetResetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    return FixedTween(*t, 0, t->localPosition(), t->localPosition(),
                      [](engine::Transform& x, engine::Vec3 v) { x.SetLocalPosition(v); });
}

engine::Tween AnimationSequenceStepTransformRotate::GetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    const engine::Vec3 current = t->localEulerAngles();
    const engine::Vec3 end = _relative ? current + _value : _value;
    // Both forms are kept because the modes need different ones: Beyond360 blends the angles, the
    // others work on the quaternion.
    struct Start {
        engine::Quat q{1, 0, 0, 0};
        engine::Vec3 euler{0};
    };
    auto start = std::make_shared<Start>();
    if (_changeStartValue) {
        start->euler = FixedStart(current);
        start->q = engine::Euler(start->euler);
    }
    const bool capture = !_changeStartValue;
    const engine::RotateMode mode = _rotateMode;
    engine::Ref<engine::Transform> ref(t);
    return detail::ProgressTween(
        *t, StepDuration(glm::distance(_value, current)),
        [ref, start, capture] {
            // A changed start was filled in at build time and must not be overwritten.
            if (!capture || !ref) return;
            start->q = ref->localRotation();
            start->euler = ref->localEulerAngles();
        },
        [ref, start, end, mode](float e) {
            engine::Transform* x = ref.Get();
            if (!x) return;
            switch (mode) {
                case engine::RotateMode::Shortest:
                    // Slerp takes the short way round: from 0 to 270 degrees about one axis it
                    // turns 90 backwards.
                    x->SetLocalRotation(glm::slerp(start->q, engine::Euler(end), e));
                    break;
                case engine::RotateMode::Beyond360:
                    // Angles are blended as plain numbers, so whole turns count: 0 to 720 stands
                    // at 360 halfway and makes two turns, where slerp would find nothing to turn.
                    x->SetLocalRotation(engine::Euler(start->euler + (end - start->euler) * e));
                    break;
                case engine::RotateMode::AddLocal:
                    // In the two adding modes end is a turn put on top of the start: 30 degrees
                    // plus 90 about the same axis stands at 75 halfway and 120 at the end.
                    // Multiplied on the right, it turns about the object's own axes.
                    x->SetLocalRotation(start->q * engine::Euler(end * e));
                    break;
                case engine::RotateMode::AddWorld:
                    // Multiplied on the left, the turn is about the parent's axes, since the
                    // result is a local rotation.
                    x->SetLocalRotation(engine::Euler(end * e) * start->q);
                    break;
            }
        });
}
engine::Tween AnimationSequenceStepTransformRotate::GetResetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    const engine::Quat q = t->localRotation();
    // The blended float is a dummy; the captured quaternion is written back as it was, with no
    // detour through Euler angles.
    return FixedTween(*t, 0, 0.0f, 0.0f,
                      [q](engine::Transform& x, float) { x.SetLocalRotation(q); });
}

engine::Tween AnimationSequenceStepTransformScale::GetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    const engine::Vec3 current = t->localScale();
    // A relative scale is added, not multiplied: 2 with a value of 0.5 ends at 2.5.
    const engine::Vec3 end = _relative ? current + _value : _value;
    const engine::Vec3 fixed = FixedStart(current);
    return CapturingTween<engine::Vec3>(
        *t, StepDuration(glm::distance(_value, current)), _changeStartValue ? &fixed : nullptr, end,
        [](engine::Transform& x) { return x.localScale(); },
        [](engine::Transform& x, engine::Vec3 v) { x.SetLocalScale(v); });
}
engine::Tween AnimationSequenceStepTransformScale::GetResetTween(AnimationSequence& s) {
    engine::Transform* t = Target(s);
    if (!t) return {};
    return FixedTween(*t, 0, t->localScale(), t->localScale(),
                      [](engine::Transform& x, engine::Vec3 v) { x.SetLocalScale(v); });
}

// ---- callbacks and pauses -------------------------------------------------------------------

void AnimationSequenceStepCallback::AddToSequence(AnimationSequence& owner) {
    // The component owns its steps, so while it lives the step does too.
    engine::Ref<AnimationSequence> ref(&owner);
    auto raise = [ref, this] {
        if (ref) _callback.Raise();
    };
    // An inserted callback sits at _insertTime however long the other steps last; an appended one
    // follows what the sequence holds so far.
    if (_isInserted)
        owner.sequence().InsertCallback(_insertTime, raise);
    else
        owner.sequence().AppendCallback(raise);
}

void AnimationSequenceStepInterval::AddToSequence(AnimationSequence& owner) {
    // Adds time and no tween: what is appended later starts after the pause.
    owner.sequence().AppendInterval(_duration);
}

}  // namespace DIderazodu
