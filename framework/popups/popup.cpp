/*
 * Plays a popup's opening and closing on a single tween sequence and keeps the open popups in a
 * stack. Enabling a popup pushes it, builds the sequence from its animations if none is active and
 * runs it forward. Closing plays it backwards; back at the start the object is deactivated or
 * destroyed, and its disabling takes it off the stack. PopupManager keeps the stack, the parent
 * for new popups and the two signals in one process-wide state.
 */
#include "framework/popups/popup.h"
#include "framework/ui/backdrop.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace DIderazodu {

using namespace engine;

namespace {

struct PopupState {
    // The last entry is the popup in front. Entries are references, so one whose popup is gone
    // reads as empty and is purged at the next push or pop.
    std::vector<Ref<Popup>> mainStack;
    Ref<Transform> root;
    Signal<Popup&> opened, closed;
};

PopupState& State() {
    static PopupState s;
    return s;
}

template <class T, class Set>
Tween Between(Object& target, T from, T to, float duration, Ease ease, Set set) {
    Tween t = Tweens::FromTo(from, to, std::move(set), duration);
    t.SetEase(ease).SetTarget(target);
    return t;
}

}  // namespace

// ---- animations -----------------------------------------------------------------------------

void PopupAnimation::Apply(Popup& popup, Sequence& sequence) {
    // The range is a share of the open duration: with 0.4 seconds and a range of (0.25, 0.75) the
    // tween starts at 0.1 and lasts 0.2. The floor of 0.01 keeps an empty or reversed range from
    // giving a zero or negative length.
    const float start = popup._openDuration * _durationRange.x;
    const float duration =
        std::max(popup._openDuration * (_durationRange.y - _durationRange.x), 0.01f);
    Tween t = GetTween(popup, duration);
    if (!t) return;
    if (start > 0)
        sequence.Insert(start, t);
    else
        sequence.Join(t);
}

// Besides giving the fade, this ties the backdrop's life to the popup's. It connects handlers on
// each call, so it relies on BuildSequence running the animations once per sequence.
Tween PopupAnimationBackground::GetTween(Popup& popup, float duration) {
    GameObject& object = popup.gameObject();
    popup.onCloseEnd.Connect(&popup, [this, &popup] {
        if (!_objBG) return;
        if (popup._deactiveOnClosed)
            _objBG->SetActive(false);
        else
            Destroy(*_objBG);
    });
    // Serves reopening: on the first open onOpenStart has been raised before this is connected,
    // and the backdrop is newly spawned.
    popup.onOpenStart.Connect(&popup, [this, &popup] {
        if (_objBG && popup._deactiveOnClosed) _objBG->SetActive(true);
    });
    std::function<void(Button&)> onTap;
    if (_closeOnClick) {
        Ref<Popup> owner = &popup;
        onTap = [owner](Button&) {
            if (owner) owner->Close();  // the lock and a playing timeline still hold
        };
    }
    Backdrop backdrop = SpawnBackdrop(object, _color, duration, std::move(onTap));
    _objBG = backdrop.object;
    return backdrop.fadeIn;
}

Tween PopupAnimationFade::GetTween(Popup& popup, float duration) {
    CanvasGroup* group = popup.canvasGroup();
    // Without a canvas group there is nothing to fade; Apply skips the empty tween.
    if (!group) return {};
    return Between<float>(*group, 0.0f, 1.0f, duration, Ease::OutQuad,
                          [group](float a) { group->_alpha = a; });
}

Tween PopupAnimationScale::GetTween(Popup& popup, float duration) {
    Transform& t = _target ? *_target : popup.transform();
    return Between<Vec3>(t, Vec3{_scaleStart}, Vec3{_scaleEnd}, duration, _ease,
                         [&t](Vec3 s) { t.SetLocalScale(s); });
}

// ---- popup ----------------------------------------------------------------------------------

