#include "tests/play/red_light_green_light_bots.h"

#include "content/minigames/red_light_green_light/red_light_green_light_set.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gameplay.h"

namespace play {

namespace {

using engine::Vec3;

// Runs for the goal while the light is green. A player sees the green bar drain, so the winner
// lets go of the stick just before it runs out, and sets off again a moment after the light
// turns green; the loser runs regardless.
class RedLightGreenLightBot final : public Bot {
public:
    static constexpr float kStopAhead = 0.4f;  // seconds of green left when the winner stops
    static constexpr float kPastGoal = 4;      // metres beyond the goal line it aims for

    RedLightGreenLightBot(engine::Engine& engine, bool toWin) : Bot(engine), m_toWin(toWin) {}

protected:
    void Act(engine::Engine&) override {
        if (!m_round) {  // looked up once: the search walks the whole scene
            auto found =
                engine::World::Current().FindObjectsOfType<Game::RedLightGreenLight_Gameplay>();
            if (!found.empty()) m_round = found.front();
        }
        Game::Player* player = Game::Player::Instance();
        Game::Character* character = player ? player->character() : nullptr;
        if (!m_round || !character || character->isDead()) {
            hands().Stick({0, 0});
            return;
        }
        const Game::RedLightGreenLight_Gameplay& round = *m_round;
        const double now = engine::Time::timeAsDouble();
        const bool go = round.isPlaying() &&
                        (!m_toWin || (round.isGreenLight && round.phaseTimeLeft() > kStopAhead));
        if (!m_go.Ready(go, now)) {
            hands().Stick({0, 0});
            return;
        }
        const Vec3 at = character->transform().position();
        if (m_lane > 1e8f) m_lane = at.x;
        hands().SteerTo(at, Vec3(m_lane, 0, content::rlgl::kGoalZ + kPastGoal));
    }

private:
    bool m_toWin;
    engine::Ref<Game::RedLightGreenLight_Gameplay> m_round;
    Reaction m_go;
    float m_lane = 1e9f;
};

}  // namespace

std::unique_ptr<Bot> MakeRedLightGreenLightBot(engine::Engine& engine, uint64_t, bool toWin) {
    return std::make_unique<RedLightGreenLightBot>(engine, toWin);
}

}  // namespace play
