/*
 * Creates a persistent object whose pause callback asks TavrinAdsSdk for an app-open ad on each
 * resume, leaving the pacing decision to ShowAppOpen.
 */
#include "sdk/ads/tavrin_app_open_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/remote_config.h"

namespace Tavrin {

void TavrinAppOpenManager::Create() {
    auto& world = engine::World::Current();
    engine::GameObject& object = world.CreateObject("TavrinAppOpen");
    world.DontDestroyOnLoad(object);
    object.AddComponent<TavrinAppOpenManager>();
}

void TavrinAppOpenManager::OnCreate() { INSTANCE = this; }

void TavrinAppOpenManager::OnPause(bool paused) {
    if (!paused) TavrinAdsSdk::ShowAppOpen();
}

void TavrinAppOpenManager::CheckShowAppOpenFirst() {
    engine::log::Debug("CheckShowAppOpenFirst");
    if (!needShowAppOpenFirst) return;
    // Cleared before the remote setting is read, so the first call uses up the chance even when
    // the setting says no.
    needShowAppOpenFirst = false;
    if (RemoteConfig::CONFIG().IsShowAppOpenFirst()) TavrinAdsSdk::ShowAppOpen();
}

}  // namespace Tavrin
