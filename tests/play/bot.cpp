#include "tests/play/bot.h"

#include "content/ui/house_ad_card.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/shell/boosters/booster_view.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"

namespace play {

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Win: return "win";
        case Outcome::Lose: return "lose";
        case Outcome::None: break;
    }
    return "none";
}

bool Bot::DismissAdCard(engine::Engine& engine) {
    const auto cards = engine.world().FindObjectsOfType<content::HouseAdCard>();
    const content::HouseAdCard* card = cards.empty() ? nullptr : cards.front();
    const bool up = card && card->shown();
    if (!m_adCard.Ready(up, engine::Time::unscaledTime())) return up;
    // A rewarded card's button wakes once the reward is paid; an interstitial's at once.
    if (card->actionButton()->interactable()) m_hands.Tap(card->actionPoint());
    return true;
}

bool Bot::DismissOffer(engine::Engine& engine) {
    const auto offers = engine.world().FindObjectsOfType<Game::BoosterView>();
    const Game::BoosterView* offer = offers.empty() ? nullptr : offers.front();
    const bool up = offer && !offer->answered();
    const bool canDecline =
        up && offer->nothanks && offer->nothanks->gameObject().activeInHierarchy();
    if (m_offer.Ready(canDecline, engine::Time::unscaledTime()))
        m_hands.TapObject(offer->nothanks->gameObject());
    return up;
}

namespace {

// Dismisses offers and otherwise leaves the game alone.
class IdleBot final : public Bot {
public:
    using Bot::Bot;

protected:
    void Act(engine::Engine&) override {}
};

// Touches at random, in the moment and all over the screen: taps, swipes, the move stick and
// the look pad, with trips to the background and back; it carries on across scene changes.
class MonkeyBot final : public Bot {
public:
    MonkeyBot(engine::Engine& engine, uint64_t seed) : Bot(engine), m_random(seed) {}

protected:
    void Act(engine::Engine& engine) override {
        if (engine.paused()) {
            if (m_random.Chance(0.2f)) engine.SetPaused(false);
            return;
        }
        if (m_random.Chance(0.005f)) {
            hands().ReleaseAll();
            engine.SetPaused(true);
            return;
        }
        const float roll = m_random.Range(0.0f, 1.0f);
        if (roll < 0.06f) {
            hands().Tap(Anywhere());
        } else if (roll < 0.07f) {
            hands().Swipe(Anywhere(), Anywhere(), m_random.Range(0.1f, 0.5f));
        } else if (roll < 0.09f) {
            m_stick = m_random.Chance(0.3f)
                          ? engine::Vec2(0)
                          : engine::Vec2(m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f));
        } else if (roll < 0.1f) {
            hands().Look({m_random.Range(-60.0f, 60.0f), m_random.Range(-20.0f, 20.0f)});
        }
        hands().Stick(m_stick);
    }

private:
    engine::Vec2 Anywhere() {
        const engine::Vec2 screen = engine::Input::Current().screenSize();
        const float x = m_random.Range(0.0f, screen.x);
        return {x, m_random.Range(0.0f, screen.y)};
    }

    engine::Random m_random;
    engine::Vec2 m_stick{0};
};

}  // namespace

std::unique_ptr<Bot> MakeBot(const std::string& name, const std::string& scene,
                             engine::Engine& engine, uint64_t seed) {
    if (name == "monkey") return std::make_unique<MonkeyBot>(engine, seed);
    if (name == "idle") return std::make_unique<IdleBot>(engine);
    for (const RoundBots& round : AllRoundBots())
        if (round.scene == scene) return round.make(engine, seed, name == "win");
    return nullptr;
}

std::vector<std::string> PlayableScenes(engine::Engine&) {
    // The shell's scenes between the rounds come first; idle and monkey play them.
    std::vector<std::string> names = {"Home", "Lobby"};
    for (const RoundBots& round : AllRoundBots()) names.push_back(round.scene);
    return names;
}

Outcome ReadOutcome(engine::Engine& engine) {
    // A result screen counts once it is up, not while it is still opening.
    auto up = [](const engine::Component* c) {
        return c && c->isActiveAndEnabled() && c->gameObject().activeInHierarchy();
    };
    engine::World& world = engine.world();
    if (up(world.FindObjectOfType<Game::ResultWin>())) return Outcome::Win;
    if (up(world.FindObjectOfType<Game::ResultRevive>()) ||
        up(world.FindObjectOfType<Game::ResultLose>()))
        return Outcome::Lose;
    return Outcome::None;
}

}  // namespace play
