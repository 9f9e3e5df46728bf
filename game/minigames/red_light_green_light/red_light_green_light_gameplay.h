// RedLightGreenLight_Gameplay: the red-light round. Play opens with the barrier down and a green
// light; the light then turns red and green in turn, the music playing only on green. Whoever
// moves more than a metre under red after the start line is shot; crossing the goal before the
// clock runs out wins, and a time-out has the player shot.
#pragma once

#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "game/minigames/pattern/mini_game_gameplay.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"
#include "game/minigames/red_light_green_light/red_light_green_light_master.h"

namespace Game {

class RLGL_Player;

class RedLightGreenLight_Gameplay final
    : public MiniGameGameplayOf<Event_RedLightGreenLight_Constructed> {
public:
    static constexpr float kMoveTolerance = 1;  // metres the player may drift under red

    engine::Ref<engine::Collider> _startLight;  // the barrier; a trigger once play starts
    bool isGreenLight = true;
    float greenLightDuration = 5;  // seconds, give or take a random -1 to 2
    float redLightDuration = 3;    // seconds
    engine::Ref<DIderazodu::AudioConfig> _green, _red, _bgm;
    engine::Vec3 _playerStopPosition{0};
    engine::Ref<RLGL_Player> _player;

    RedLightGreenLight_Master& master();
    // Seconds until the light changes; 0 before play.
    float phaseTimeLeft() const;

    void Start() override;
    void Update() override;

    engine::Task<> LightSwitching();
    // The end rule, from the goal and from the clock.
    void ResultCheck();

protected:
    std::string startLine() const override { return "Green light: Run - Red Light: Stop"; }
    void StartActions() override;
    void TimeOut() override { ResultCheck(); }

private:
    void StopEveryNpc();
    double m_phaseEnds = 0;  // game time of the next change of light
};

}  // namespace Game
