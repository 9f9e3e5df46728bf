/*
 * Turns transition records and extras into tweens on a view's timeline. Each GetTween picks its
 * end points from the configured values or from what the object holds at that moment, and Apply
 * inserts or joins the result. Since closing plays the same timeline backwards, a record describes
 * the opening direction alone. The backdrop extra also hooks into the view's close signal to
 * remove its object.
 */
#include "framework/views/view_transition.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/backdrop.h"
#include "framework/views/view.h"

namespace DIderazodu {

using namespace engine;

namespace {
// A tween between fixed end points, whatever the property holds when it starts.
template <class T, class Set>
Tween Between(Object& target, T from, T to, float duration, Ease ease, Set set) {
    Tween t = Tweens::FromTo(from, to, std::move(set), duration);
    t.SetEase(ease).SetTarget(target);
    return t;
}
}  // namespace

Tween ViewTransitionCanvasGroup::GetTween(ViewTransitionEntity& entity, float duration) const {
    CanvasGroup* group = entity.gameObject().GetComponent<CanvasGroup>();
    if (!group) return {};
    // With the default flags the current alpha is the end and _alphaStart the start: a group at
    // alpha 1 fades from 0 to 1 on opening, and back to 0 on closing.
    const float end = _keepEnd ? group->_alpha : _alphaEnd;
    const float start = _keepStart ? group->_alpha : _alphaStart;
    return Between<float>(*group, start, end, duration, _ease,
                          [group](float a) { group->_alpha = a; });
}

Tween ViewTransitionTransformMove::GetTween(ViewTransitionEntity& entity, float duration) const {
    RectTransform& rt = entity.rectTransform();
    Transform& tr = entity.transform();
    const Vec3 now{rt._anchoredPosition, tr.localPosition().z};
    const Vec3 end = _keepEnd ? now : _valueEnd;
    const Vec3 start = _keepStart ? now : _valueStart;
    return Between<Vec3>(rt, start, end, duration, _ease, [&rt, &tr](Vec3 v) {
        rt._anchoredPosition = Vec2{v.x, v.y};
        // x and y go through the anchored position; the local position is then read back and only
        // its z replaced, so that the two writes don't undo each other.
        Vec3 p = tr.localPosition();
        p.z = v.z;
        tr.SetLocalPosition(p);
    });
}

Tween ViewTransitionTransformRotate::GetTween(ViewTransitionEntity& entity, float duration) const {
    Transform& tr = entity.transform();
    const Vec3 now = tr.localEulerAngles();
    const Vec3 end = _keepEnd ? now : _valueEnd;
    const Vec3 start = _keepStart ? now : _valueStart;
    if (_rotateMode == RotateMode::Shortest) {
        // Tweens a fraction from 0 to 1 and blends the two rotations by it. From 350 to 10 degrees
        // about one axis this turns 20 degrees, whereas the branch below counts down through 340.
        const Quat q0 = Euler(start), q1 = Euler(end);
        return Between<float>(tr, 0.0f, 1.0f, duration, _ease, [&tr, q0, q1](float f) {
            tr.SetLocalRotation(glm::slerp(q0, q1, f));
        });
    }
    // Counted out in full: from 0 to 720 turns twice.
    return Between<Vec3>(tr, start, end, duration, _ease,
                         [&tr](Vec3 e) { tr.SetLocalEulerAngles(e); });
}

Tween ViewTransitionTransformScale::GetTween(ViewTransitionEntity& entity, float duration) const {
    Transform& tr = entity.transform();
    const Vec3 now = tr.localScale();
    const Vec3 end = _keepEnd ? now : _valueEnd;
    const Vec3 start = _keepStart ? now : _valueStart;
    return Between<Vec3>(tr, start, end, duration, _ease, [&tr](Vec3 s) { tr.SetLocalScale(s); });
}

RectTransform& ViewTransitionEntity::rectTransform() {
    if (!_rectTransform) _rectTransform = &RectTransform::Of(gameObject());
    return *_rectTransform;
}

void ViewTransitionEntity::Apply(View& view) {
    for (const auto& transition : _transitions) {
        Tween t = transition->GetTween(*this, _duration);
        // A transition that can't animate this entity, such as a fade without a canvas group, adds
        // nothing, and the others still apply.
        if (!t) continue;
        // A positive time is an absolute place on the timeline: 0.5 with a duration of 0.5 fills
        // the second half of a one-unit timeline. Joined tweens instead depend on the order in
        // which they are added.
        if (_insertTime > 0)
            view.m_sequence.Insert(_insertTime, t);
        else
            view.m_sequence.Join(t);
    }
}

void ViewExtra::Apply(View& view) {
    // Extras span one unit, the same as an entity's default duration.
    Tween t = GetTween(view, 1);
    if (t) view.m_sequence.Join(t);
}

Tween ViewExtraBackground::GetTween(View& view, float duration) {
    // Tied to the end of a close, so the backdrop can fade out first. Hiding raises a different
    // signal and leaves the backdrop object in place.
    view.onCloseEnd.Connect(&view, [this] {
        if (_objBG) Destroy(*_objBG);
    });
    std::function<void(Button&)> onTap;
    if (_closeOnClick) {
        // The tap handler holds a reference to the view rather than a plain pointer, so a tap
        // after the view is gone starts no close.
        Ref<View> owner = &view;
        onTap = [owner](Button& button) {
            if (owner) StartDetached(*owner, owner->ProcessClose(false));
            button.SetInteractable(false);  // a second tap does nothing
        };
    }
    // The handler is moved in and stays empty when _closeOnClick is off.
    Backdrop backdrop = SpawnBackdrop(view.gameObject(), _color, duration, std::move(onTap));
    _objBG = backdrop.object;
    // Handing the fade back puts it on the view's timeline, so it runs in reverse when the view
    // closes.
    return backdrop.fadeIn;
}

}  // namespace DIderazodu
