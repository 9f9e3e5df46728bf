// GlassBridge_Gameplay: the glass-bridge round. When the HUD is ready it builds the bridge, rows
// of two panes of which one is safe, and shows the safe ones green through the start countdown.
// At the start line the glow goes, the wall drops and the clock runs. Reaching the far end wins;
// falling through loses; at the finish or the time-out the whole bridge shatters.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/transform.h"
#include "game/minigames/glass_bridge/bridge_part.h"
#include "game/minigames/glass_bridge/glass_bridge_events.h"
#include "game/minigames/glass_bridge/glass_bridge_master.h"
#include "game/minigames/pattern/mini_game_gameplay.h"

namespace Game {

class CameraManager;
class GlassBridge_Player;

class GlassBridge_Gameplay final : public MiniGameGameplay {
public:
    static constexpr float kRowSpacing = 4;      // metres between rows along z
    static constexpr float kStopBeyond = 5.45f;  // metres from the last safe pane to the end
    static constexpr float kResultPause = 0.5f;  // seconds before the win pose
    static constexpr float kResultHold = 2.5f;   // seconds of the win pose before the screen

    engine::Ref<CameraManager> _cameraManager;
    int _step = 8;  // rows
    engine::Ref<engine::Transform> _startPosition;
    engine::Ref<engine::Transform> stopPosition;  // its second child is where the NPCs go
    engine::Ref<engine::Transform> _wall;
    const engine::Template* _stepPrefab = nullptr;  // one pane: a BridgePart and a PlatformGlass
    engine::Ref<engine::Transform> _line1, _line2;
    std::vector<engine::Ref<engine::GameObject>> line1Step, line2Step;
    std::vector<engine::Ref<BridgePart>> steps;   // the safe pane of each row
    std::vector<engine::Ref<BridgePart>> breaks;  // the breaking pane of each row
    engine::Ref<DIderazodu::AudioConfig> _coundown, _win, _lose;
    engine::Ref<GlassBridge_Player> _player;

    GlassBridge_Master& master();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void Constructed(Event_GlassBridge_Constructed* e);
    void RewardHint(Event_Booster* e);
    // Builds the rows, chooses each row's safe pane and lights the safe ones.
    void Init();
    // Ends the round: every pane breaks, the clock stops, the result follows.
    void Result();
    engine::Task<> GameResultSetup();

protected:
    std::string startLine() const override { return "Game start !!!"; }
    void StartActions() override;
    void TimeOut() override { Result(); }
    engine::Ref<const DIderazodu::AudioConfig> clockTick() const override;
    bool showBoosterWithClock() const override { return false; }

private:
    bool m_ended = false;
};

}  // namespace Game
