// MiniGameMaster: a mini-game's start-up and result screens. Before the first frame it opens the
// game's HUD view, labels the level in free play, tells the game that the HUD is ready, and offers
// the start booster; at the end of the round it shows the win or the lose screen. It also holds the
// round's one outcome: the first win or loss settles it, and every later one is refused.
//
// A game's master is MiniGameMasterOf<its level record, its Constructed event, its HUD>.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "framework/bus/static_bus.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view.h"
#include "game/minigames/pattern/mini_game_gui.h"
#include "game/minigames/pattern/round_result.h"
#include "game/shell/boosters/booster_type.h"

namespace Game {

class Player;

class MiniGameMaster : public DIderazodu::MonoCached {
public:
    static constexpr float kResultDelay = 1;  // seconds of game time before a result screen

    std::string _viewGUI;                          // the game's HUD view
    std::string _viewResultWin;                    // the shell's win screen
    std::string _viewResultLose;                   // the shell's lose (revive) screen
    engine::Ref<Player> _player;                   // the player's contestant in the scene
    BoosterType _boosterType = BoosterType::Null;  // offered before the round; Null offers none

    Player* player() const;

    MiniGameGUI* gui() const { return _gui.Get(); }
    RoundOutcome outcome() const { return m_result.outcome(); }
    bool isFinished() const { return m_result.settled(); }
    // Settles the round with this outcome: true for the first call, false for every later one,
    // whose caller then leaves the round as it is.
    bool Settle(RoundOutcome outcome) { return m_result.Settle(outcome); }

    // The game's level record: the free-play wins.
    virtual int level() const = 0;
    virtual void RaiseLevel() = 0;

    void Start() override;
    engine::Task<> ConstructStart();
    // Started by the gameplay on a win, not awaited.
    engine::Task<> SpawnResultView();
    // Started by the gameplay on a loss, not awaited. Every game's lose step is guarded by the
    // round's one outcome, so the plain and the guarded forms of older masters are one.
    engine::Task<> Lose();
    engine::Task<> SpawnResultLose() { return Lose(); }

protected:
    virtual void PostConstructed() = 0;

private:
    void CloseGUI();

    engine::Ref<MiniGameGUI> _gui;
    engine::Ref<DIderazodu::View> m_guiView;
    RoundResult m_result;
};

template <class TData, class TConstructed, class TGUI>
class MiniGameMasterOf : public MiniGameMaster {
public:
    TGUI* gui() const { return static_cast<TGUI*>(MiniGameMaster::gui()); }
    int level() const override { return TData::level(); }
    void RaiseLevel() override { TData::SetLevel(TData::level() + 1); }

protected:
    void PostConstructed() override {
        DIderazodu::StaticBus<TConstructed>::Post(static_cast<TConstructed*>(nullptr));
    }
};

}  // namespace Game
