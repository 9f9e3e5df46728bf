// TugOfWar_AI_Manager: puts the nineteen computer contestants on the rope: the first nine are the
// player's team-mates, the rest the opponents. Each is carried by the rope, stands at its stand
// point on its own feet with the motor off, and the contestants of index 8 and of odd index are
// mirrored: they stand on the other side of the rope. No numbers are drawn. A fall no longer
// kills on the way down: the dead stop where they die, and would hang in the gap for the next
// one to land on; the scene's pit floor kills instead.
#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class TugOfWar_Gameplay;

class TugOfWar_AI_Manager final : public MiniGameAIManager {
public:
    static constexpr int kTeamMates = 9;  // the contestants before these are on the player's side

    engine::Ref<engine::Transform> _charpos;                  // the rope root
    std::vector<engine::Ref<engine::Transform>> _aiPosition;  // one stand point a contestant
    engine::Ref<TugOfWar_Gameplay> gameplay;
    float _mirrorSide = 0.5f;  // metres a mirrored contestant stands across the rope, along -x

    static bool IsMirrored(int i) { return i == 8 || i % 2 == 1; }

    void Start() override;

protected:
    engine::Vec3 SpawnPoint(int i) override;
    void SetUp(AI& ai, int i) override;

private:
    engine::Vec3 StandPoint(int i) const;
};

}  // namespace Game
