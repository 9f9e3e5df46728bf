#include "framework/views/view_transition.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/views/view.h"

namespace DIderazodu {

using namespace engine;

namespace {
// A tween between fixed end points, whatever the property holds when it starts.
template <class T>
Tween Between(Object& target, T from, T to, float duration, Ease ease, std::function<void(T)> set) {
    Tween t = Tweens::To([from] { return from; }, std::move(set), to, duration);
    t.SetEase(ease).SetTarget(target);
    return t;
}
}  // namespace

Tween ViewTransitionCanvasGroup::GetTween(ViewTransitionEntity& entity, float duration) const {
    CanvasGroup* group = entity.gameObject().GetComponent<CanvasGroup>();
    if (!group) return {};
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
        if (!t) continue;
        if (_insertTime > 0)
            view.m_sequence.Insert(_insertTime, t);
        else
            view.m_sequence.Join(t);
    }
}

void ViewExtra::Apply(View& view) {
    Tween t = GetTween(view, 1);
    if (t) view.m_sequence.Join(t);
}

Tween ViewExtraBackground::GetTween(View& view, float duration) {
    GameObject& viewObject = view.gameObject();
    World& world = viewObject.world();
    view.onCloseEnd.Connect(&view, [this] {
        if (_objBG) Destroy(*_objBG);
    });
    GameObject& bg =
        world.CreateObject(viewObject.name() + " Background", viewObject.transform().parent());
    bg.transform().SetSiblingIndex(viewObject.transform().GetSiblingIndex());
    bg.transform().SetLocalScale(Vec3{1});
    RectTransform::Of(bg).Stretch();
    UiImage& image = bg.AddComponent<UiImage>();
    _objBG = &bg;
    if (_closeOnClick) {
        Button& button = bg.AddComponent<Button>();
        button._pressOffset = Vec2{0};
        button._pressedTint = button._normalTint;
        Ref<View> owner = &view;
        Ref<Button> self = &button;
        button.onClick.Connect(&button, [owner, self] {
            if (owner) StartDetached(*owner, owner->ProcessClose(false));
            if (self) self->SetInteractable(false);  // a second tap does nothing
        });
    }
    const Color full = _color;
    image._color = Color{full.r, full.g, full.b, 0};
    return Between<float>(image, 0.0f, full.a, duration, Ease::Linear,
                          [&image](float a) { image._color.a = a; });
}

}  // namespace DIderazodu
