/*
 * Simulates an ad service from the engine's update phase. Load, Show and Click change a unit's
 * state or queue an outcome, and a later Update turns that into signals, while CloseCard raises
 * its own. Units are keyed by format and name. Full-screen formats share one card slot, which
 * holds game time and input from Show until CloseCard. Load is ignored until the Update that
 * follows Initialize.
 */
#include "engine/services/local_ads.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::Mrec: return "mrec";
        case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

namespace {
bool FullScreen(AdFormat f) { return f != AdFormat::Banner && f != AdFormat::Mrec; }
}  // namespace

LocalAds::LocalAds(Engine& engine) : m_engine(engine) {
    m_system = engine.AddSystem(Phase::Update, 0, "local ads", [this] { Update(); });
}

LocalAds::~LocalAds() {
    // The registered callback captures this, so it has to be removed before the object is gone.
    m_engine.RemoveSystem(m_system);
    // Balances the HoldTime made by Show when a card is still up.
    if (m_card) Time::ReleaseTime();
}

void LocalAds::Initialize() {
    if (!m_initialized) m_initializing = true;
}

void LocalAds::Load(AdFormat format, const std::string& unit) {
    if (!m_initialized || unit.empty()) return;
    Unit& u = m_units[{format, unit}];
    // A repeated call neither restarts a running countdown nor reloads an ad that is ready or
    // visible.
    if (u.state != UnitState::Empty) return;
    u.state = UnitState::Loading;
    u.loadLeft = kLoadSeconds;
}

bool LocalAds::IsReady(AdFormat format, const std::string& unit) const {
    auto it = m_units.find({format, unit});
    return it != m_units.end() &&
           (it->second.state == UnitState::Ready || it->second.state == UnitState::Visible);
}

// Uses up one planned failure of the format: after FailLoads(format, 2) two finished loads fail
// and the third succeeds.
bool LocalAds::TakeFailure(std::map<AdFormat, int>& fails, AdFormat format) {
    auto it = fails.find(format);
    if (it == fails.end() || it->second <= 0) return false;
    --it->second;
    return true;
}

void LocalAds::Show(AdFormat format, const std::string& unit) {
    Key key{format, unit};
    if (!FullScreen(format)) {
        auto it = m_units.find(key);
        if (it != m_units.end() && it->second.state == UnitState::Ready)
            it->second.state = UnitState::Visible;
        return;
    }
    // Checked before the unit is touched, so the refused ad stays loaded.
    if (m_card) return m_pendingDisplayFailures.push_back({key, "another ad is on screen"});
    if (!IsReady(format, unit)) return m_pendingDisplayFailures.push_back({key, "no ad loaded"});
    m_units[key].state = UnitState::Empty;  // a shown ad is used up
    // Comes after the unit is emptied, so a planned failure costs the loaded ad and the unit needs
    // a new Load.
    if (TakeFailure(m_failDisplays, format))
        return m_pendingDisplayFailures.push_back({key, "the display failed"});
    m_card = Card{format, unit};
    m_cardAnnounced = false;
    Time::HoldTime();
    if (Input* input = m_engine.FindModule<Input>()) input->SetHeld(true);
}

void LocalAds::Hide(AdFormat format, const std::string& unit) {
    auto it = m_units.find({format, unit});
    // Back to Ready rather than Empty, so the next Show needs no new load.
    if (it != m_units.end() && it->second.state == UnitState::Visible)
        it->second.state = UnitState::Ready;
}

bool LocalAds::IsVisible(AdFormat format, const std::string& unit) const {
    auto it = m_units.find({format, unit});
    return it != m_units.end() && it->second.state == UnitState::Visible;
}

bool LocalAds::AnyVisible(AdFormat format) const {
    for (const auto& [key, unit] : m_units)
        if (key.first == format && unit.state == UnitState::Visible) return true;
    return false;
}

void LocalAds::SetViewPosition(AdFormat format, const std::string& unit, AdViewPosition position) {
    // May create an empty unit, so a position can be set before the first load.
    if (!unit.empty()) m_units[{format, unit}].position = position;
}

AdViewPosition LocalAds::ViewPosition(AdFormat format) const {
    for (const auto& [key, unit] : m_units)
        if (key.first == format && unit.state == UnitState::Visible && unit.position)
            return *unit.position;
    return format == AdFormat::Mrec ? AdViewPosition::TopCenter : AdViewPosition::BottomCenter;
}

void LocalAds::Click(AdFormat format) {
    for (const auto& [key, unit] : m_units)
        if (key.first == format && unit.state == UnitState::Visible) {
            m_pendingClicks.push_back(key);
            return;
        }
}

void LocalAds::CloseCard() {
    if (!m_card) return;
    // The card is taken out before the signals, so a handler of hidden can already show the next
    // ad.
    Card card = std::move(*m_card);
    m_card.reset();
    Time::ReleaseTime();
    if (Input* input = m_engine.FindModule<Input>()) input->SetHeld(false);
    if (card.format == AdFormat::Rewarded && !card.rewarded)
        log::Info("rewarded ad {} closed after {:.1f} s, before its reward", card.unit,
                  card.secondsUp);
    // A card closed before Update has announced it still reports displayed ahead of hidden.
    if (!m_cardAnnounced) displayed.Raise(card.format, card.unit);
    hidden.Raise(card.format, card.unit);
}

void LocalAds::Update() {
    // Real time, since a card holds game time and scaled time would not bring it to its reward.
    const double dt = Time::unscaledDeltaTime();
    if (m_initializing) {
        m_initializing = false;
        m_initialized = true;
        initialized.Raise();
    }
    // Finished loads, in a fixed order.
    std::vector<std::pair<Key, bool>> done;
    for (auto& [key, u] : m_units) {
        if (u.state != UnitState::Loading) continue;
        u.loadLeft -= dt;
        if (u.loadLeft > 0) continue;
        bool fail = TakeFailure(m_failLoads, key.first);
        u.state = fail ? UnitState::Empty : UnitState::Ready;
        done.emplace_back(key, !fail);
    }
    // Raised after the walk, so a handler that calls Load does not add units to the map being
    // walked.
    for (auto& [key, ok] : done) {
        if (ok)
            loaded.Raise(key.first, key.second);
        else
            loadFailed.Raise(key.first, key.second, "no fill");
    }
    // Taken out first, so a Show that fails inside a handler queues for the next Update instead of
    // growing the list being walked.
    auto failures = std::move(m_pendingDisplayFailures);
    m_pendingDisplayFailures.clear();
    for (auto& [key, why] : failures) displayFailed.Raise(key.first, key.second, why);
    auto clicks = std::move(m_pendingClicks);
    m_pendingClicks.clear();
    for (auto& key : clicks) clicked.Raise(key.first, key.second);

    if (!m_card) return;
    if (!m_cardAnnounced) {
        m_cardAnnounced = true;
        displayed.Raise(m_card->format, m_card->unit);
        revenuePaid.Raise(AdRevenue{m_card->format, m_card->unit, kNetwork, "", 0.0});
        return;  // the card counts its time from the frame after it went up
    }
    m_card->secondsUp += dt;
    // The flag makes the reward pay once per card. With frames of 1 s, the first Update announces
    // the card and the fourth reaches 3 s and pays.
    if (m_card->format == AdFormat::Rewarded && !m_card->rewarded &&
        m_card->secondsUp >= kRewardSeconds) {
        m_card->rewarded = true;
        rewardReceived.Raise(m_card->unit);
    }
}

}  // namespace engine
