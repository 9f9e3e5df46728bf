/*
 * Prepares the fight's computer contestants: each gets waypoint roaming, the fighter tag and a
 * Kraken_AI with the configured hit points and step times, and is then handed to the gameplay,
 * which watches for its death.
 */
#include "game/minigames/kraken/kraken_ai_manager.h"

#include "engine/core/random.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/character.h"
#include "game/minigames/kraken/kraken_gameplay.h"
#include "game/minigames/melee/kraken_ai.h"
#include "game/minigames/melee/light_off_weapon_spawn.h"

namespace Game {

void Kraken_AI_Manager::Start() {
    if (!_gameplay) _gameplay = gameObject().GetComponent<Kraken_Gameplay>();
    ids = GenerateUniqueNumbers(_count);
    // Set before spawning, so the gameplay starts from a count above zero; its win check needs a
    // drop from there.
    if (_gameplay) _gameplay->count = _count;
    SpawnAI();
}

engine::Vec3 Kraken_AI_Manager::SpawnPoint(int) {
    // The sphere's height is dropped: with a radius of 10, (0.3, 0.8, -0.5) becomes (3, 1, -5).
    const engine::Vec3 p = engine::Random::Shared().InsideUnitSphere();
    return {p.x * _randomPositionRadius, 1, p.z * _randomPositionRadius};
}

void Kraken_AI_Manager::SetUp(AI& ai, int) {
    ai.gameObject().AddComponent<AIFollowWaypoint>();
    Character& character = ai.character();
    character.gameObject().SetTag(LightOff_WeaponSpawn::kFighterTag);
    auto& fighter = character.gameObject().AddComponent<Kraken_AI>();
    if (_handWeapons) fighter.SetHandWeapons(_handWeapons, _grip);
    fighter.Construct(0, aiHp, timeTarget, timeWaitTarget);
    if (_gameplay) _gameplay->Watch(ai.character());
}

}  // namespace Game
