// The ad pieces placed on screens: AdsBanner keeps asking for the banner every 10 s of game time;
// UIButtonAdsInterstitial shows an interstitial when clicked; the debug toggles show (green on,
// red off) the saved ad switches.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/ui_button_base.h"
#include "game/shell/ads/ads_placement.h"

namespace Game {

class AdsBanner final : public engine::Component {
public:
    static constexpr float kInterval = 10;  // seconds of game time

    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    engine::Tween _tween;
};

class UIButtonAdsInterstitial final : public DIderazodu::UIButtonBase {
public:
    AdsPlacement _placement = AdsPlacement::Unset;
    void Button_OnClick() override;
};

class DebugToggle : public DIderazodu::UIButtonBase {
public:
    virtual bool isOn() const { return m_isOn; }
    virtual void SetIsOn(bool on) { m_isOn = on; }

    // Colours the button once: green when on, red when off. A click does nothing.
    void OnCreate() override;
    void Button_OnClick() override {}

private:
    bool m_isOn = false;
};

class DebugToggleAdsInterSkip final : public DebugToggle {
public:
    bool isOn() const override;
    void SetIsOn(bool on) override;
};

class DebugToggleAdsRewardSkip final : public DebugToggle {
public:
    bool isOn() const override;
    void SetIsOn(bool on) override;
};

}  // namespace Game
