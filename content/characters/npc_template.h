// The computer contestant: a root with the brain and its probes over the character node, which
// carries the capsule, the motor, the controller and the character's parts, with the probe frame,
// the aim mark shown when it is caught and a health bar that some mini-games fill. Its skin is
// loaded at run time.
#pragma once

#include <cstdint>

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kNpcTemplate = "Characters/NPC";

// Physics layers an NPC walks and jumps by: everything but the contestants, living or dead.
uint32_t NpcObstacleLayers();

void BuildNpc(engine::GameObject& root);
void RegisterNpcTemplate(engine::Assets& assets);

}  // namespace content
