/*
 * Runs the start offer from its opening to a single answer. BoosterStart pushes the view and
 * SetBooster narrows it to one booster type, while OnEnable starts the timing that pauses the game
 * and later reveals the decline button. Taking and declining both pass through Answer, so
 * whichever comes second does nothing.
 */
#include "game/shell/boosters/booster_view.h"

#include "engine/core/time.h"
#include "framework/bus/static_bus.h"
#include "framework/views/view_container.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/events/shell_events.h"

namespace Game {

void BoosterItem::Init() {
    if (!_config) return;
    if (_name) _name->SetText(_config->boosterName());
    if (_description) _description->SetText(_config->description());
    if (_icon && _config->hasSprite()) {
        _icon->_sprite = _config->sprite();
        _icon->SetNativeSize();
    }
}

void BoosterItem::ClosePopUp() {
    _tween.Kill();
    if (root) root->Close();
}

void BoosterItem::OnCreate() {
    if (_button) _button->onClick.Connect(this, [this] { OnTake(); });
}

void BoosterItem::OnTake() {
    if (!_config) return;
    // The view is sought on root's object first, then among the item's parents. If neither has
    // one, the item is taken without the once-only check.
    BoosterView* view = root ? root->gameObject().GetComponent<BoosterView>() : nullptr;
    if (!view) view = gameObjectCached().GetComponentInParent<BoosterView>();
    if (view && !view->Answer()) return;  // the offer was answered already
    // The ad's callback holds the config rather than the item, because the offer closes without
    // waiting for the ad.
    const engine::Ref<BoosterConfig> config = _config;
    // The game runs again before the ad shows: an ad card holds the time scale it finds and
    // gives it back when it closes, so one shown over the paused offer would leave it at 0.
    engine::Time::SetTimeScale(1);
    AdsHelper::ShowRewarded(
        [config](bool earned) {
            if (earned && config)
                DIderazodu::StaticBus<Event_Booster>::Post(Event_Booster(config.Get(), true));
        },
        _config->startPlacement());
    if (root) root->Close();
}

void BoosterView::OnCreate() {
    if (nothanks) nothanks->onClick.Connect(this, [this] { NoThanks(); });
}

void BoosterView::OnEnable() {
    // Enabling the view again neither doubles a running timing nor repeats one that has finished
    // or been answered.
    if (!m_answered && !m_timed && !m_timing.running())
        m_timing = engine::StartRoutine(*this, Timing(this));
}

engine::Task<> BoosterView::Timing(engine::Ref<BoosterView> self) {
    if (self->nothanks) self->nothanks->gameObject().SetActive(false);
    co_await engine::Seconds(kPauseDelay);
    engine::Time::SetTimeScale(0);
    // This wait must count real time: at time scale 0 a game-time wait would not end. At normal
    // speed the decline button appears 2.5 seconds after the start.
    co_await engine::RealSeconds(kNoThanksDelay);
    if (self->nothanks) self->nothanks->gameObject().SetActive(true);
    self->m_timed = true;
}

void BoosterView::SetBooster(BoosterType type) {
    // An item without a config is hidden too, whatever the type.
    for (const auto& item : _item)
        if (item && (!item->_config || item->_config->type() != type))
            item->gameObject().SetActive(false);
}

bool BoosterView::Answer() {
    if (m_answered) return false;
    m_answered = true;
    // Left running, the timing could set the time scale to 0 after the answer's caller had set it
    // to 1.
    m_timing.Stop();
    return true;
}

void BoosterView::NoThanks() {
    if (!Answer()) return;
    if (auto* view = gameObjectCached().GetComponent<DIderazodu::View>()) view->Close();
    engine::Time::SetTimeScale(1);
}

namespace BoosterHelper {

namespace {

engine::Task<> BoosterInStart(BoosterType type) {
    DIderazodu::View* view = co_await DIderazodu::ViewHelper::PushAsync(FactoryPrefab::booster());
    if (!view) co_return;
    if (auto* offer = view->gameObject().GetComponent<BoosterView>()) offer->SetBooster(type);
}

}  // namespace

void BoosterStart(BoosterType type) {
    if (type == BoosterType::Null) return;
    DIderazodu::ViewContainer* container = DIderazodu::ViewContainer::Instance();
    if (!container) return;  // quitting
    // The container hosts the routine, since the offer's own view does not exist until the push
    // completes.
    engine::StartDetached(*container, BoosterInStart(type));
}

}  // namespace BoosterHelper

}  // namespace Game
