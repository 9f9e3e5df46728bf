#include "tests/play/tug_of_war_bots.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/minigames/tug_of_war/tug_of_war_gameplay.h"

namespace play {

namespace {

using Game::TugOfWar_Gameplay;

// A player watches the meter: the winner taps once the fill has sunk below the middle of the
// band and its last tap has worn off, so that each tap lifts it back into the band; the loser
// hammers away.
class TugOfWarBot final : public Bot {
public:
    static constexpr float kTapBelow = 0.47f;  // the fill under which the winner taps again

    TugOfWarBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        if (!m_round) {  // looked up once: the search walks the whole scene
            auto found = engine::World::Current().FindObjectsOfType<TugOfWar_Gameplay>();
            if (!found.empty()) m_round = found.front();
        }
        if (!m_round || !m_round->_isTugOfWar || m_round->isFinished()) return;
        const TugOfWar_Gameplay& round = *m_round;
        const bool cue = !m_toWin || (round.fill() < kTapBelow && !round.isClicking);
        if (!m_tap.Ready(cue, engine::Time::timeAsDouble())) return;
        // In the middle of the screen, over the set and clear of every button.
        const engine::Vec2 screen = engine::Input::Current().screenSize();
        if (hands().Tap({screen.x * 0.5f, screen.y * 0.55f})) m_tap = {};
    }

private:
    bool m_toWin;
    engine::Ref<TugOfWar_Gameplay> m_round;
    Reaction m_tap;
};

}  // namespace

std::unique_ptr<Bot> MakeTugOfWarBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<TugOfWarBot>(engine, toWin);
}

}  // namespace play
