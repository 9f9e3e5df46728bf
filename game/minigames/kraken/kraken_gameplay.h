// Kraken_Gameplay: the final fight. After the start count the weapons appear on their pick-up
// points and everyone fights; there is no clock. The round is won when the last computer
// contestant is down, after a two-second winner's pose, and lost when the player dies, also
// during that pose.
//
// Every NPC's death counts once, whatever the cause: a blow, a fall off the stage after a push
// through the fence, or anything else that kills its character.
#pragma once

#include <vector>

#include "game/characters/character.h"
#include "game/minigames/kraken/kraken_events.h"
#include "game/minigames/kraken/kraken_master.h"
#include "game/minigames/melee/melee_events.h"
#include "game/minigames/pattern/mini_game_gameplay.h"

namespace Game {

class Kraken_Player;
class LightOff_WeaponSpawn;

class Kraken_Gameplay final : public MiniGameGameplayOf<Event_Kraken_Constructed> {
public:
    static constexpr float kWinPose = 2;  // seconds from the last NPC's death to the win screen
    static constexpr float kBoosterDamage = 1.5f;  // the player's damage factor with a booster

    engine::Ref<Kraken_Player> _player;  // the player's fighter
    // The pick-up points, hidden until the fight begins.
    std::vector<engine::Ref<LightOff_WeaponSpawn>> _weapons;
    int count = 0;  // computer contestants still standing; the AI manager sets the start value
    engine::Ref<DIderazodu::AudioConfig> _win;   // the winner's fanfare
    engine::Ref<DIderazodu::AudioConfig> _lose;  // the lose music
    engine::Ref<DIderazodu::AudioConfig> _bgm;   // the fight's music

    Kraken_Master& master();
    // The fight is on: play has begun and the round is neither won nor lost.
    bool fighting() const { return isPlaying() && !m_winning && !isFinished(); }
    bool winning() const { return m_winning; }

    // Counts this NPC's death, once, however it comes.
    void Watch(Character& npc);

    // Bus handlers: an NPC died by a blow; any booster taken.
    void KillAI(Event_Kraken_Kill_AI* e);
    void BoostDamage(Event_Booster* e);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

protected:
    std::string startLine() const override { return " Survive !!!"; }
    void StartActions() override;
    void TimeOut() override {}  // no clock
    void RoundEnded(RoundOutcome outcome) override;
    // Counts the NPCs still alive; the win starts when none is left.
    void Recount();

private:
    engine::Task<> WinRoutine();
    std::vector<engine::Ref<Character>> m_npcs;
    bool m_winning = false;
};

}  // namespace Game
