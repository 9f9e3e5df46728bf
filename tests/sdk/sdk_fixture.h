// A headless engine on a virtual clock with a device over a fresh data folder, for the SDK's
// tests; and an ads manager whose readiness and closing a test decides.
#pragma once

#include <functional>
#include <memory>

#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/temp_folder.h"
#include "sdk/ads/i_ads_manager.h"
#include "sdk/app_utils.h"
#include "sdk/tavrin_sdk.h"
#include "support/engine_fixture.h"

namespace Tavrin::testing {

class SdkTest : public engine::testing::EngineTest {
protected:
    SdkTest() {
        engine::DataFolder folder((data / "data").string());
        (void)folder.Prepare();
        device = &engine.AddModule(std::make_unique<engine::Device>(engine, std::move(folder),
                                                                    engine::DesktopDevicePorts()));
    }
    ~SdkTest() override { TavrinSdk::SetServices({}); }

    // Unix seconds since the first open, as the pacing reads them.
    void SetElapsedSinceFirstOpen(int64_t seconds) {
        TavrinSdk::timeFirstOpen = kFirstOpen;
        AppUtils::SetNow((kFirstOpen + seconds) * 1000);
    }

    static constexpr int64_t kFirstOpen = 1'700'000'000;
    engine::testing::TempFolder data;
    engine::Device* device = nullptr;
};

// Always ready unless told otherwise; a show stays up until Close().
class FakeAds final : public IAdsManager {
public:
    bool ready = true;
    int shown = 0;
    std::function<void()> pendingClose;
    std::function<void(bool)> pendingReward;

    void ShowInterstitial(std::function<void()> onClosed) override {
        ++shown;
        pendingClose = std::move(onClosed);
    }
    bool IsInterstitialReady() override { return ready; }
    void ShowRewarded(std::function<void(bool)> onRewarded) override {
        ++shown;
        pendingReward = std::move(onRewarded);
    }
    bool IsRewardedReady() override { return ready; }
    void ShowAppOpen(std::function<void()> onClosed) override {
        if (!ready) return;
        ++shown;
        pendingClose = std::move(onClosed);
    }
    void ShowBanner() override { ++banners; }
    void HideBanner() override {}
    void ReloadBanner() override {}
    void ShowMREC(AdsViewPosition) override {}
    void HideMREC() override {}
    void Close(bool earned = true) {
        if (auto c = std::exchange(pendingClose, nullptr)) c();
        if (auto r = std::exchange(pendingReward, nullptr)) r(earned);
    }
    int banners = 0;
};

}  // namespace Tavrin::testing
