/*
 * Connects the game's ad calls to the mediation service, one configured unit per format. Once the
 * service is initialized, the units are loaded and its events drive the rest: a show stores the
 * caller's callback, and the hidden or display-failed event later takes it out and runs it. Failed
 * interstitial and rewarded loads set a growing wait that Tick counts down before loading again.
 * An empty unit name leaves a format out at start-up. Ad revenue is passed on to analytics and
 * attribution.
 */
#include "sdk/ads/mediation_ads.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/ads/tavrin_app_open_manager.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

using engine::AdFormat;

namespace {

// Runs a pending callback once, clearing it first so that it cannot run again.
template <class F, class... A>
void Take(F& f, A... a) {
    // Moved to a local first, so a callback that shows another ad can store a new callback in f
    // without losing it. The explicit null is needed because a moved-from std::function has no
    // specified content.
    auto call = std::move(f);
    f = nullptr;
    if (call) call(a...);
}

}  // namespace

MediationAds::MediationAds(engine::Engine& engine, engine::AdMediation& mediation,
                           const TavrinConfig& config)
    : m_engine(engine), m_mediation(mediation), m_config(config) {
    m_system = engine.AddSystem(engine::Phase::Update, 0, "mediation ads", [this] { Tick(); });
    // Listening starts before Initialize, so an event raised during that call is not missed. A
    // service that is already up takes the direct call below instead.
    Listen(m_mediation.initialized, [this] { OnInitialized(); });
    if (m_mediation.initializedYet())
        OnInitialized();
    else
        m_mediation.Initialize();
}

// The system and the listeners hold `this`, so all must be detached before the object goes.
MediationAds::~MediationAds() {
    m_engine.RemoveSystem(m_system);
    for (auto& disconnect : m_disconnect) disconnect();
    // Cleared only when it still points here, so another manager that has taken the place stays.
    if (TavrinAdsSdk::s_adsManager == this) TavrinAdsSdk::s_adsManager = nullptr;
}

// Listeners are connected before the first Load, so that no early result is lost.
void MediationAds::OnInitialized() {
    Listen(m_mediation.loaded, [this](AdFormat f, std::string u) { OnLoaded(f, u); });
    Listen(m_mediation.loadFailed,
           [this](AdFormat f, std::string u, std::string) { OnLoadFailed(f, u); });
    Listen(m_mediation.displayFailed,
           [this](AdFormat f, std::string u, std::string) { OnDisplayFailed(f, u); });
    Listen(m_mediation.hidden, [this](AdFormat f, std::string u) { OnHidden(f, u); });
    // Only notes the reward; the caller hears of it when the ad is hidden. OnHidden therefore
    // passes true only if this event came first.
    Listen(m_mediation.rewardReceived, [this](const std::string& u) {
        if (u == m_config.mediationRewarded) _isRewarded = true;
    });
    Listen(m_mediation.revenuePaid, [this](engine::AdRevenue r) { OnRevenue(r); });

    // Interstitial, rewarded, banner, app-open, MREC.
    if (!m_config.mediationInterstitial.empty())
        m_mediation.Load(AdFormat::Interstitial, m_config.mediationInterstitial);
    if (!m_config.mediationRewarded.empty())
        m_mediation.Load(AdFormat::Rewarded, m_config.mediationRewarded);
    if (!m_config.mediationBanner.empty()) {
        m_mediation.Load(AdFormat::Banner, m_config.mediationBanner);
        m_mediation.SetViewPosition(AdFormat::Banner, m_config.mediationBanner,
                                    engine::AdViewPosition::BottomCenter);
        // Loaded but kept hidden until ShowBanner asks for it; the MREC below is treated likewise.
        m_mediation.Hide(AdFormat::Banner, m_config.mediationBanner);
    }
    if (!m_config.mediationAppOpen.empty())
        m_mediation.Load(AdFormat::AppOpen, m_config.mediationAppOpen);
    if (!m_config.mediationMREC.empty()) {
        m_mediation.Load(AdFormat::Mrec, m_config.mediationMREC);
        m_mediation.SetViewPosition(AdFormat::Mrec, m_config.mediationMREC,
                                    engine::AdViewPosition::TopCenter);
        m_mediation.Hide(AdFormat::Mrec, m_config.mediationMREC);
    }
}

