/*
 * Runs the fight from the start line to the win. StartActions connects the HUD and shows the
 * weapons; deaths then reach Recount by two paths, the kill bus and each watched character's own
 * die event. Recount works out the number left from m_npcs and, at zero, starts WinRoutine, which
 * settles the round with the master after the pose.
 */
#include "game/minigames/kraken/kraken_gameplay.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/player.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"

namespace Game {

namespace {
using KillBus = DIderazodu::StaticBus<Event_Kraken_Kill_AI>;
using BoosterBus = DIderazodu::StaticBus<Event_Booster>;
}  // namespace

Kraken_Master& Kraken_Gameplay::master() {
    return static_cast<Kraken_Master&>(MiniGameGameplay::master());
}

void Kraken_Gameplay::OnCreate() {
    MiniGameGameplayOf::OnCreate();
    KillBus::Subscribe(KillBus::Listener::Bind<&Kraken_Gameplay::KillAI>(this));
    BoosterBus::Subscribe(BoosterBus::Listener::Bind<&Kraken_Gameplay::BoostDamage>(this));
}

void Kraken_Gameplay::OnDestroy() {
    KillBus::Unsubscribe(KillBus::Listener::Bind<&Kraken_Gameplay::KillAI>(this));
    BoosterBus::Unsubscribe(BoosterBus::Listener::Bind<&Kraken_Gameplay::BoostDamage>(this));
    MiniGameGameplayOf::OnDestroy();
}

void Kraken_Gameplay::KillAI(Event_Kraken_Kill_AI*) { Recount(); }

void Kraken_Gameplay::BoostDamage(Event_Booster*) {
    if (!_player) return;
    _player->damageMulti = kBoosterDamage;
    // The product is cut to a whole number: a dmg of 5 becomes 7, not 7.5.
    _player->dmg = static_cast<int>(static_cast<float>(_player->dmg) * kBoosterDamage);
}

void Kraken_Gameplay::Start() {
    MiniGameGameplay::Start();
    if (_bgm) BGMHelper::Play(*_bgm);
}

// Call this for each NPC as it is spawned; one that isn't in m_npcs is left out of the next
// recount.
void Kraken_Gameplay::Watch(Character& npc) {
    m_npcs.emplace_back(&npc);
    npc.eventDie.Add(DIderazodu::Delegate<>::Bind<&Kraken_Gameplay::Recount>(this));
}

void Kraken_Gameplay::StartActions() {
    Kraken_GUI* gui = master().gui();
    if (gui && gui->booster() && !boosted) gui->booster()->SetActive(true);
    if (gui) gui->SetLeft(count);
    // The HUD's bar shows the player's hit points from now on.
    if (gui && gui->health() && _player) {
        _player->healthbar = gui->health();
        // The bar is first given the full hit points as its range, then the current ones, so
        // damage taken before the start shows.
        gui->health()->InitHealthBar(_player->hp);
        gui->health()->UpdateHealthBar(_player->curHp);
    }
    DIderazodu::StaticBus<Event_Kraken_Start>::Post(static_cast<Event_Kraken_Start*>(nullptr));
    for (const engine::Ref<LightOff_WeaponSpawn>& spawn : _weapons)
        if (spawn) spawn->gameObject().SetActive(true);
}

void Kraken_Gameplay::Recount() {
    const int before = count;
    // Counting the living afresh, rather than subtracting one, lets a single death be reported
    // twice without harm. With one NPC left, the first report takes count from 1 to 0 and starts
    // the win; the second finds before at 0 and does nothing.
    count = static_cast<int>(std::ranges::count_if(
        m_npcs, [](const engine::Ref<Character>& npc) { return npc && !npc->isDead(); }));
    if (Kraken_GUI* gui = master().gui()) gui->SetLeft(count);
    if (count == 0 && before > 0 && !m_winning && !isFinished()) {
        // Set before the routine starts, so fighting() turns false at once and no second win can
        // begin during the pose.
        m_winning = true;
        StartRoundRoutine(WinRoutine());
    }
}

engine::Task<> Kraken_Gameplay::WinRoutine() {
    BGMHelper::Stop();
    if (_win) DIderazodu::AudioManager::Play(*_win);
    if (Player* player = master().player()) player->PlayerWin();
    co_await engine::Seconds(kWinPose);
    Kraken_Master& m = master();
    // The player can still die during the pose; if the round is already settled as lost, the win
    // stops here, before the level and the screen.
    if (!m.Settle(RoundOutcome::Win)) co_return;
    if (!DataMainGame::isChallenge()) m.RaiseLevel();
    if (DataMainGame::isChallenge()) DataMainGame::SetLevelIndex(DataMainGame::levelIndex() + 1);
    // Started on the master, which owns the result screen's routine.
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultView());
    DIderazodu::StaticBus<Event_Kraken_Win>::Post(static_cast<Event_Kraken_Win*>(nullptr));
}

void Kraken_Gameplay::RoundEnded(RoundOutcome outcome) {
    if (outcome == RoundOutcome::Lose && _lose) BGMHelper::Play(*_lose);
}

}  // namespace Game
