/*
 * Runs the two panels shown after a loss. Each button passes through an interstitial or a rewarded
 * advert and then reloads the scene or goes home. m_left marks that the player has chosen a way
 * out, so later presses do nothing; ResultRevive also blocks its buttons with m_adShowing while a
 * rewarded advert is up.
 */
#include "game/shell/results/result_lose.h"

#include "framework/loader/scene_loader_helper.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/game_constants.h"
#include "game/shell/startup/internet_check.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {
void Replay() { DIderazodu::SceneLoaderHelper::Reload(); }
void GoHome() { DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome); }
}  // namespace

void ResultRevive::Start() {
    _view = gameObject().GetComponent<DIderazodu::View>();
    engine::StartRoutine(*this, InternetCheck::NoInternetLoop(FactoryPrefab::networkView()));
    if (_btnRevive) _btnRevive->onClick.Connect(this, [this] { BtnRevive_OnClick(); });
    if (_btnMiniRevive) _btnMiniRevive->onClick.Connect(this, [this] { BtnRevive_OnClick(); });
    if (_btnHome) _btnHome->onClick.Connect(this, [this] { BtnHome_OnClick(); });
    if (_btnMiniHome) _btnMiniHome->onClick.Connect(this, [this] { BtnHome_OnClick(); });
    if (_btnNothanks) _btnNothanks->onClick.Connect(this, [this] { BtnNothank_Onclick(); });
    if (_btnMiniReplay) _btnMiniReplay->onClick.Connect(this, [this] { BtnReplay_OnClick(); });
    // The panel carries both layouts and shows one. Each pair of full and mini buttons shares a
    // handler, so the handlers ask isChallenge themselves where the mode matters. The remote
    // switch hides only _btnRevive, and only in a challenge.
    const bool challenge = DataMainGame::isChallenge();
    if (_challenge_Mode) _challenge_Mode->SetActive(challenge);
    if (_minigame_Mode) _minigame_Mode->SetActive(!challenge);
    if (challenge && _btnRevive)
        _btnRevive->gameObject().SetActive(Tavrin::RemoteConfig::CONFIG().challengeRevive);
}

void ResultRevive::BtnRevive_OnClick() {
    if (m_left || m_adShowing) return;
    const AdsPlacement placement = DataMainGame::isChallenge()
                                       ? AdsPlacement::Button_Revive_Challenge
                                       : AdsPlacement::Button_Revive_MiniGame;
    // With rewarded adverts switched off, an interstitial takes their place and the replay follows
    // without waiting for a result.
    if (!Tavrin::RemoteConfig::CONFIG().isReward) {
        m_left = true;
        AdsHelper::ShowInterstitial(placement);
        Replay();
        BGMHelper::Stop();
        Close();
        return;
    }
    // Set before the call, so that a callback that runs at once can still clear it.
    m_adShowing = true;
    const engine::Ref<ResultRevive> self = this;
    AdsHelper::ShowRewarded(
        [self](bool rewarded) {
            // The panel may be destroyed while the advert is up, so the Ref is tested before
            // anything else is touched.
            if (!self) return;
            self->m_adShowing = false;
            // An advert without a reward leaves the panel open with m_adShowing cleared, so the
            // player can try again or pick another button.
            if (!rewarded || self->m_left) return;
            self->m_left = true;
            Replay();
            BGMHelper::Stop();
            self->Close();
        },
        placement);
}

void ResultRevive::BtnNothank_Onclick() {
    if (m_left || m_adShowing) return;
    m_left = true;
    AdsHelper::ShowInterstitial(AdsPlacement::NoThanks_Popup_Lose_Challenge);
    Replay();
    BGMHelper::Stop();
    Close();
}

void ResultRevive::BtnReplay_OnClick() {
    if (m_left || m_adShowing) return;
    m_left = true;
    BGMHelper::Stop();
    AdsHelper::ShowInterstitial(AdsPlacement::Button_Replay_Minigame);
    Replay();
}

void ResultRevive::BtnHome_OnClick() {
    if (m_left || m_adShowing) return;
    m_left = true;
    AdsHelper::ShowInterstitial(AdsPlacement::Button_Home);
    // Going home gives up the run's position, so the season starts again from its first game.
    DataMainGame::SetLevelIndex(0);
    GoHome();
}

void ResultRevive::Close() {
    if (_view) _view->Close();
}

// The placements are read only when a button is pressed, so this must be called before the player
// can choose.
void ResultLose::Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome) {
    _adsPlacementRetry = adsPlacementRetry;
    _adsPlacementHome = adsPlacementHome;
}

void ResultLose::Start() {
    _view = gameObject().GetComponent<DIderazodu::View>();
    engine::StartRoutine(*this, InternetCheck::NoInternetLoop(FactoryPrefab::networkView()));
    if (_btnRetry) _btnRetry->onClick.Connect(this, [this] { BtnRetry_OnClick(); });
    if (_btnHome) _btnHome->onClick.Connect(this, [this] { BtnHome_OnClick(); });
    if (_imgCharacter)
        if (const CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent())
            if (skin->thumbnail().size.x > 0) {
                _imgCharacter->_sprite = skin->thumbnail();
                _imgCharacter->_color.a = 1;
            }
}

void ResultLose::BtnRetry_OnClick() {
    if (m_left) return;
    m_left = true;
    AdsHelper::ShowInterstitial(_adsPlacementRetry);
    Replay();
}

void ResultLose::BtnHome_OnClick() {
    if (m_left) return;
    m_left = true;
    AdsHelper::ShowInterstitial(_adsPlacementHome);
    GoHome();
}

}  // namespace Game
