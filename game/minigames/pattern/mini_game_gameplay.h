// MiniGameGameplay: a mini-game's round. When the HUD is ready it counts down to the start, opens
// play with the game's start line and start actions, runs the play clock, and ends the round: the
// win in the pattern's order, or the loss when the player's contestant dies. A game's gameplay
// derives from MiniGameGameplayOf<its Constructed event> and states only its own rules.
//
// A time-out closes the goal: once the clock has run out, the round can no longer be won by
// reaching it (goalOpen() turns false), whatever the game's time-out rule then does.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"
#include "framework/bus/static_bus.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace Game {

struct Event_Booster;
struct Event_Player_Die;

class MiniGameGameplay : public DIderazodu::MonoCached {
public:
    engine::Ref<MiniGameMaster> _master;  // on the same object, found when unset
    float _prepareTime = 3;               // seconds of the start countdown
    float _gameTime = 60;                 // seconds of play
    bool boosted = false;                 // a booster was taken

    MiniGameMaster& master();
    bool isPlaying() const { return m_playing; }
    bool isTimeUp() const { return m_timeUp; }
    // The goal still counts: the round is on, unsettled, and its clock has not run out.
    bool goalOpen() const { return m_playing && !m_timeUp && !isFinished(); }
    bool isFinished() const { return _master && _master->isFinished(); }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Bus handlers: any booster taken; the player's contestant died (the loss).
    void Boosted(Event_Booster* e);
    void Lose(Event_Player_Die* e);

    engine::Task<> PrepareStart();
    engine::Task<> GameTimeCountDown();

    // The round won, in the pattern's order: the win sound, the win screen's step, every routine
    // of the round stopped, the level record raised in free play, the player's win, and the run's
    // position raised in a season run. False, with nothing done, once the round has an outcome.
    bool Win();
    // The round lost: every routine stopped, the lose music, the master's lose step. False, with
    // nothing done, once the round has an outcome.
    bool LoseRound();

protected:
    // Starts the start countdown; the game's Constructed handler calls it.
    void StartPrepare();
    // What the message line says when play starts.
    virtual std::string startLine() const = 0;
    // The game's start actions, in the frame in which the countdown ends.
    virtual void StartActions() = 0;
    // The game's rule when the clock runs out (after "Finish !!!").
    virtual void TimeOut() = 0;
    // Called once the round is settled either way, after the pattern's steps.
    virtual void RoundEnded(RoundOutcome) {}
    // The play clock's tick; the shell's countdown tick unless a game has its own.
    virtual engine::Ref<const DIderazodu::AudioConfig> clockTick() const;
    // Whether the clock's first step shows the HUD's booster button (unless boosted).
    virtual bool showBoosterWithClock() const { return true; }
    // Starts a routine of the round, stopped with the others when the round ends.
    void StartRoundRoutine(engine::Task<> task);

private:
    void StopRoundRoutines();
    void PlayerWin();
    void PlayLoseMusic();

    bool m_playing = false;
    bool m_timeUp = false;
};

template <class TConstructed>
class MiniGameGameplayOf : public MiniGameGameplay {
public:
    void OnCreate() override {
        MiniGameGameplay::OnCreate();
        DIderazodu::StaticBus<TConstructed>::Subscribe(Listener());
    }
    void OnDestroy() override {
        DIderazodu::StaticBus<TConstructed>::Unsubscribe(Listener());
        MiniGameGameplay::OnDestroy();
    }

private:
    void OnConstructed(TConstructed*) { StartPrepare(); }
    auto Listener() {
        return DIderazodu::StaticBus<TConstructed>::Listener::template Bind<
            &MiniGameGameplayOf::OnConstructed>(this);
    }
};

}  // namespace Game
