// TugOfWar_Gameplay: the tug-of-war round. After the countdown the whole line of contestants
// hangs on the rope over the gap. Each tap keeps the player "clicking" for half a second; while
// clicking the pull meter fills, otherwise it drains. While the fill is inside the band the rope
// slides toward the player's side, dragging opponents into the gap; outside it the rope slides
// back. Ten opponents down wins; the clock running out, or the player falling, loses.
#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "game/minigames/pattern/mini_game_gameplay.h"
#include "game/minigames/tug_of_war/tug_of_war_events.h"
#include "game/minigames/tug_of_war/tug_of_war_master.h"

namespace Game {

class AI;

class TugOfWar_Gameplay final : public MiniGameGameplayOf<Event_TurOfWar_Constructed> {
public:
    static constexpr int kOpponents = 10;
    static constexpr float kBandLow = 0.35f;  // the meter's band, both ends inside
    static constexpr float kBandHigh = 0.65f;
    static constexpr float kFillRate = 0.25f;  // fill a second, up while clicking, else down
    static constexpr float kSlideBack = 0.5f;  // metres a second the rope slides back

    bool _isTugOfWar = false;     // pulling is on
    int eCount = kOpponents;      // opponents still to fall
    float baseClickSpeed = 0.5f;  // seconds: the longest gap between taps that still clicks
    float maxZ = 10, minZ = -10;  // metres: the rope root's bounds
    double lastClickTime = 0;     // game time of the last tap
    bool isClicking = false;
    engine::Ref<engine::Transform> _charpos;  // the rope root
    bool resultCheck = false;                 // the win or the time-out loss has run
    float zSpeed = 0.5f;                      // metres a second the rope is pulled
    float _boostedSpeed = 1;                  // ... once a booster has been taken
    // The music of the pull, each tap, each opponent's fall.
    engine::Ref<DIderazodu::AudioConfig> _voice, _tap, _fall;

    TugOfWar_Master& master();
    TugOfWar_GUI* gui() { return master().gui(); }
    const std::vector<engine::Ref<AI>>& ai() const;
    // Whether a fill pulls: both ends of the band count.
    static bool InBand(float fill) { return fill >= kBandLow && fill <= kBandHigh; }
    float fill() const { return m_fill; }
    int fallen() const { return kOpponents - eCount; }
    float ropeZ() const { return _charpos ? _charpos->localPosition().z : 0; }

    void Start() override;
    void Update() override;

    // One opponent fell into the gap.
    void EnemAIFallingDown();

protected:
    std::string startLine() const override { return " TAP TO PULL !!!"; }
    void StartActions() override;
    void TimeOut() override;
    void RoundEnded(RoundOutcome outcome) override;

private:
    // One frame of the pull: the taps, the meter, the rope.
    void Pull(float dt);
    void ShowControls(bool on);
    float m_fill = TugOfWar_GUI::kStartFill;  // the pull meter, 0 to 1
};

}  // namespace Game
