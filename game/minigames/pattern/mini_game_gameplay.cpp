/*
 * Drives a round from its start countdown to its single outcome. PrepareStart counts down, opens
 * play and hands over to the game's StartActions; GameTimeCountDown runs the clock and ends in the
 * game's TimeOut. Win and LoseRound both ask the master to settle first, and only the call that
 * settles the round goes on. The round's routines belong to this component and are stopped at the
 * end, while the result screens run on the master.
 */
#include "game/minigames/pattern/mini_game_gameplay.h"

#include "engine/async/scheduler.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_events.h"
#include "game/characters/player.h"
#include "game/minigames/pattern/countdowns.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"

namespace Game {

namespace {
using BoosterBus = DIderazodu::StaticBus<Event_Booster>;
using DieBus = DIderazodu::StaticBus<Event_Player_Die>;
}  // namespace

// Finds the master on first use, so it also works before Start has run; the object must carry one
// for the reference to be valid.
MiniGameMaster& MiniGameGameplay::master() {
    if (!_master) _master = gameObject().GetComponent<MiniGameMaster>();
    return *_master;
}

void MiniGameGameplay::OnCreate() {
    BoosterBus::Subscribe(BoosterBus::Listener::Bind<&MiniGameGameplay::Boosted>(this));
    DieBus::Subscribe(DieBus::Listener::Bind<&MiniGameGameplay::Lose>(this));
}

void MiniGameGameplay::Start() {
    if (!_master) _master = gameObject().GetComponent<MiniGameMaster>();
}

// Each listener is bound to the same method and object as in OnCreate, so that it matches the one
// subscribed; one left behind would point at a destroyed component.
void MiniGameGameplay::OnDestroy() {
    BoosterBus::Unsubscribe(BoosterBus::Listener::Bind<&MiniGameGameplay::Boosted>(this));
    DieBus::Unsubscribe(DieBus::Listener::Bind<&MiniGameGameplay::Lose>(this));
}

void MiniGameGameplay::Boosted(Event_Booster*) { boosted = true; }

void MiniGameGameplay::Lose(Event_Player_Die*) { LoseRound(); }

void MiniGameGameplay::StartPrepare() { StartRoundRoutine(PrepareStart()); }

void MiniGameGameplay::StartRoundRoutine(engine::Task<> task) {
    // Owned by this component, which is how StopRoundRoutines finds it.
    engine::Scheduler::Current().StartRoutine(*this, std::move(task));
}

void MiniGameGameplay::StopRoundRoutines() { engine::Scheduler::Current().StopAllRoutines(*this); }

engine::Ref<const DIderazodu::AudioConfig> MiniGameGameplay::clockTick() const {
    return engine::Ref<const DIderazodu::AudioConfig>(FactoryAudio::sfxCountdown());
}

engine::Task<> MiniGameGameplay::PrepareStart() {
    engine::Ref<MiniGameGUI> gui = master().gui();
    co_await StartCountdown(
        [gui](std::string line) {
            if (gui && gui->announcement()) gui->announcement()->PushMesseage(line);
        },
        _prepareTime);
    // A round settled during the countdown must not open play.
    if (isFinished()) co_return;
    if (gui && gui->announcement()) gui->announcement()->PushMesseage(startLine());
    // Set before StartActions, so that isPlaying() already holds inside it.
    m_playing = true;
    StartActions();
}

engine::Task<> MiniGameGameplay::GameTimeCountDown() {
    engine::Ref<MiniGameGUI> gui = master().gui();
    if (gui && gui->booster() && showBoosterWithClock() && !boosted)
        gui->booster()->SetActive(true);
    co_await PlayClock(
        [gui](std::string line) {
            if (gui && gui->gameTime()) gui->gameTime()->PushMesseage(line);
        },
        _gameTime, clockTick());
    // Set before the game's rule runs, so that goalOpen() is already false inside TimeOut.
    m_timeUp = true;
    TimeOut();
}

bool MiniGameGameplay::Win() {
    if (!master().Settle(RoundOutcome::Win)) return false;
    m_playing = false;
    if (auto* sound = FactoryAudio::sfxWinMinigame()) DIderazodu::AudioManager::Play(*sound);
    MiniGameMaster& m = master();
    // Owned by the master, so the StopRoundRoutines call that follows leaves the result screen's
    // wait running.
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultView());
    StopRoundRoutines();
    if (!DataMainGame::isChallenge()) m.RaiseLevel();
    PlayerWin();
    // Free play has raised its record above; a season run moves its position here instead.
    if (DataMainGame::isChallenge()) DataMainGame::SetLevelIndex(DataMainGame::levelIndex() + 1);
    RoundEnded(RoundOutcome::Win);
    return true;
}

bool MiniGameGameplay::LoseRound() {
    if (!master().Settle(RoundOutcome::Lose)) return false;
    m_playing = false;
    StopRoundRoutines();
    PlayLoseMusic();
    MiniGameMaster& m = master();
    // Runs on the master too, and is started after the round's routines have been stopped.
    engine::Scheduler::Current().StartRoutine(m, m.Lose());
    RoundEnded(RoundOutcome::Lose);
    return true;
}

void MiniGameGameplay::PlayLoseMusic() {
    if (auto* sound = FactoryAudio::sfxLoseMinigame()) BGMHelper::Play(*sound);
}

void MiniGameGameplay::PlayerWin() {
    if (Player* player = master().player()) player->PlayerWin();
}

}  // namespace Game
