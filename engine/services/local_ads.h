// The game's own ads: short full-screen house cards, and a banner and MREC that are the house's
// too. They load, show and report like a mediation service. While a card is up it takes all input
// and holds the game (its time scale is 0; the card counts real time). An interstitial or app-open
// card may be closed at once; a rewarded one pays after kRewardSeconds, and closing it sooner
// forfeits the reward. Tests can make loads and displays fail.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/frame_loop.h"
#include "engine/services/ad_mediation.h"

namespace engine {

class LocalAds final : public EngineModule, public AdMediation {
public:
    static constexpr double kLoadSeconds = 0.5;    // real seconds a load takes
    static constexpr double kRewardSeconds = 3.0;  // real seconds a rewarded card must stay up
    static constexpr const char* kNetwork = "house";

    // The card on screen.
    struct Card {
        AdFormat format;
        std::string unit;
        double secondsUp = 0;   // real seconds
        bool rewarded = false;  // the reward has been paid
    };

    explicit LocalAds(Engine& engine);
    ~LocalAds() override;

    void Initialize() override;
    bool initializedYet() const override { return m_initialized; }
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void Hide(AdFormat format, const std::string& unit) override;
    void SetViewPosition(AdFormat format, const std::string& unit,
                         AdViewPosition position) override;

    const std::optional<Card>& card() const { return m_card; }
    // A card is up: the game's input goes to it alone.
    bool takesInput() const { return m_card.has_value(); }
    // The player closes the card; nothing when none is up.
    void CloseCard();
    bool IsVisible(AdFormat format, const std::string& unit) const;
    // A banner or MREC of any unit is visible.
    bool AnyVisible(AdFormat format) const;
    // Where the visible banner or MREC of the format stands: by default a banner at the bottom
    // centre and an MREC at the top centre.
    AdViewPosition ViewPosition(AdFormat format) const;
    // The player taps the visible banner or MREC; `clicked` follows. Nothing when none is up.
    void Click(AdFormat format);

    // The next `count` loads or displays of the format fail.
    void FailLoads(AdFormat format, int count) { m_failLoads[format] = count; }
    void FailDisplays(AdFormat format, int count) { m_failDisplays[format] = count; }

private:
    using Key = std::pair<AdFormat, std::string>;
    enum class UnitState { Empty, Loading, Ready, Visible };
    struct Unit {
        UnitState state = UnitState::Empty;
        double loadLeft = 0;  // real seconds
        std::optional<AdViewPosition> position;
    };
    void Update();
    bool TakeFailure(std::map<AdFormat, int>& fails, AdFormat format);

    Engine& m_engine;
    int m_system = 0;
    bool m_initialized = false, m_initializing = false;
    std::map<Key, Unit> m_units;
    std::vector<std::pair<Key, std::string>> m_pendingDisplayFailures;
    std::vector<Key> m_pendingClicks;
    std::optional<Card> m_card;
    bool m_cardAnnounced = false;
    std::map<AdFormat, int> m_failLoads, m_failDisplays;
};

}  // namespace engine
