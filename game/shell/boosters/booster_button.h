// BoosterButton: an in-game booster. A click opens its popup, which pauses the game and offers the
// booster for a rewarded ad; once the reward is earned the booster switches on and the button's
// fill empties over the booster's time, after which it switches off. While any booster is on,
// the buttons of the others hide.
#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_button_base.h"
#include "game/shell/ads/ads_placement.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/events/shell_events.h"

namespace Game {

class BoosterPopUp;

class BoosterButton final : public DIderazodu::UIButtonBase {
public:
    engine::Ref<BoosterConfig> _config;
    AdsPlacement _adsPlacement = AdsPlacement::Unset;
    const engine::Template* _popUp = nullptr;
    engine::Ref<engine::Transform> _popupContainer;  // none: three levels above the button
    engine::Ref<engine::GameObject> _objAds;         // the badge that says an ad pays for it
    engine::Ref<engine::UiImage> _imgFill;           // the countdown, hidden when idle

    // Raised once the booster's reward is earned; the screen binds its countdown to it.
    engine::Signal<> eventRewarded;

    void StartCountdown();
    void ResetGUI();
    // Asks for the button's rewarded ad; the booster switches on only when it is earned.
    void Rewarded();

    const engine::Tween& countdown() const { return _tween; }
    BoosterPopUp* openPopUp() const;

    void OnCreate() override;
    void Start() override { ResetGUI(); }
    void OnDestroy() override;
    void Button_OnClick() override;

private:
    void OnBooster(Event_Booster* e);
    void OnRewardEarned();

    engine::Tween _tween;
    engine::Ref<BoosterPopUp> m_popUp;
};

}  // namespace Game
