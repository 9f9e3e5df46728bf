// The animated parts of a view: transition records (fade a canvas group, move, turn or scale a
// rectangle) on entities placed in the view, and extras that the whole view adds (a backdrop).
// Each gives one tween of the view's timeline, with its end points fixed when the timeline is
// built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class View;
class ViewTransitionEntity;

class ViewTransition {
public:
    virtual ~ViewTransition() = default;
    virtual std::string displayName() const = 0;
    // The tween over `duration` timeline units, or none when the entity can't be animated so.
    virtual engine::Tween GetTween(ViewTransitionEntity& entity, float duration) const = 0;

    engine::Ease _ease = engine::Ease::Linear;
    bool _keepEnd = true;     // the end is the value the view was made with
    bool _keepStart = false;  // the start is the value the view was made with
};

class ViewTransitionCanvasGroup final : public ViewTransition {
public:
    std::string displayName() const override { return "Canvas Group"; }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) const override;
    float _alphaEnd = 0;
    float _alphaStart = 0;
};

class ViewTransitionTransform : public ViewTransition {
public:
    engine::Vec3 _valueEnd{0};
    engine::Vec3 _valueStart{0};
};

// The anchored position (x, y) and the local depth (z) of the entity's rectangle.
class ViewTransitionTransformMove final : public ViewTransitionTransform {
public:
    std::string displayName() const override { return "Transform Move"; }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) const override;
};

// Local Euler angles in degrees; by default counted out in full, not the shortest way.
class ViewTransitionTransformRotate final : public ViewTransitionTransform {
public:
    std::string displayName() const override { return "Transform Rotate"; }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) const override;
    engine::RotateMode _rotateMode = engine::RotateMode::Beyond360;
};

class ViewTransitionTransformScale final : public ViewTransitionTransform {
public:
    std::string displayName() const override { return "RectTransform Scale"; }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) const override;
};

// A part of a view that moves in its transitions.
class ViewTransitionEntity final : public MonoCached {
public:
    float _duration = 1;    // timeline units
    float _insertTime = 0;  // timeline units; 0 joins the tween added before it
    std::vector<std::unique_ptr<ViewTransition>> _transitions;

    engine::RectTransform& rectTransform();
    // Adds each transition's tween to the view's timeline.
    void Apply(View& view);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

class ViewExtra {
public:
    virtual ~ViewExtra() = default;
    virtual std::string displayName() const = 0;
    virtual engine::Tween GetTween(View& view, float duration) = 0;
    // Joins GetTween(view, 1) to the view's timeline.
    void Apply(View& view);
};

// A full-screen backdrop drawn right behind the view, fading in with it; a tap on it closes the
// view when asked.
class ViewExtraBackground final : public ViewExtra {
public:
    std::string displayName() const override { return "Background"; }
    engine::Tween GetTween(View& view, float duration) override;

    bool _closeOnClick = true;
    engine::Color _color{0, 0, 0, 0.8f};
    engine::Ref<engine::GameObject> _objBG;
};

}  // namespace DIderazodu
