// The game's questions to the physics and its world-wide settings: rays and overlaps, gravity,
// the 32 named layers and which of them meet. Queries see every transform as it stands when they
// are asked, also one moved earlier in the same frame. Results come in a stable order: nearest
// first, ties and unordered lists by the colliders' creation order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whether a query meets triggers: as the world-wide setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};      // of the surface, facing the ray
    float distance = 0;  // metres from the ray's origin
    Ref<Collider> collider;
    int triangleIndex = -1;  // for meshes, the triangle met

    Rigidbody* rigidbody() const;
    Transform& transform() const;
};

namespace Physics {

Vec3 gravity();  // metres per second squared; (0, -9.81, 0) at start
void SetGravity(Vec3 g);
bool queriesHitTriggers();  // true at start
void SetQueriesHitTriggers(bool on);

// The collision matrix: every pair of layers meets at start.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Bit i set: layer i meets the given layer.
uint32_t GetLayerCollisionMask(int layer);

// Brings the physics up to date with transforms moved since the last step. Queries and steps do
// this themselves.
void SyncTransforms();

bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// One hit a collider, nearest first.
std::vector<RaycastHit> RaycastAll(
    Vec3 origin, Vec3 direction, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Sweeps a sphere along a ray. A hit's distance is how far the sphere's centre travels before it
// touches, its point where the surfaces meet. Colliders the sphere overlaps at the start may be
// missed: begin the sweep in open space.
bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// One hit a collider, nearest first.
std::vector<RaycastHit> SphereCastAll(
    Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
    uint32_t layerMask = kAllLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The colliders that overlap the sphere, in creation order.
std::vector<Collider*> OverlapSphere(
    Vec3 center, float radius, uint32_t layerMask = kAllLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

// Names of the 32 layers; layer 0 is "Default", the others are unnamed until the game names them.
namespace LayerMask {
void SetLayerName(int layer, std::string name);
std::string LayerToName(int layer);      // "" when unnamed or out of range
int NameToLayer(std::string_view name);  // -1 when no layer has that name
// The mask of the named layers; unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
inline constexpr uint32_t Of(int layer) { return 1u << layer; }
}  // namespace LayerMask

}  // namespace engine
