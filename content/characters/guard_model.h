// The guards: wind-up tin soldiers in navy and brass with a key in the back, on the contestants'
// skeleton, holding a rifle. "randomValue" picks the pose (0 standing with the rifle at the
// ready, 1 kneeling with a long sniper rifle) and the trigger "Shot" fires a recoil. A child
// "Muzzle" sits at the barrel's end, facing along it, for the flash and the shot line.
#pragma once

#include <string_view>

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

enum class GuardPose { Rifle = 0, Sniper = 1 };

inline constexpr std::string_view kGuardRifleModel = "Characters/Guard/Rifle";
inline constexpr std::string_view kGuardSniperModel = "Characters/Guard/Sniper";
inline constexpr std::string_view kMuzzleName = "Muzzle";

void BuildGuardModel(engine::GameObject& root, GuardPose pose);

void RegisterGuardModels(engine::Assets& assets);

}  // namespace content
