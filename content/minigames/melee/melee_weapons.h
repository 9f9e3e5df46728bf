// The melee weapons of the fight in the dark and the final fight: four toy weapons, each with its
// swing, its sound and its values, as floor models on pick-up points and as in-hand models, and
// what a fighter needs to use them (its hand models, its hit effect, its red hit flash). Both
// scenes build their pick-up points and arm their fighters here.
//
// Weapon ids, the order that every pick-up point and every fighter's hand models share:
//   0 foam sword (Slash), 1 twirl staff (Spin), 2 toy spear (Stab), 3 squeaky mallet (Smash).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/maths.h"
#include "game/characters/weapon.h"

namespace engine {
class Assets;
class GameObject;
class Mesh;
class PostEffect;
class Template;
class Transform;
}  // namespace engine
namespace Game {
class LightOff_WeaponSpawn;
class MeleeFighter;
class MeleePlayer;
}  // namespace Game

namespace content::melee {

struct WeaponStats {
    const char* name;
    Game::Weapon type;
    float damage;  // a player's strike, before the booster
    float radius;  // metres of reach
    float angle;   // degrees, the cone's full opening
    float speed;   // seconds between attacks
};

inline constexpr int kWeaponKinds = 4;
inline constexpr const char* kHandWeaponsTemplate = "Melee/HandWeapons";
inline constexpr const char* kHitEffect = "Melee/Effects/Hit";
inline constexpr float kPickupRadius = 0.8f;  // metres: the pad and its trigger

// The four weapons, by weapon id.
std::span<const WeaponStats> WeaponTable();
// A weapon's model, held at the origin, its length down -y (shared by every model of it).
const std::shared_ptr<engine::Mesh>& WeaponMesh(int id);

// The weapons' sounds, hand models and hit effect, in the catalogue.
void RegisterMeleeWeapons(engine::Assets& assets);

// A pick-up point on the floor at `at`: a pad with a glowing ring, its trigger and the four
// floor models, showing weapon `id` (-1: one drawn at the start).
Game::LightOff_WeaponSpawn& BuildWeaponSpawn(engine::Vec3 at, int id,
                                             engine::Transform* parent = nullptr);

// The hand models that a fighter dresses its skin model with, and where they go.
const engine::Template* HandWeapons();
std::string HandGrip();
// Gives a fighter its hand models (they show once its skin has loaded).
void ArmFighter(Game::MeleeFighter& fighter);
// The player's fighter as both rounds have it: hand models, the hit effect and blow sound, the
// health bar over its head, the red hit flash on the main camera (`camera`, when given) and a
// vision cone on the live contestants that `walls` hide. Empty-handed, the cone reaches nothing:
// a player strikes once it holds a weapon.
void EquipPlayer(Game::MeleePlayer& player, engine::GameObject* camera, uint32_t walls);
// The full-screen red flash of a hit, off until a hit fades it in.
engine::PostEffect& AddHitFlash(engine::GameObject& camera);

}  // namespace content::melee
