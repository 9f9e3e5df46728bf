/*
 * Passes ad requests to the SDK and guards rewarded ads against overlapping. A rewarded request is
 * first checked against the pending one, then against readiness, and only then marked pending and
 * shown; the SDK's answer lifts the mark. The ad break is a detached routine that shows a popup,
 * waits, and then asks for the interstitial.
 */
#include "game/shell/ads/ads_helper.h"

#include <string>

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/views/view_container.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_mini_game.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/ui/ui_notification_text.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/remote_config.h"

namespace Game::AdsHelper {

namespace {

bool s_rewardedPending = false;
// The scene the pending ad was asked for in: an ad that a scene change swept away never answers,
// and must not refuse every later one.
engine::Ref<engine::Scene> s_pendingScene;

bool RewardedPending() {
    if (!s_rewardedPending) return false;
    // The mark counts only while the scene it was set in is still active. After a scene change, or
    // with no current world, it is dropped here, so a query can also change the state.
    if (s_pendingScene && engine::World::HasCurrent() &&
        &engine::World::Current().activeScene() == s_pendingScene.Get())
        return true;
    s_rewardedPending = false;
    return false;
}

bool UpAppVersion() { return Tavrin::RemoteConfig::CONFIG().IsUpAppVersion(); }

std::string CurrentTitle() {
    if (MiniGameStatic::current) return MiniGameStatic::current->title();
    if (const MiniGameConfig* fallback = FactoryMiniGame::easyObby()) return fallback->title();
    return "";
}

engine::Task<> InterstitialBreak(AdsPlacement placement) {
    DIderazodu::View* popup =
        co_await DIderazodu::ViewHelper::PushAsync(FactoryPrefab::adsBreakPopup());
    // The popup may be closed by other means during the wait, so it is held by a reference and
    // tested. The interstitial is asked for either way.
    const engine::Ref<DIderazodu::View> shown = popup;
    co_await engine::Seconds(2);
    if (shown) shown->Close();
    ShowInterstitial(placement);
}

}  // namespace

void ShowBanner() {
    if (!UpAppVersion()) Tavrin::TavrinAdsSdk::ShowBanner();
}

void HideBanner() { Tavrin::TavrinAdsSdk::HideBanner(); }

void ShowInterstitial(AdsPlacement placement) { ShowInterstitial(AdsPlacementString(placement)); }

void ShowInterstitial(std::string_view placement) {
    Tavrin::TavrinAdsSdk::ShowInterstitial(placement, {{"minigame_title", CurrentTitle()}});
}

// The ad break tests this before it starts; ShowInterstitial itself does not.
bool IsInterstitialOKToShow() { return !UpAppVersion(); }

void ShowInterstitialBreak(AdsPlacement placement) {
    if (!IsInterstitialOKToShow()) return;
    DIderazodu::ViewContainer* container = DIderazodu::ViewContainer::Instance();
    if (!container) return;  // quitting
    engine::StartDetached(*container, InterstitialBreak(placement));
}

void ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement) {
    if (RewardedPending()) {
        if (onReward) onReward(false);
        return;
    }
    // Tested before the mark is set, so a request that finds no ad leaves nothing pending.
    if (!Tavrin::TavrinAdsSdk::IsRewardedReady()) {
        UINotificationText::Push(std::string(kNoAdsMessage));
        if (onReward) onReward(false);
        return;
    }
    // Set before the SDK call, so that an answer arriving during the call clears the mark instead
    // of being overwritten by it.
    s_rewardedPending = true;
    s_pendingScene =
        engine::World::HasCurrent() ? &engine::World::Current().activeScene() : nullptr;
    Tavrin::TavrinAdsSdk::ShowRewarded(
        [onReward = std::move(onReward)](bool earned) {
            // Cleared before onReward runs, so the callback may ask for another rewarded ad
            // without being refused.
            s_rewardedPending = false;
            if (onReward) onReward(earned);
        },
        AdsPlacementString(placement));
}

bool isRewardedPending() { return RewardedPending(); }

}  // namespace Game::AdsHelper
