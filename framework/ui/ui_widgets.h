// Small UI components: a press effect that shrinks an element while a finger is on it, a fit to the
// screen's safe area, and a base that finds the text label on its object.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace DIderazodu {

class UIGraphicScale final : public engine::Component,
                             public engine::PointerDownListener,
                             public engine::PointerUpListener,
                             public engine::PointerEnterListener,
                             public engine::PointerExitListener {
public:
    engine::Ref<engine::Transform> _tfTarget;  // none: this object's own
    engine::Vec2 _scaleValue{1, 0.9f};         // normal and pressed uniform scale
    float _scaleSpeed = 1;                     // scale units a second
    bool _isDown = false;

    void ScaleUp();
    void ScaleDown();

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

private:
    engine::Tween& PressTween();
    engine::Tween _tween;
};

class UISafeArea final : public engine::Component {
public:
    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;

    void Refresh();
    // r in pixels with the origin bottom left, on a screen of `screen` pixels.
    void ApplySafeArea(engine::Rect r, engine::IVec2 screen);

    void OnEnable() override { Refresh(); }
    void Update() override {
        if (_refreshOnUpdate) Refresh();
    }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Rect _lastSafeArea{};
    engine::IVec2 _lastScreenSize{0, 0};
};

class UITextBase : public engine::Component {
public:
    engine::Text* Text() const { return _text.Get(); }
    void OnCreate() override { _text = gameObject().GetComponent<engine::Text>(); }

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace DIderazodu
