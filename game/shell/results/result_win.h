// ResultWin: the win screen. In a season run it leads on to the lobby (or, for a guard after the
// last guard game, pays the season prize and goes home); in free play it pays 100 coins for the
// next level, or lets the player stop a swinging pointer on the reward meter and watch an ad for
// 200, 400 or 600 coins. Each way out is taken once, however fast the taps come.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view.h"

namespace Game {

class ResultWin final : public DIderazodu::MonoCached {
public:
    static constexpr float kMeterEnd = 220;  // canvas units either side of the meter's middle

    engine::Ref<engine::GameObject> _challenge_Mode;
    engine::Ref<engine::GameObject> _minigame_Mode;
    engine::Ref<engine::Button> _btnNext, _btnHome;
    engine::Ref<engine::Button> _btnMiniAds, _btnMiniNext, _btnMiniHome;
    engine::Ref<engine::RectTransform> _point;  // the meter's pointer, moved along its x
    engine::Ref<engine::Text> _miniCoin;
    float speed = 2;   // seconds a sweep
    int multiply = 6;  // hundreds of coins the ad would pay
    engine::Ref<DIderazodu::View> _view;

    // The reward band of a pointer position: 2, 4 or 6 (the bounds belong to the inner band).
    static int MultiplyFor(float x);

    void Start() override;
    void OnDestroy() override;

    void ChallengeNextGame();
    void ResetToHomeState();
    void MinigameNextLevel();
    void BtnAds_OnClick();
    void BtnHome_OnClick();
    void AddCoin();
    void UpdateMultiply(float x);

    bool left() const { return m_left; }

private:
    engine::Task<> MoveLoop();
    engine::Tween Sweep(float to);
    void Close();

    engine::Routine m_meter;
    engine::Tween m_sweep;
    bool m_left = false;       // a way out was taken
    bool m_adShowing = false;  // a rewarded ad was asked for and has not answered
};

}  // namespace Game
