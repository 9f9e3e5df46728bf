// The house's ads as the player sees them. The full-screen card: a dimmed screen with a rounded
// panel that pops in, a painted toy contestant, a line of copy and a chunky button; it draws
// whatever card the local ads have up, over everything, and takes every touch while it is up. An
// interstitial or app-open card closes at once; a rewarded one fills a bar for its reward time and
// then pays, and its close button forfeits the reward before that. A visible banner is a strip at
// the bottom of the screen and a visible MREC a panel where the service puts it (at the top by
// default); neither holds the game, and a tap on either is the ad's click.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/services/ad_mediation.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class LocalAds;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace content {

class HouseAdCard final : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;  // over every view, popup and loading screen
    static constexpr float kPopSeconds = 0.25f;

    // The card's object, kept across scene loads, for the engine's local ads.
    static HouseAdCard& Spawn(engine::Engine& engine);

    bool shown() const;
    // Where a finger closes the card or takes its reward, in screen units; for bots.
    engine::Vec2 closePoint() const;
    engine::Vec2 actionPoint() const;
    // The middles of the banner's strip and of the MREC, in screen units.
    engine::Vec2 bannerPoint() const;
    engine::Vec2 mrecPoint() const;
    engine::Button* actionButton() const { return m_action; }

    void OnCreate() override;
    void Update() override;

private:
    void Build();
    void BuildBanner();
    void BuildMrec();
    void PlaceMrec(engine::AdViewPosition position);
    void Open();
    void Refresh();

    engine::GameObject* m_root = nullptr;
    engine::GameObject* m_banner = nullptr;
    engine::GameObject* m_mrec = nullptr;
    engine::RectTransform* m_panel = nullptr;
    engine::Text* m_title = nullptr;
    engine::Text* m_body = nullptr;
    engine::Text* m_actionLabel = nullptr;
    engine::Text* m_barLabel = nullptr;
    engine::GameObject* m_bar = nullptr;
    engine::RectTransform* m_barFill = nullptr;
    engine::Button* m_action = nullptr;
    engine::Button* m_close = nullptr;
    float m_openFor = 0;  // real seconds the card has been up here
    bool m_open = false;
};

}  // namespace content
