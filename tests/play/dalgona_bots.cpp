#include "tests/play/dalgona_bots.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/minigames/dalgona/dalgona_candy.h"
#include "game/minigames/dalgona/dalgona_gameplay.h"

namespace play {

namespace {

// Waits on the starting pad (a pad picked is as good as another), and once the candy is on the
// table and the screen has cleared, taps: the winner the nearest unbroken segment each time, at a
// tap's pace; the loser the candy's middle, off the outline.
class DalgonaBot final : public Bot {
public:
    DalgonaBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        auto rounds = engine::World::Current().FindObjectsOfType<Game::Dalgona_Gameplay>();
        if (rounds.empty()) return;
        const Game::Dalgona_Gameplay& round = *rounds.front();
        const Game::Dalgona_Candy* candy = round.curCandy();
        // The candy is there to see once the fade has cleared.
        if (!m_seen.Ready(
                round.candyPhase() && candy && !candy->segments.empty() && !FadeShowing(round),
                engine::Time::timeAsDouble()))
            return;
        if (!m_toWin) {
            hands().TapWorld(candy->transform().position());
            return;
        }
        for (const auto& segment : candy->segments)
            if (segment && !segment->isBreak) {
                hands().TapWorld(segment->transform().position() + engine::Vec3(0, 0.07f, 0));
                return;
            }
    }

private:
    static bool FadeShowing(const Game::Dalgona_Gameplay& round) {
        const auto* master = static_cast<const Game::Dalgona_Master*>(round._master.Get());
        const Game::Dalgona_GUI* gui = master ? master->gui() : nullptr;
        return gui && gui->_fade && gui->_fade->gameObject().activeInHierarchy();
    }

    bool m_toWin;
    Reaction m_seen;
};

}  // namespace

std::unique_ptr<Bot> MakeDalgonaBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<DalgonaBot>(engine, toWin);
}

}  // namespace play
