/*
 * Ties a booster's popup, its rewarded ad and its countdown together through Event_Booster posts.
 * A click builds the popup, which calls back into Rewarded; an earned ad posts the config as
 * active, shows the fill and raises eventRewarded. The countdown waits for a call to
 * StartCountdown, and its end posts the same config as inactive.
 */
#include "game/shell/boosters/booster_button.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/anim/animation_sequence.h"
#include "framework/bus/static_bus.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/boosters/booster_pop_up.h"

namespace Game {

namespace {

using Bus = DIderazodu::StaticBus<Event_Booster>;

}  // namespace

void BoosterButton::OnCreate() {
    UIButtonBase::OnCreate();
    // The subscription lasts until OnDestroy, so a button that OnBooster has hidden still hears
    // the post that shows it again.
    Bus::Subscribe(Bus::Listener::Bind<&BoosterButton::OnBooster>(this));
}

void BoosterButton::OnDestroy() {
    Bus::Unsubscribe(Bus::Listener::Bind<&BoosterButton::OnBooster>(this));
    _tween.Kill();
}

BoosterPopUp* BoosterButton::openPopUp() const { return m_popUp.Get(); }

void BoosterButton::ResetGUI() {
    if (_imgFill) _imgFill->gameObject().SetActive(false);
}

void BoosterButton::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (m_popUp || !_popUp || !_config) return;  // one popup at a time, however fast the taps
    engine::Transform* parent = _popupContainer.Get();
    if (!parent) {
        parent = &transformCached();
        // Climbs at most three parents and stops early at the root: a button two levels deep gets
        // the topmost transform.
        for (int up = 0; up < 3 && parent->parent(); ++up) parent = parent->parent();
    }
    engine::GameObject& popup = engine::Instantiate(*_popUp, parent);
    m_popUp = popup.GetComponent<BoosterPopUp>();
    if (m_popUp) m_popUp->SetUp(*this, *_config);
}

void BoosterButton::Rewarded() {
    // The ad may answer after the button is gone, so the callback tests this reference before it
    // uses the button.
    const engine::Ref<BoosterButton> self = this;
    AdsHelper::ShowRewarded(
        [self](bool earned) {
            if (earned && self) self->OnRewardEarned();
        },
        _adsPlacement);
}

void BoosterButton::OnRewardEarned() {
    Bus::Post(Event_Booster(_config.Get(), true));
    if (_imgFill) _imgFill->gameObject().SetActive(true);
    if (auto* pulse = gameObjectCached().GetComponent<DIderazodu::AnimationSequence>())
        pulse->SetEnabled(false);
    eventRewarded.Raise();
}

void BoosterButton::StartCountdown() {
    if (_objAds) _objAds->SetActive(false);
    if (!_imgFill || !_config) return;
    _imgFill->gameObject().SetActive(true);
    // A restart must end the earlier countdown first, or two tweens would drive one fill. With a
    // duration of 10, the fill stands at 0.6 after 4 seconds.
    _tween.Kill();
    engine::UiImage* fill = _imgFill.Get();
    _tween = engine::Tweens::FromTo(
                 1.0f, 0.0f, [fill](float v) { fill->_fillAmount = v; },
                 _config->duration())
                 .SetEase(engine::Ease::Linear)  // the fill is the time left
                 .SetTarget(*fill)
                 .SetOwner(*this)
                 .OnComplete([this] {
                     ResetGUI();
                     Bus::Post(Event_Booster(_config.Get(), false));
                 });
}

void BoosterButton::OnBooster(Event_Booster* e) {
    if (!e) return;
    // Configs are compared by address, so buttons sharing the active config stay visible; an
    // inactive post shows the button whichever booster ended.
    if (e->isActive)
        gameObjectCached().SetActive(e->config == _config.Get());
    else
        gameObjectCached().SetActive(true);
}

}  // namespace Game
