/*
 * Waits until the marble round has been ready for the reaction time, then swipes once from the
 * lower middle of the screen. Seeded random draws vary the throw, and nothing happens while an
 * earlier swipe is still being drawn.
 */
#include "tests/play/marble_shooting_bots.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/minigames/marble_shooting/marble_shooting_gameplay.h"

namespace play {

namespace {

// Screen units of the winner's swipe straight up, and a little play either way so that no two
// throws are quite alike.
constexpr float kWinSwipe = 430;
// Lengths therefore run from 418 to 442 units.
constexpr float kWinSpread = 12;
constexpr double kSwipeSeconds = 0.22;

class MarbleShootingBot final : public Bot {
public:
    MarbleShootingBot(engine::Engine& engine, uint64_t seed, bool toWin)
        : Bot(engine), m_random(seed), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        auto rounds = engine::World::Current().FindObjectsOfType<Game::MarbleShooting_Gameplay>();
        if (rounds.empty() || hands().swiping()) return;
        const Game::MarbleShooting_Gameplay& round = *rounds.front();
        if (!m_seen.Ready(round.ready(), engine::Time::timeAsDouble())) return;
        const engine::Vec2 screen = engine::Input::Current().screenSize();
        // Halfway across and a quarter of the height, so the start point scales with the screen
        // while the swipe's length does not.
        const engine::Vec2 from(screen.x * 0.5f, screen.y * 0.25f);
        engine::Vec2 swipe(0, kWinSwipe + m_random.Range(-kWinSpread, kWinSpread));
        // Far more sideways than up, to a random side.
        if (!m_toWin) swipe = engine::Vec2(m_random.Chance(0.5f) ? 260 : -260, 90);
        hands().Swipe(from, from + swipe, kSwipeSeconds);
    }

private:
    engine::Random m_random;
    bool m_toWin;
    Reaction m_seen;
};

}  // namespace

std::unique_ptr<Bot> MakeMarbleShootingBot(engine::Engine& engine, uint64_t seed, bool toWin) {
    return std::make_unique<MarbleShootingBot>(engine, seed, toWin);
}

}  // namespace play
