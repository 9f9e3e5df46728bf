/*
 * Places each contestant at its stand point, hangs it on the rope root and leaves its body to
 * physics. StandPoint serves both the spawn and the later revive, so the two agree on the mirrored
 * side.
 */
#include "game/minigames/tug_of_war/tug_of_war_ai_manager.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/minigames/tug_of_war/tug_of_war_ai.h"

namespace Game {

void TugOfWar_AI_Manager::Start() { SpawnAI(); }

engine::Vec3 TugOfWar_AI_Manager::StandPoint(int i) const {
    const auto at = static_cast<size_t>(i);
    // An index past the list, or an empty entry, falls back to the world origin, still shifted if
    // mirrored. Index 3 at x = 2 stands at 1.5; index 4 is not shifted.
    engine::Vec3 p =
        at < _aiPosition.size() && _aiPosition[at] ? _aiPosition[at]->position() : engine::Vec3(0);
    if (IsMirrored(i)) p.x -= _mirrorSide;
    return p;
}

engine::Vec3 TugOfWar_AI_Manager::SpawnPoint(int i) { return StandPoint(i); }

void TugOfWar_AI_Manager::SetUp(AI& ai, int i) {
    auto& rules = ai.character().gameObject().AddComponent<TugOfWar_AI>();
    // Indices 0 to 8 are team-mates and 9 is the first opponent.
    rules.isPlayerTeam = i < kTeamMates;
    rules.gameplay = gameplay;
    if (_charpos) ai.transform().SetParent(_charpos.Get(), true);
    const auto at = static_cast<size_t>(i);
    const engine::Quat facing = at < _aiPosition.size() && _aiPosition[at]
                                    ? _aiPosition[at]->rotation()
                                    : engine::Quat(1, 0, 0, 0);
    Character& character = ai.character();
    character.Revive(StandPoint(i), facing);
    character.SetEnabled(false);
    character.DisableDieByFalling();  // the whole drop to the pit, where the floor kills
    if (engine::CharacterMotor* motor = character.motor()) {
        // The character is switched off, so the dynamic body with gravity is what keeps it on the
        // ground and lets it drop at the gap.
        motor->rigidbody().SetKinematic(false);
        motor->rigidbody().SetUseGravity(true);
    }
}

}  // namespace Game
