// LightOff_Gameplay: the fight in the dark. When play begins the weapons appear on the floor and
// the room's light goes out for a while, comes back, and goes out again until the round ends.
// The player wins by living until the clock runs out: a moment frozen facing the end camera, the
// win pose (out of the fight) with the light back on, then the win screen. The player's death
// loses it, also during that finish. Any booster makes the player's blows half as strong again.
#pragma once

#include "engine/scene/game_object.h"
#include "game/minigames/light_off/light_off_events.h"
#include "game/minigames/light_off/light_off_master.h"
#include "game/minigames/pattern/mini_game_gameplay.h"

namespace Game {

class CameraManager;
class LightOff_Player;

class LightOff_Gameplay final : public MiniGameGameplayOf<Event_LightOff_Constructed> {
public:
    static constexpr float kFinishFreeze = 0.5f;  // seconds from "Finish !!!" to the win pose
    static constexpr float kWinPose = 2;          // seconds of the win pose before the screen
    static constexpr float kBoosterMulti = 1.5f;

    engine::Ref<LightOff_Player> _player;
    engine::Ref<engine::GameObject> _weaponBase;  // the pick-up points, shown when play begins
    engine::Ref<engine::GameObject> roomLight;    // off during a blackout
    float blackoutDuration = 5;                   // seconds of darkness
    float blackoutInterval = 7;                   // seconds of light between two blackouts
    engine::Ref<CameraManager> _cameraManager;
    engine::Ref<DIderazodu::AudioConfig> _lightSwitch, _coundown, _win, _bgm;

    LightOff_Master& master();
    bool isDark() const { return roomLight && !roomLight->activeSelf(); }
    // Seconds until the light goes off or on again; 0 while no blackouts run.
    float phaseTimeLeft() const;
    float phaseLength() const { return isDark() ? blackoutDuration : blackoutInterval; }
    bool blackoutsRunning() const { return m_blackouts; }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    engine::Task<> Blackout();

protected:
    std::string startLine() const override { return " Survive !!!"; }
    void StartActions() override;
    void TimeOut() override;
    void RoundEnded(RoundOutcome outcome) override;
    engine::Ref<const DIderazodu::AudioConfig> clockTick() const override;
    bool showBoosterWithClock() const override { return false; }

private:
    void OnBooster(Event_Booster* e);
    engine::Task<> Finish();
    void StopBlackouts();

    engine::Routine m_blackout;
    bool m_blackouts = false;
    double m_phaseEnds = 0;  // game time of the next switch of the light
};

}  // namespace Game
