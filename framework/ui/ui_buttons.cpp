/*
 * Handles clicks, press feedback and safe-area fitting for UI elements. A click goes from the
 * signal connected in OnCreate to the virtual Button_OnClick, where the derived buttons call the
 * scene loader, the URL opener, the popup manager or the view stack. The press effect keeps one
 * tween, built at the first press, and runs it forwards or backwards as pointer events come in.
 * The safe-area code turns a pixel rectangle into anchors, and remembers the last rectangle and
 * screen size to skip repeated work.
 */
#include <stdexcept>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "framework/loader/scene_loader_helper.h"
#include "framework/popups/popup.h"
#include "framework/ui/ui_button_base.h"
#include "framework/ui/ui_widgets.h"
#include "framework/views/view_container.h"

namespace DIderazodu {

using namespace engine;

engine::Button& UIButtonBase::Button() {
    // Looked up on first use, so Button() also works before OnCreate has run; while the reference
    // is empty, each call searches again.
    if (!_button) _button = gameObject().GetComponentInChildren<engine::Button>(true);
    if (!_button)
        throw std::logic_error("'" + gameObject().name() + "' holds no UI button to bind");
    return *_button;
}

void UIButtonBase::OnCreate() {
    // The lambda makes a virtual call, so a derived button overrides Button_OnClick and needs no
    // connection of its own.
    Button().onClick.Connect(this, [this] { Button_OnClick(); });
}

void UIButtonLoadScene::Button_OnClick() { SceneLoaderHelper::Load(_sceneIndex); }

void UIButtonReloadScene::Button_OnClick() { SceneLoaderHelper::Reload(); }

void UIButtonOpenURL::Button_OnClick() {
    if (!Device::Current().urlOpener().Open(_strURL)) log::Warning("could not open '{}'", _strURL);
}

Popup* UIButtonOpenPopup::SpawnPopup() {
    if (!_popup) throw std::logic_error("'" + gameObject().name() + "' names no popup template");
    Popup* popup = PopupManager::Create(*_popup);
    // Signal listeners see the popup first, then the subclass hook, then the caller of SpawnPopup.
    eventSpawnPopup.Raise(*popup);
    HandleSpawnPopup(*popup);
    return popup;
}

namespace {
Task<> OpenView(UIButtonOpenView* button, std::string asset) {
    // The button may be destroyed while the view loads, so it is held by a reference that is
    // tested after the wait. The view passed on can be null, for instance when another push is
    // still loading, and handlers must allow for that.
    Ref<UIButtonOpenView> self = button;
    View* view = co_await ViewHelper::PushAsync(std::move(asset));
    if (!self) co_return;
    self->eventViewOpened.Raise(view);
    self->OnViewOpened(view);
}
}  // namespace

void UIButtonOpenView::Button_OnClick() { StartDetached(*this, OpenView(this, _view)); }

// ---- press effect ---------------------------------------------------------------------------

void UIGraphicScale::OnCreate() {
    if (!_tfTarget) _tfTarget = &transform();
}

Tween& UIGraphicScale::PressTween() {
    if (!_tween) {
        // The end points are copied when the tween is built, so a later change to _scaleValue has
        // no effect until OnDisable drops the tween. With the defaults, the distance 0.1 at speed
        // 1 takes 0.1 seconds; the floor of 1e-4 prevents a division by zero speed.
        const float from = _scaleValue.x, to = _scaleValue.y;
        Transform* t = _tfTarget.Get();
        _tween = Tweens::To([from] { return from; }, [t](float s) { t->SetLocalScale(Vec3{s}); },
                            to, std::abs(from - to) / std::max(1e-4f, _scaleSpeed));
        // Auto-kill is off because the same tween is replayed for later presses and releases.
        _tween.SetTarget(*t).SetUnscaled().SetAutoKill(false);
        _tween.Rewind();
    }
    return _tween;
}

// Forwards runs from _scaleValue.x to _scaleValue.y, so with the defaults 1 and 0.9 this call
// shrinks the target.
void UIGraphicScale::ScaleUp() { PressTween().PlayForward(); }
void UIGraphicScale::ScaleDown() { PressTween().PlayBackwards(); }

void UIGraphicScale::OnPointerDown(PointerEventData&) {
    _isDown = true;
    ScaleUp();
}
void UIGraphicScale::OnPointerUp(PointerEventData&) {
    _isDown = false;
    ScaleDown();
}
void UIGraphicScale::OnPointerExit(PointerEventData&) {
    // _isDown stays set, so sliding back onto the element with the finger still down presses it
    // again.
    if (_isDown) ScaleDown();
}
void UIGraphicScale::OnPointerEnter(PointerEventData&) {
    if (_isDown) ScaleUp();
}

void UIGraphicScale::OnDisable() {
    if (_tween) {
        // Rewinding before the kill puts the target back at its normal scale; otherwise an element
        // disabled in mid-press would keep a shrunken size.
        _tween.Rewind();
        _tween.Kill();
    }
    _tween = {};
}

void UIGraphicScale::OnDestroy() { _tween.Kill(); }

// ---- safe area ------------------------------------------------------------------------------

void UISafeArea::Refresh() {
    UiSystem& ui = UiSystem::Current();
    const IVec2 screen = ui.pixelSize();
    const Rect unitsArea = ui.safeArea();
    const float scale = ui.pixelScale();
    const Rect area{unitsArea.min * scale, unitsArea.max * scale};
    if (area.min == _lastSafeArea.min && area.max == _lastSafeArea.max && screen == _lastScreenSize)
        return;
    _lastScreenSize = screen;
    ApplySafeArea(area, screen);
}

void UISafeArea::ApplySafeArea(Rect r, IVec2 screen) {
    _lastSafeArea = r;
    float x = r.min.x, y = r.min.y, w = r.width(), h = r.height();
    // An axis that doesn't conform spans the whole screen, which gives anchors 0 and 1 on it.
    if (!_conformX) {
        x = 0;
        w = static_cast<float>(screen.x);
    }
    if (!_conformY) {
        y = 0;
        h = static_cast<float>(screen.y);
    }
    if (screen.x <= 0 || screen.y <= 0) return;
    // On a 1000 by 2000 screen, an area from (0, 100) to (1000, 1900) gives the anchors (0, 0.05)
    // and (1, 0.95).
    const Vec2 min{x / screen.x, y / screen.y};
    const Vec2 max{(x + w) / screen.x, (y + h) / screen.y};
    for (float v : {min.x, min.y, max.x, max.y})
        if (!(v >= 0)) return;  // negative or not a number: keep the last good anchors
    if (!_rectTransform) _rectTransform = &RectTransform::Of(gameObject());
    _rectTransform->SetAnchors(min, max);
}

}  // namespace DIderazodu