// Seconds to wait, doubling with each failure: attempt 1 gives 2, attempt 2 gives 4, until
// kMaxBackoffPower caps the exponent.
double MediationAds::Backoff(int attempt) {
    return std::pow(2.0, std::min(kMaxBackoffPower, attempt));
}

// A successful load resets that format's failure count, so its next failure starts again from the
// shortest wait.
void MediationAds::OnLoaded(AdFormat f, const std::string& u) {
    if (Is(f, u, AdFormat::Interstitial, m_config.mediationInterstitial))
        _interstitialRetryAttempt = 0;
    else if (Is(f, u, AdFormat::Rewarded, m_config.mediationRewarded))
        _rewardedRetryAttempt = 0;
    else if (Is(f, u, AdFormat::Banner, m_config.mediationBanner)) {
        // Set before the signal, so its listeners already see the banner as loaded.
        _isBannerLoaded = true;
        bannerLoaded.Raise();
    } else if (Is(f, u, AdFormat::AppOpen, m_config.mediationAppOpen)) {
        if (TavrinAppOpenManager* manager = TavrinAppOpenManager::INSTANCE.Get())
            manager->CheckShowAppOpenFirst();
    }
}

// The count goes up before the wait is worked out, so the first failure waits for attempt 1. Only
// these two formats are retried here.
void MediationAds::OnLoadFailed(AdFormat f, const std::string& u) {
    if (Is(f, u, AdFormat::Interstitial, m_config.mediationInterstitial))
        m_interstitialReloadIn = Backoff(++_interstitialRetryAttempt);
    else if (Is(f, u, AdFormat::Rewarded, m_config.mediationRewarded))
        m_rewardedReloadIn = Backoff(++_rewardedRetryAttempt);
}

void MediationAds::OnDisplayFailed(AdFormat f, const std::string& u) {
    // The facade waits for every shown ad to end: a failed display ends it, unrewarded.
    if (Is(f, u, AdFormat::Interstitial, m_config.mediationInterstitial)) {
        // Asks for the next ad at once, without the backoff, which is for failed loads only.
        m_mediation.Load(f, u);
        Take(_eventInterstitialClosed);
    } else if (Is(f, u, AdFormat::Rewarded, m_config.mediationRewarded)) {
        m_mediation.Load(f, u);
        Take(_eventRewarded, false);
    } else if (Is(f, u, AdFormat::AppOpen, m_config.mediationAppOpen)) {
        Take(_eventAppOpenClosed);
    }
}

void MediationAds::OnHidden(AdFormat f, const std::string& u) {
    if (Is(f, u, AdFormat::Interstitial, m_config.mediationInterstitial)) {
        Take(_eventInterstitialClosed);
        m_mediation.Load(f, u);
    } else if (Is(f, u, AdFormat::Rewarded, m_config.mediationRewarded)) {
        // The flag is passed by value, so a callback that starts another rewarded ad, which resets
        // _isRewarded, does not alter the answer it was given.
        Take(_eventRewarded, _isRewarded);
        m_mediation.Load(f, u);
    } else if (Is(f, u, AdFormat::AppOpen, m_config.mediationAppOpen)) {
        Take(_eventAppOpenClosed);
        m_mediation.Load(f, u);
    }
}

// Either service may be absent; each is tested on its own, so one still gets the revenue without
// the other.
void MediationAds::OnRevenue(const engine::AdRevenue& r) {
    const SdkServices& services = TavrinSdk::services();
    if (services.analytics)
        services.analytics->LogEvent("ad_impression",
                                     {{"ad_platform", kPlatform},
                                      {"ad_source", r.network},
                                      {"ad_unit_name", r.unit},
                                      {"ad_format", engine::AdFormatName(r.format)},
                                      {"value", r.revenue},
                                      {"currency", "USD"}});
    if (services.attribution) services.attribution->TrackAdRevenue(r);
}

