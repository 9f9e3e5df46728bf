/*
 * Equips the fighters in the dark: each gets waypoint roaming on its AI object, and the fighter
 * tag, a LightOff_AI and hand models on its character's object.
 */
#include "game/minigames/light_off/light_off_ai_manager.h"

#include "engine/core/random.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/character.h"
#include "game/minigames/melee/light_off_ai.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"

namespace Game {

void LightOff_AI_Manager::Start() {
    // The ids are drawn before SpawnAI, one for each of the _count fighters.
    ids = GenerateUniqueNumbers(_count);
    SpawnAI();
}

engine::Vec3 LightOff_AI_Manager::SpawnPoint(int) {
    // Only x and z are used, at floor height: with a radius of 10, (0.3, 0.8, -0.5) becomes (3, 0,
    // -5).
    const engine::Vec3 p = engine::Random::Shared().InsideUnitSphere();
    return {p.x * _randomPositionRadius, 0, p.z * _randomPositionRadius};
}

void LightOff_AI_Manager::SetUp(AI& ai, int i) {
    ai.gameObject().AddComponent<AIFollowWaypoint>();
    engine::GameObject& node = ai.character().gameObject();
    node.SetTag(LightOff_WeaponSpawn::kFighterTag);
    auto& fighter = node.AddComponent<LightOff_AI>();
    fighter.Construct(i);
    fighter.SetHandWeapons(_handWeapons, _grip);
}

}  // namespace Game
