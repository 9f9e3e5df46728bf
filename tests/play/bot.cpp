#include "tests/play/bot.h"

namespace play {

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Win: return "win";
        case Outcome::Lose: return "lose";
        case Outcome::None: break;
    }
    return "none";
}

namespace {

// Dismisses offers and otherwise leaves the game alone.
class IdleBot final : public Bot {
public:
    void Act(engine::Engine&) override {}
};

// Goes to the background and back at random moments; touches join it once the game has a
// touch screen to press.
class MonkeyBot final : public Bot {
public:
    explicit MonkeyBot(uint64_t seed) : m_random(seed) {}
    void Act(engine::Engine& engine) override {
        if (engine.paused()) {
            if (m_random.Chance(0.2f)) engine.SetPaused(false);
            return;
        }
        if (m_random.Chance(0.005f)) engine.SetPaused(true);
    }

private:
    engine::Random m_random;
};

}  // namespace

std::unique_ptr<Bot> MakeBot(const std::string& name, uint64_t seed) {
    if (name == "monkey") return std::make_unique<MonkeyBot>(seed);
    return std::make_unique<IdleBot>();
}

std::vector<std::string> PlayableScenes(engine::Engine&) {
    // Rounds join this list as the game gains them.
    return {};
}

Outcome ReadOutcome(engine::Engine&) { return Outcome::None; }

}  // namespace play
