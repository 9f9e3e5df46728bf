/*
 * Connects screen components to AdsHelper and to the saved switches in DataAds.
 */
#include "game/shell/ads/ads_widgets.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/data/data_ads.h"

namespace Game {

void AdsBanner::Start() {
    // Killing the old tween keeps a repeated Start from leaving two loops running. The first
    // request comes after one interval, not at once.
    _tween.Kill();
    _tween = engine::Tweens::DelayedCall(kInterval, [] { AdsHelper::ShowBanner(); })
                 .SetLoops(-1, engine::LoopType::Restart)
                 .SetOwner(*this);
}

void UIButtonAdsInterstitial::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    AdsHelper::ShowInterstitial(_placement);
}

void DebugToggle::OnCreate() {
    UIButtonBase::OnCreate();
    engine::Button& button = Button();
    engine::Graphic* image = button._targetGraphic.Get();
    if (!image) image = button.gameObject().GetComponent<engine::Graphic>();
    // The virtual isOn supplies the subclass's saved value. The colour is read only here, so a
    // later SetIsOn does not repaint the button.
    if (image) image->_color = isOn() ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
}

bool DebugToggleAdsInterSkip::isOn() const { return DataAds::interSkip().value(); }
void DebugToggleAdsInterSkip::SetIsOn(bool on) { DataAds::interSkip().SetValue(on); }
bool DebugToggleAdsRewardSkip::isOn() const { return DataAds::rewardSkip().value(); }
void DebugToggleAdsRewardSkip::SetIsOn(bool on) { DataAds::rewardSkip().SetValue(on); }

}  // namespace Game