void MediationAds::Tick() {
    // Unscaled time keeps the reload waits running while the game's time is slowed or stopped.
    const double dt = engine::Time::unscaledDeltaTime();
    // The wait is reduced inside the test, and only when one is set: 2 seconds at 0.5 a frame
    // loads on the fourth frame.
    if (m_interstitialReloadIn && (*m_interstitialReloadIn -= dt) <= 0) {
        // Cleared before Load, so a failure reported during that call can set a new wait that
        // survives.
        m_interstitialReloadIn.reset();
        m_mediation.Load(AdFormat::Interstitial, m_config.mediationInterstitial);
    }
    if (m_rewardedReloadIn && (*m_rewardedReloadIn -= dt) <= 0) {
        m_rewardedReloadIn.reset();
        m_mediation.Load(AdFormat::Rewarded, m_config.mediationRewarded);
    }
}

void MediationAds::ShowInterstitial(std::function<void()> onClosed) {
    // Stored before Show, so that an ad which ends or fails during the call still finds its
    // callback.
    _eventInterstitialClosed = std::move(onClosed);
    m_mediation.Show(AdFormat::Interstitial, m_config.mediationInterstitial);
}

bool MediationAds::IsInterstitialReady() {
    return m_mediation.IsReady(AdFormat::Interstitial, m_config.mediationInterstitial);
}

void MediationAds::ShowRewarded(std::function<void(bool)> onRewarded) {
    _eventRewarded = std::move(onRewarded);
    // Clears the reward of the previous ad; without this, closing the next one early would still
    // pay out.
    _isRewarded = false;
    m_mediation.Show(AdFormat::Rewarded, m_config.mediationRewarded);
}

bool MediationAds::IsRewardedReady() {
    return m_mediation.IsReady(AdFormat::Rewarded, m_config.mediationRewarded);
}

void MediationAds::ShowAppOpen(std::function<void()> onClosed) {
    const std::string& unit = m_config.mediationAppOpen;
    if (unit.empty()) {
        // With no unit there is no ad to wait for, so the caller goes on at once.
        if (onClosed) onClosed();
        return;
    }
    if (m_mediation.IsReady(AdFormat::AppOpen, unit)) {
        _eventAppOpenClosed = std::move(onClosed);
        m_mediation.Show(AdFormat::AppOpen, unit);
    } else {
        m_mediation.Load(AdFormat::AppOpen, unit);
    }
}

void MediationAds::ShowBanner() {
    if (!m_config.mediationBanner.empty())
        m_mediation.Show(AdFormat::Banner, m_config.mediationBanner);
}

void MediationAds::HideBanner() {
    if (!m_config.mediationBanner.empty())
        m_mediation.Hide(AdFormat::Banner, m_config.mediationBanner);
}

void MediationAds::ShowMREC(AdsViewPosition position) {
    if (m_config.mediationMREC.empty()) return;
    // The two lists of positions have the same names in the same order.
    static_assert(static_cast<int>(engine::AdViewPosition::BottomRight) ==
                  static_cast<int>(AdsViewPosition::BottomRight));
    // Set on every call, replacing the TopCenter chosen at start-up. The cast carries the number
    // across, so the two lists of positions must change together.
    m_mediation.SetViewPosition(AdFormat::Mrec, m_config.mediationMREC,
                                static_cast<engine::AdViewPosition>(position));
    m_mediation.Show(AdFormat::Mrec, m_config.mediationMREC);
}

void MediationAds::HideMREC() {
    if (!m_config.mediationMREC.empty()) m_mediation.Hide(AdFormat::Mrec, m_config.mediationMREC);
}

}  // namespace Tavrin
