/*
 * Drives the win screen from two flags and one animated number. The next and home buttons test
 * m_left and m_adShowing, set m_left, stop the music, ask for an interstitial, load a scene and
 * close the view. The rewarded ad sets m_adShowing first, and m_left only when the ad has paid. In
 * free play MoveLoop runs one sweep after another, and their updates write multiply. The ad button
 * halts both before it asks for the ad, so the callback pays the figure that was showing at the
 * tap.
 */
#include "game/shell/results/result_win.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/data/data_master.h"
#include "game/shell/game_constants.h"
#include "game/shell/results/guard_run.h"
#include "game/shell/results/rating_helper.h"
#include "game/shell/startup/internet_check.h"

namespace Game {

int ResultWin::MultiplyFor(float x) {
    // Both tests are strict, so a bound falls to the inner band: 141 gives 2, 140 gives 4, 50
    // gives 6.
    if (x < -140 || x > 140) return 2;
    if (x < -50 || x > 50) return 4;
    return 6;
}

void ResultWin::Start() {
    _view = gameObject().GetComponent<DIderazodu::View>();
    engine::StartRoutine(*this, InternetCheck::NoInternetLoop(FactoryPrefab::networkView()));
    // Both home buttons share one handler, so BtnHome_OnClick has to test the mode itself.
    if (_btnHome) _btnHome->onClick.Connect(this, [this] { BtnHome_OnClick(); });
    if (_btnMiniHome) _btnMiniHome->onClick.Connect(this, [this] { BtnHome_OnClick(); });
    if (_btnNext) _btnNext->onClick.Connect(this, [this] { ChallengeNextGame(); });
    if (_btnMiniNext) _btnMiniNext->onClick.Connect(this, [this] { MinigameNextLevel(); });
    if (_btnMiniAds) _btnMiniAds->onClick.Connect(this, [this] { BtnAds_OnClick(); });
    if (DataMaster::ratingShowCount() == 0) RatingHelper::Show();
    const bool challenge = DataMainGame::isChallenge();
    if (_challenge_Mode) _challenge_Mode->SetActive(challenge);
    if (_minigame_Mode) _minigame_Mode->SetActive(!challenge);
    // The meter runs in free play only; a season run never starts a sweep.
    if (!challenge) m_meter = engine::StartRoutine(*this, MoveLoop());
}

void ResultWin::OnDestroy() { m_sweep.Kill(); }

void ResultWin::ChallengeNextGame() {
    if (m_left || m_adShowing) return;
    // Set before anything is loaded, so a second tap on this or another button returns at the
    // check above.
    m_left = true;
    BGMHelper::Stop();
    AdsHelper::ShowInterstitial(AdsPlacement::Button_Next_Challenge);
    switch (DataMainGame::role()) {
        case GameModeRole::Player:
            DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneLobby);
            break;
        case GameModeRole::Guar:
            if (GuardRun::HasNextGame())
                DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneLobby);
            else
                ResetToHomeState();
            break;
        case GameModeRole::Empty:
            // No run to go on with (a damaged save): home is the way out.
            DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
            break;
    }
    Close();
}

// Neither tests m_left nor closes the view: its callers have set the flag already and call Close
// afterwards.
void ResultWin::ResetToHomeState() {
    GuardRun::Finish();
    DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
}

void ResultWin::MinigameNextLevel() {
    if (m_left || m_adShowing) return;
    m_left = true;
    BGMHelper::Stop();
    AdsHelper::ShowInterstitial(AdsPlacement::Button_Next_Minigame);
    // The coins are added before the reload is asked for, so the payment does not depend on this
    // screen outliving it.
    DataMainGame::SetCoin(DataMainGame::coin() + 100);
    DIderazodu::SceneLoaderHelper::Reload();
    Close();
}

void ResultWin::BtnAds_OnClick() {
    if (m_left || m_adShowing) return;
    m_adShowing = true;
    BGMHelper::Stop();
    // The routine stops before its sweep is killed, so the loop cannot go on to start another
    // sweep and change multiply while the ad is up.
    m_meter.Stop();
    m_sweep.Kill();
    const engine::Ref<ResultWin> self = this;
    AdsHelper::ShowRewarded(
        [self](bool rewarded) {
            if (!self) return;
            // Cleared on a refusal too, which gives the other buttons back to the player.
            self->m_adShowing = false;
            if (!rewarded || self->m_left) return;
            self->m_left = true;
            DataMainGame::SetCoin(DataMainGame::coin() + self->multiply * 100);
            DIderazodu::SceneLoaderHelper::Reload();
            self->Close();
        },
        AdsPlacement::Button_Reward_Win_Minigame);
}

void ResultWin::BtnHome_OnClick() {
    if (m_left || m_adShowing) return;
    m_left = true;
    BGMHelper::Stop();
    AdsHelper::ShowInterstitial(AdsPlacement::Button_Home);
    // Only a guard run with no game left is finished here; any other run is left as it stands.
    if (DataMainGame::isChallenge() && DataMainGame::role() == GameModeRole::Guar &&
        !GuardRun::HasNextGame()) {
        // The guard run is over: it ends as the next button would end it, not half open.
        ResetToHomeState();
    } else {
        DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
    }
    Close();
}

// Pays half the figure on the meter's label: 300 coins at multiply 6, where the label reads 600.
void ResultWin::AddCoin() { DataMainGame::SetCoin(DataMainGame::coin() + multiply * 50); }

void ResultWin::UpdateMultiply(float x) {
    multiply = MultiplyFor(x);
    if (_miniCoin) _miniCoin->SetText(fmt::format("{}", multiply * 100));
}

engine::Tween ResultWin::Sweep(float to) {
    engine::Ref<engine::RectTransform> point = _point;
    const engine::Ref<ResultWin> self = this;
    // The sweep starts from wherever the pointer is, and lasts speed seconds whatever the
    // distance.
    return engine::Tweens::To([point] { return point ? point->_anchoredPosition.x : 0.0f; },
                              [point](float x) {
                                  if (point) point->_anchoredPosition.x = x;
                              },
                              to, speed)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(*this)
        .OnUpdate([self, point] {
            if (self && point) self->UpdateMultiply(point->_anchoredPosition.x);
        });
}

engine::Task<> ResultWin::MoveLoop() {
    // With no pointer the loop ends at once and multiply keeps its starting value.
    if (!_point) co_return;
    for (;;) {
        // Kept in a member so that OnDestroy and the ad button can kill the sweep in progress.
        m_sweep = Sweep(kMeterEnd);
        co_await m_sweep;
        m_sweep = Sweep(-kMeterEnd);
        co_await m_sweep;
    }
}

void ResultWin::Close() {
    if (_view) _view->Close();
}

}  // namespace Game
