// Popup: a light modal panel beside the view stack. It opens by itself whenever its object
// becomes active, playing its timeline forwards, and closes by playing it backwards, then is
// destroyed (or only deactivated). Only the top popup answers the back key, unless locked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class Popup;

class PopupAnimation {
public:
    virtual ~PopupAnimation() = default;
    virtual std::string displayName() const = 0;
    virtual engine::Tween GetTween(Popup& popup, float duration) = 0;
    // Adds the tween to the timeline at its share of the popup's open duration.
    void Apply(Popup& popup, engine::Sequence& sequence);

    engine::Vec2 _durationRange{0, 1};  // fractions of the open duration: start and end
};

class PopupAnimationBackground final : public PopupAnimation {
public:
    std::string displayName() const override { return "Background"; }
    engine::Tween GetTween(Popup& popup, float duration) override;
    bool _closeOnClick = true;
    engine::Color _color{0, 0, 0, 0.5f};
    engine::Ref<engine::GameObject> _objBG;
};

class PopupAnimationFade final : public PopupAnimation {
public:
    std::string displayName() const override { return "Fade"; }
    engine::Tween GetTween(Popup& popup, float duration) override;
};

class PopupAnimationScale final : public PopupAnimation {
public:
    std::string displayName() const override { return "Scale"; }
    engine::Tween GetTween(Popup& popup, float duration) override;
    engine::Ref<engine::Transform> _target;  // none: the popup itself
    float _scaleStart = 0.3f;
    float _scaleEnd = 1;
    engine::Ease _ease = engine::Ease::OutBack;
};

class Popup final : public MonoCached {
public:
    float _openDuration = 0.2f;   // seconds; also the time base of the animations' ranges
    float _closeDuration = 0.2f;  // seconds
    bool _isLocked = false;       // the back key and Close() leave it open
    bool _deactiveOnClosed = false;
    std::vector<std::unique_ptr<PopupAnimation>> _animations;
    engine::Signal<> onOpenStart, onOpenEnd, onCloseStart, onCloseEnd;

    bool isLocked() const { return _isLocked; }
    void SetLocked(bool locked) { _isLocked = locked; }
    engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.Get(); }
    const engine::Sequence& sequence() const { return m_sequence; }
    bool isEnabled() const { return m_isEnabled; }

    void Close();
    void CloseForced();
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    void SetupRectTransform();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ProcessClose();
    void BuildSequence();
    void StepComplete();

    bool m_isOpening = false;
    bool m_isEnabled = false;
    bool m_restarting = false;
    engine::Sequence m_sequence;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
};

// Makes its own transform the root that popups are created under.
class PopupRootSetter final : public engine::Component {
public:
    void OnCreate() override;
};

namespace PopupManager {
// Builds a popup template as the last child of the root; it opens as it becomes active.
Popup* Create(const engine::Template& popupTemplate);
// By reference, on the next frame; the copy is released at its first close end.
std::shared_ptr<engine::AssetLoad<engine::GameObject>> Create(std::string assetReference);
engine::Transform* root();
void SetRoot(engine::Transform* root);
void PushToStack(Popup& popup);
void PopFromStack(Popup& popup);
const std::vector<engine::Ref<Popup>>& stack();
engine::Signal<Popup&>& eventPopupOpened();
engine::Signal<Popup&>& eventPopupClosed();
}  // namespace PopupManager

}  // namespace DIderazodu
