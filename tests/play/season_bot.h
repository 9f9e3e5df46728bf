// The season bot: plays a whole season the way a player does, from the home screen. It taps the
// season's card and the contestant's role, walks through the lobby's gate, plays each game with
// that game's own win bot, goes on from each win screen, and watches the piggy bank break.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/play/bot.h"

namespace play {

struct SeasonRun {
    int season = 1;     // 1 is the first season on the home screen
    int leaveAt = 0;    // when above 0, the run is left in the middle of this game of the run
    bool toWin = true;  // the rounds' win bots, or their lose bots
};

class SeasonBot final : public Bot {
public:
    SeasonBot(engine::Engine& engine, uint64_t seed, SeasonRun run);
    ~SeasonBot() override;

    // Win once the season's final win has brought the player home; Lose at a round lost; None
    // while the run goes on (and when it is left half-way).
    Outcome Verdict() const override { return m_verdict; }
    // True once the run was left as `leaveAt` asks.
    bool left() const { return m_left; }
    // The mini-game scenes played, in order.
    const std::vector<std::string>& games() const { return m_games; }
    int coinsGained() const;

protected:
    void Act(engine::Engine& engine) override;

private:
    void OnScene(engine::Engine& engine, const std::string& scene);
    void AtHome();
    void InLobby(engine::Engine& engine);
    void InRound(engine::Engine& engine);

    uint64_t m_seed;
    SeasonRun m_run;
    std::string m_scene;
    std::unique_ptr<Bot> m_round;  // the current game's own bot
    double m_roundStart = 0;       // game time the current game's scene came up
    std::vector<std::string> m_games;
    int m_coinsAtStart = 0;
    bool m_finalWin = false;
    bool m_left = false;
    Outcome m_verdict = Outcome::None;
    Reaction m_play, m_card, m_role, m_next;
};

}  // namespace play
