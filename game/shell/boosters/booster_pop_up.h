// BoosterPopUp: the popup of an in-game booster button: its name, icon and text, a button that
// asks for the rewarded ad and one that declines. The game stands still while it is open; it
// shrinks away in real time and the game goes on.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"
#include "game/shell/ads/ads_placement.h"
#include "game/shell/boosters/booster_config.h"

namespace Game {

class BoosterButton;

class BoosterPopUp final : public DIderazodu::MonoCached {
public:
    static constexpr float kCloseDuration = 0.5f;  // seconds of real time

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::Button> _nothanksButton;
    AdsPlacement _adsPlacement = AdsPlacement::Unset;  // held, not read: the button's counts

    // Pauses the game and shows the booster.
    void SetUp(BoosterButton& button, const BoosterConfig& config);
    // Once: shrinks away, then resumes the game and destroys the popup.
    void Close();

    bool closing() const { return m_closing; }

    void OnCreate() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    engine::Ref<BoosterButton> _button;
    engine::Ref<BoosterConfig> _config;
    engine::Tween _tween;
    bool m_closing = false;
};

}  // namespace Game
