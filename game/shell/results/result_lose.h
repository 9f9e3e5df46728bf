// The lose screens. ResultRevive offers the same mini-game again after a rewarded ad (or an
// interstitial, by remote switch), a replay, a decline that also replays, and home, which sends a
// season run back to its first game. ResultLose is the plain one: retry or home. Each way out is
// taken once, however fast the taps come.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view.h"
#include "game/shell/ads/ads_placement.h"

namespace Game {

class ResultRevive final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _challenge_Mode;
    engine::Ref<engine::GameObject> _minigame_Mode;
    engine::Ref<engine::Button> _btnRevive, _btnNothanks, _btnHome;
    engine::Ref<engine::Button> _btnMiniRevive, _btnMiniReplay, _btnMiniHome;
    engine::Ref<DIderazodu::View> _view;

    void Start() override;
    void BtnRevive_OnClick();
    void BtnNothank_Onclick();
    void BtnReplay_OnClick();
    void BtnHome_OnClick();

    bool left() const { return m_left; }

private:
    void Close();
    bool m_left = false;
    bool m_adShowing = false;
};

class ResultLose final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Button> _btnRetry, _btnHome;
    engine::Ref<engine::UiImage> _imgCharacter;
    engine::Ref<DIderazodu::View> _view;
    AdsPlacement _adsPlacementRetry = AdsPlacement::Unset;
    AdsPlacement _adsPlacementHome = AdsPlacement::Unset;

    void Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome);
    void Start() override;
    void BtnRetry_OnClick();
    void BtnHome_OnClick();

private:
    bool m_left = false;
};

}  // namespace Game