void Popup::OnCreate() { m_canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

// The order matters: listeners of onOpenStart find the popup already on the stack, and m_isOpening
// must be set before the sequence runs, because StepComplete reads it to tell an open from a
// close.
void Popup::OnEnable() {
    PopupManager::PushToStack(*this);
    m_isOpening = true;
    m_isEnabled = true;
    onOpenStart.Raise();
    BuildSequence();
    // The last close may have left another speed on the kept sequence.
    m_sequence.SetTimeScale(1);
    m_restarting = true;  // a restart passes the start: that is no finished close
    m_sequence.Restart();
    m_restarting = false;
}

// The close ends here and not in StepComplete, so a popup whose object is switched off from
// elsewhere also leaves the stack and raises onCloseEnd.
void Popup::OnDisable() {
    PopupManager::PopFromStack(*this);
    onCloseEnd.Raise();
}

// With auto-kill off the sequence isn't ended by completing, so it is ended with its owner.
void Popup::OnDestroy() { m_sequence.Kill(); }

void Popup::BuildSequence() {
    if (m_sequence.isActive()) return;
    m_sequence = Tweens::NewSequence();
    if (_animations.empty()) {
        // With no animations an interval still gives the sequence a length, so its complete and
        // rewind callbacks drive the open and close as usual.
        m_sequence.AppendInterval(std::max(_openDuration, 0.05f));
    } else {
        for (auto& a : _animations) a->Apply(*this, m_sequence);
    }
    Ref<Popup> self = this;
    auto done = [self] {
        if (self) self->StepComplete();
    };
    // Completing marks the end of an open, rewinding the end of a close; both arrive at
    // StepComplete.
    m_sequence.OnComplete(done).OnRewind(done);
    m_sequence.SetUpdate(UpdateType::Normal).SetUnscaled().SetAutoKill(false);
}

void Popup::StepComplete() {
    if (m_restarting) return;
    if (m_isOpening) {
        onOpenEnd.Raise();
        if (m_canvasGroup) m_canvasGroup->_interactable = true;
        return;
    }
    // Either way the object gets disabled, and OnDisable does the rest of the close.
    if (_deactiveOnClosed)
        gameObject().SetActive(false);
    else
        Destroy(gameObject());
}

void Popup::Close() {
    if (!_isLocked) ProcessClose();
}

void Popup::CloseForced() { ProcessClose(); }

void Popup::ProcessClose() {
    if (m_sequence.isPlaying()) return;  // an open or a close is under way
    // Cleared before playing backwards, so that the rewind is taken as a finished close.
    m_isOpening = false;
    if (m_canvasGroup) m_canvasGroup->_interactable = false;
    onCloseStart.Raise();
    // Fits the reversed timeline to the close duration: 0.3 to open and 0.15 to close gives a
    // scale of 2, so a timeline of 0.3 seconds runs back in 0.15. If either is 0, the speed set on
    // opening stays.
    if (_openDuration > 0 && _closeDuration > 0)
        m_sequence.SetTimeScale(_openDuration / _closeDuration);
    m_sequence.PlayBackwards();
}

void Popup::SetupRectTransform() { RectTransform::Of(gameObject()).Stretch(); }

void Popup::Update() {
    if (_isLocked || !m_isEnabled) return;
    if (Input::Current().backPressed()) ProcessClose();
}

void PopupRootSetter::OnCreate() { PopupManager::SetRoot(&transform()); }

// ---- manager --------------------------------------------------------------------------------

namespace PopupManager {

Transform* root() {
    PopupState& s = State();
    // Without a root that still exists, the first canvas found is taken and kept for later calls.
    if (!s.root)
        if (Canvas* c = World::Current().FindObjectOfType<Canvas>()) s.root = &c->transform();
    return s.root.Get();
}

void SetRoot(Transform* r) { State().root = r; }

Popup* Create(const Template& popupTemplate) {
    Transform* parent = root();
    if (!parent) throw std::runtime_error("no popup root: no canvas in the loaded scenes");
    GameObject& copy = Instantiate(popupTemplate, parent);
    Popup* popup = copy.GetComponent<Popup>();
    if (!popup)
        throw std::runtime_error("popup template '" + popupTemplate.name + "' holds no Popup");
    return popup;
}

std::shared_ptr<AssetLoad<GameObject>> Create(std::string assetReference) {
    Transform* parent = root();
    if (!parent) throw std::runtime_error("no popup root: no canvas in the loaded scenes");
    auto load = Assets::Current().InstantiateAsync(assetReference, parent);
    // The handler captures a raw pointer because it is stored in the load itself; a shared one
    // would make the load keep itself alive.
    load->completed.Connect([load = load.get()] {
        GameObject* copy = load->result();
        Popup* popup = copy ? copy->GetComponent<Popup>() : nullptr;
        if (!popup) return;
        // Released at its first close end, also when it would only be deactivated.
        auto released = std::make_shared<bool>(false);
        popup->onCloseEnd.Connect(popup, [popup, released] {
            if (*released) return;
            *released = true;
            Destroy(popup->gameObject());
        });
    });
    return load;
}

void PushToStack(Popup& popup) {
    PopupState& s = State();
    // Purged first, so that the entry disabled below is a popup that still exists.
    std::erase_if(s.mainStack, [](const Ref<Popup>& p) { return !p; });
    if (!s.mainStack.empty()) s.mainStack.back()->SetEnabled(false);
    s.mainStack.emplace_back(&popup);
    s.opened.Raise(popup);
}

void PopFromStack(Popup& popup) {
    PopupState& s = State();
    std::erase_if(s.mainStack, [](const Ref<Popup>& p) { return !p; });
    if (s.mainStack.empty()) return;
    // A popup that isn't in front leaves without a signal and without touching the others: with A,
    // B, C stacked, removing B leaves A, C and C stays in front. Removing C instead enables B
    // again.
    if (s.mainStack.back().Get() != &popup) {
        std::erase_if(s.mainStack, [&popup](const Ref<Popup>& p) { return p.Get() == &popup; });
        return;
    }
    s.mainStack.pop_back();
    // The popup beneath is enabled before the signal, so listeners see the stack in its new state.
    if (!s.mainStack.empty() && s.mainStack.back()) s.mainStack.back()->SetEnabled(true);
    s.closed.Raise(popup);
}

const std::vector<Ref<Popup>>& stack() { return State().mainStack; }
Signal<Popup&>& eventPopupOpened() { return State().opened; }
Signal<Popup&>& eventPopupClosed() { return State().closed; }

}  // namespace PopupManager

}  // namespace DIderazodu
