/*
 * Shows short messages as toasts drawn from a fixed round of pooled slots. Push picks the next
 * slot, fills it from the template if it is empty, and brings it to the front; Show sets the text
 * and replays the slot's animation. The animation is built on first use and ends by deactivating
 * the toast, which stays in its slot for reuse.
 */
#include "game/shell/ui/ui_notification_text.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_container.h"
#include "game/shell/config/factory_prefab.h"

namespace Game {

void UINotificationText::Push(const std::string& msg) {
    // The index wraps here, so when every slot is in use the oldest toast is taken over and
    // restarted with the new text.
    if (s_poolIndex >= s_pool.size()) s_poolIndex = 0;
    DIderazodu::ViewContainer* container = DIderazodu::ViewContainer::Instance();
    if (!container) return;  // quitting
    engine::Ref<UINotificationText>& slot = s_pool[s_poolIndex];
    // A slot is empty before its first use, and again once its toast has been destroyed.
    if (!slot) {
        const engine::Template* toast = FactoryPrefab::uiNotificationText();
        if (!toast) {
            engine::log::Warning("No toast template to show \"{}\"", msg);
            return;
        }
        slot = engine::Instantiate(*toast).GetComponent<UINotificationText>();
        if (!slot) {
            engine::log::Warning("The toast template has no UINotificationText");
            return;
        }
    }
    UINotificationText& shown = *slot;
    shown.transform().SetParent(&container->transform(), false);
    // The last sibling is drawn over the others, so the newest toast covers older ones.
    shown.transform().SetAsLastSibling();
    shown.gameObject().SetActive(true);
    shown.Show(msg);
    // Advanced only after a toast is shown; the early returns above leave the same slot next in
    // line.
    ++s_poolIndex;
}

void UINotificationText::Show(const std::string& msg) {
    if (_txtMain) _txtMain->SetText(msg);
    if (!_sequence) BuildSequence();
    _sequence.Restart();
}

void UINotificationText::BuildSequence() {
    engine::Transform& self = transformCached();
    if (self.childCount() == 0) {
        engine::log::Warning("The toast has no panel to show");
        return;
    }
    engine::Transform& panel = self.GetChild(0);
    engine::RectTransform& panelRect = engine::RectTransform::Of(panel.gameObject());
    engine::RectTransform* panelRectPtr = &panelRect;
    const float h = engine::RectTransform::Of(gameObjectCached()).size().y;
    engine::CanvasGroup* group = gameObjectCached().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObjectCached().AddComponent<engine::CanvasGroup>();

    // The start pose is set before the tweens are built, as the scale and the move run from the
    // current values. _anchorY holds start and end as fractions of the toast's height: with h =
    // 200 and (0.1, 0.3), the panel moves from 20 to 60.
    panelRect._anchoredPosition.y = h * _anchorY.x;
    panel.SetLocalScale(engine::Vec3(0));
    auto fade = [group](float from, float to, float seconds) {
        return engine::Tweens::FromTo(
            from, to, [group](float a) { group->_alpha = a; }, seconds);
    };
    _sequence = engine::Tweens::NewSequence();
    // Scale, fade-in and move start together; the hold, the fade-out and the switch-off follow in
    // turn.
    _sequence.Append(engine::Tweens::Scale(panel, 1, _scaleDuration).SetEase(_scaleEase))
        .Join(fade(0, 1, _fadeInDuration))
        .Join(engine::Tweens::To([panelRectPtr] { return panelRectPtr->_anchoredPosition.y; },
                                 [panelRectPtr](float y) { panelRectPtr->_anchoredPosition.y = y; },
                                 h * _anchorY.y, _moveDuration)
                  .SetEase(_moveEase))
        .AppendInterval(_fadeOutDelay)
        .Append(fade(1, 0, _fadeOutDuration))
        .AppendCallback([this] { gameObjectCached().SetActive(false); });
    // Kept after it ends so Restart can replay it, and run on unscaled time so that a toast still
    // plays while the time scale is 0.
    _sequence.SetAutoKill(false).SetUnscaled(true).SetOwner(*this);
}

}  // namespace Game
