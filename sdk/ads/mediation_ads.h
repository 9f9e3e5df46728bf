// The ads manager over the ad mediation service: loads each full-screen format as soon as the
// service is up, reloads after every show, retries failed loads with a growing delay (unscaled
// time, so a paused game still reloads), passes close and reward outcomes back, and reports every
// paid impression to analytics and attribution. A format without a unit id is never set up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/frame_loop.h"
#include "engine/services/ad_mediation.h"
#include "sdk/ads/i_ads_manager.h"
#include "sdk/tavrin_config.h"

namespace Tavrin {

class MediationAds final : public engine::EngineModule, public IAdsManager {
public:
    static constexpr const char* kPlatform = "house mediation";  // "ad_platform" of impressions
    static constexpr int kMaxBackoffPower = 6;                   // delays 2, 4, ... 64 s

    MediationAds(engine::Engine& engine, engine::AdMediation& mediation,
                 const TavrinConfig& config);
    ~MediationAds() override;

    void ShowInterstitial(std::function<void()> onClosed) override;
    bool IsInterstitialReady() override;
    void ShowRewarded(std::function<void(bool)> onRewarded) override;
    bool IsRewardedReady() override;
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ReloadBanner() override {}
    void ShowMREC(AdsViewPosition position) override;
    void HideMREC() override;

    // Seconds of unscaled time before the next load of the format, while one is pending.
    std::optional<double> interstitialReloadIn() const { return m_interstitialReloadIn; }
    std::optional<double> rewardedReloadIn() const { return m_rewardedReloadIn; }
    bool isBannerLoaded() const { return _isBannerLoaded; }

    engine::Signal<> bannerLoaded;

private:
    void OnInitialized();
    void OnLoaded(engine::AdFormat format, const std::string& unit);
    void OnLoadFailed(engine::AdFormat format, const std::string& unit);
    void OnDisplayFailed(engine::AdFormat format, const std::string& unit);
    void OnHidden(engine::AdFormat format, const std::string& unit);
    void OnRevenue(const engine::AdRevenue& revenue);
    void Tick();
    bool Is(engine::AdFormat format, const std::string& unit, engine::AdFormat want,
            const std::string& wantUnit) const {
        return format == want && unit == wantUnit && !wantUnit.empty();
    }
    static double Backoff(int attempt);

    engine::Engine& m_engine;
    engine::AdMediation& m_mediation;
    TavrinConfig m_config;
    template <class... A, class F>
    void Listen(engine::Signal<A...>& signal, F handler) {
        auto id = signal.Connect(std::move(handler));
        m_disconnect.push_back([&signal, id] { signal.Disconnect(id); });
    }
    std::vector<std::function<void()>> m_disconnect;
    int m_system = 0;

    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isRewarded = false;
    bool _isBannerLoaded = false;
    std::optional<double> m_interstitialReloadIn, m_rewardedReloadIn;  // unscaled seconds
    std::function<void()> _eventInterstitialClosed;
    std::function<void(bool)> _eventRewarded;
    std::function<void()> _eventAppOpenClosed;
};

}  // namespace Tavrin
