/*
 * Drives a run from the home screen by looking at the active scene's name on each step. A change
 * of name resets the hands and, for a mini-game, makes that game's own bot; after that the step
 * goes to the home, lobby or round handler. The final win is noted in the lobby but becomes the
 * verdict only when the home scene comes up. Once there is a verdict, or the run was left, nothing
 * more is pressed.
 */
#include "tests/play/season_bot.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/home/main_manager.h"
#include "game/shell/home/role_selection.h"
#include "game/shell/home/season_selection.h"
#include "game/shell/lobby/lobby.h"
#include "game/shell/results/result_win.h"

namespace play {

namespace {

constexpr double kLeaveAfter = 3;  // game seconds into the game that a run is left in

// Accepts null, so callers can pass the result of a failed lookup.
bool Up(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

SeasonBot::SeasonBot(engine::Engine& engine, uint64_t seed, SeasonRun run)
    : Bot(engine), m_seed(seed), m_run(run), m_coinsAtStart(Game::DataMainGame::coin()) {}

SeasonBot::~SeasonBot() = default;

int SeasonBot::coinsGained() const { return Game::DataMainGame::coin() - m_coinsAtStart; }

void SeasonBot::Act(engine::Engine& engine) {
    const std::string& scene = engine.world().activeScene().name();
    if (scene != m_scene) OnScene(engine, scene);
    if (m_verdict != Outcome::None || m_left) return;
    if (scene == "Home") {
        AtHome();
    } else if (scene == "Lobby") {
        InLobby(engine);
    } else if (m_round) {
        InRound(engine);
    }
}

// The old round's bot lets go before it is destroyed, so that no touch of its own is carried into
// the new scene.
void SeasonBot::OnScene(engine::Engine& engine, const std::string& scene) {
    if (m_round) m_round->ReleaseHands();
    hands().ReleaseAll();
    m_round.reset();
    m_scene = scene;
    if (scene == "Home" && m_finalWin) {
        m_verdict = Outcome::Win;
        return;
    }
    if (scene == "Home" || scene == "Lobby" || scene == "Startup") return;
    // The game is not yet in m_games here, so the first gets the seed itself, the second seed + 1,
    // and so on: each game of a run has its own repeatable seed.
    m_round = MakeBot(m_run.toWin ? "win" : "lose", scene, engine,
                      m_seed + static_cast<uint64_t>(m_games.size()));
    if (!m_round) {
        engine::log::Error("season bot: no bot plays {}", scene);
        m_verdict = Outcome::Lose;
        return;
    }
    m_games.push_back(scene);
    m_roundStart = engine::Time::timeAsDouble();
}

// Tests the screens from the last to the first, role panel, season card, play button, because an
// earlier one may still be active behind a later one.
void SeasonBot::AtHome() {
    engine::World& world = engine::World::Current();
    // The role panel, once the season's card has opened it: the contestant.
    const auto* panel = world.FindObjectOfType<Game::Lobby_SetGameMode>();
    const bool panelUp = panel && Up(&panel->gameObject()) && panel->_playerMode &&
                         Up(&panel->_playerMode->gameObject());
    if (m_role.Ready(panelUp, engine::Time::unscaledTime())) {
        hands().TapObject(panel->_playerMode->gameObject());
        return;
    }
    // The panel is up but the reaction is not due: wait, and leave the cards behind it alone.
    if (panelUp) return;
    // The season's card, counted in the home list's order.
    const auto cards = world.FindObjectsOfType<Game::SeasonSelectionItem>();
    // Seasons count from 1, so season 3 is cards[2]. A season past the end of the list never
    // counts as up.
    const size_t at = static_cast<size_t>(m_run.season - 1);
    const bool cardUp = at < cards.size() && Up(&cards[at]->gameObject());
    if (m_card.Ready(cardUp, engine::Time::unscaledTime())) {
        hands().TapObject(cards[at]->gameObject());
        return;
    }
    // Before the list is open: the home screen's main action opens it.
    const auto* home = world.FindObjectOfType<Game::MainManager>();
    const bool playUp = !cardUp && home && Up(home->challengeBtn.Get());
    if (m_play.Ready(playUp, engine::Time::unscaledTime())) hands().TapObject(*home->challengeBtn);
}

void SeasonBot::InLobby(engine::Engine&) {
    engine::World& world = engine::World::Current();
    const auto* lobby = world.FindObjectOfType<Game::Lobby>();
    if (!lobby) return;
    if (lobby->finalWinPlayed()) {
        m_finalWin = true;  // the piggy bank breaks and the game goes home by itself
        hands().Stick({0, 0});
        return;
    }
    const auto* door = world.FindObjectOfType<Game::Lobby_Door>();
    const auto* player = world.FindObjectOfType<Game::Player>();
    const Game::Character* character = player ? player->character() : nullptr;
    if (!door || !character || door->isStart) {
        hands().Stick({0, 0});
        return;
    }
    hands().SteerTo(character->transform().position(), door->transform().position(), 0);
}

void SeasonBot::InRound(engine::Engine& engine) {
    // m_games already holds the current game, so leaveAt = 2 leaves during the second one. With
    // leaveAt 0 this never applies.
    if (m_run.leaveAt > 0 && static_cast<int>(m_games.size()) == m_run.leaveAt &&
        engine::Time::timeAsDouble() - m_roundStart >= kLeaveAfter) {
        m_left = true;
        return;
    }
    switch (ReadOutcome(engine)) {
        case Outcome::Lose: m_verdict = Outcome::Lose; return;
        case Outcome::Win: {
            // The round's bot is no longer stepped after a win, so it must let go here or its last
            // input would stay held over the win screen.
            m_round->ReleaseHands();
            const auto* win = engine.world().FindObjectOfType<Game::ResultWin>();
            const bool next = win && win->_btnNext && Up(&win->_btnNext->gameObject()) &&
                              win->_btnNext->interactable() && !win->left();
            if (m_next.Ready(next, engine::Time::unscaledTime()))
                hands().TapObject(win->_btnNext->gameObject());
            return;
        }
        // Only an undecided round is played on by its own bot.
        case Outcome::None: m_round->Step(engine); return;
    }
}

}  // namespace play
