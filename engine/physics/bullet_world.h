// Private to the physics folder: the Bullet objects behind the components and the world that
// holds them. Only the physics .cpp files include this.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_mover.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_pairs.h"

namespace engine::detail {

inline btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat Q(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Bt(Vec3 p, Quat r) { return btTransform(Bt(r), Bt(p)); }

inline bool Finite(float f) { return std::isfinite(f); }
inline bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
inline bool Finite(Quat q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

// What a Bullet object's user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

inline constexpr float kTouchDistance = 0.01f;  // metres apart that still count as touching

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};
Pose Lerp(const Pose& a, const Pose& b, float t);

struct ColliderState {
    Collider* owner = nullptr;
    bool registered = false;
    bool shapeDirty = true;
    bool degenerate = false;
    Rigidbody* body = nullptr;  // the body whose compound or trigger list holds it
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btVector3> meshPoints;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    // Its own Bullet object: scenery solids and every trigger. Solids of a body live in its
    // compound instead.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    Vec3 builtScale{0};
    uint64_t seenVersion = ~0ull;
    int seenLayer = -1;
    Pose local;                // relative to the body's object, scale left out
    uint64_t movedAtStep = 0;  // the step before which code last moved or rebuilt it
    float volume = 0;
    btTransform lastTriggerPose;
    bool hasLastTriggerPose = false;
};

struct BodyState {
    Rigidbody* owner = nullptr;
    bool registered = false;
    bool dirty = true;
    btEmptyShape empty;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solids;  // in compound child order
    std::vector<Collider*> triggers;
    Vec3 com{0};  // centre of mass in the object's frame
    bool inWorld = false;
    bool kinematic = false;  // as built
    uint64_t seenVersion = ~0ull;
    int seenLayer = -1;
    Pose prev, cur;              // object poses at the last two steps
    bool posedThisStep = false;  // a motor or mover placed it in this step
    std::optional<bool> driverInterpolate;
    CharacterMotor* motor =
        nullptr;  // the motor driving it, if any  // a motor's or mover's say, over the body's own
    btCollisionWorld* world = nullptr;  // while in one
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;

    BodyState();
    Pose ObjectPose() const;  // from Bullet
    // Places the Bullet body; without teleport a kinematic body carries the move's speed.
    void SetObjectPose(const Pose& p, bool teleport);
    bool Interpolates() const;
};

struct PairKey {
    uint64_t a = 0, b = 0;  // the colliders' instance ids, a < b
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairData {
    Ref<Collider> a, b;
    std::vector<ContactPoint> points;  // normals towards a
    Vec3 impulseOnA{0};
    Vec3 velocityA{0}, velocityB{0};
};

struct MotorContact {
    Ref<Collider> self, other;
    Vec3 point{0};
    Vec3 normal{0};  // towards self
    Vec3 impulseOnSelf{0};
    bool trigger = false;
};

inline CharacterMotor* MotorOf(const Rigidbody& b);
inline uint64_t MovedAtStep(const Collider& c);

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    // Registration from the components.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(CharacterMotor& m);
    void Remove(CharacterMotor& m);
    void Add(PhysicsMover& m);
    void Remove(PhysicsMover& m);
    void Add(Rigidbody2D& b);
    void Remove(Rigidbody2D& b);

    // Brings Bullet up to date with the scene: attachments, shapes, layers, moved transforms.
    void Sync();
    // One body's or collider's part of Sync when its transform has a new version; a collider
    // tells whether it changed the body it belongs to.
    void SyncBody(Rigidbody& b);
    bool SyncCollider(Collider& c);
    void RebuildShape(Collider& c);
    void RebuildBody(Rigidbody& b);
    void Attach(Collider& c, Rigidbody* body);
    void PlaceOwnObject(Collider& c);
    void PlaceTriggers(Rigidbody& b);
    void RemoveOwnObject(ColliderState& s);
    void AddOwnObject(Collider& c);
    void RemoveBodyFromWorld(BodyState& s);
    void ReAddAll();
    void MarkSeen(Rigidbody& b);  // the physics wrote its transform: not a move by code
    void WriteTransform(Rigidbody& b, const Pose& p);
    void ApplyGravity(Rigidbody& b);

    // Pairing rules: the collision matrix, and that something moving must be involved.
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool LayersMeet(int a, int b) const { return (matrix[a] >> b) & 1u; }
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    static BodyState& StateOf(const Rigidbody& b) { return *b.m_state; }
    static ColliderState& StateOf(const Collider& c) { return *c.m_state; }
    static Rigidbody* BodyOf(const btCollisionObject* o);
    static int LayerOf(const btCollisionObject* o);
    static bool IsTrigger(const btCollisionObject* o) {
        return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    }

    void Step(float dt);
    void StopAtFirstHit(Rigidbody& b);
    // Tells of the triggers a fast body passed through since `from`, its Bullet pose then.
    void SweepThroughTriggers(Rigidbody& b, const btTransform& from);
    void GatherContacts();
    void SweepTriggers();
    void AddContact(Collider* a, Collider* b, bool trigger, const ContactPoint* pointTowardsA,
                    Vec3 impulseOnA);
    void Deliver();
    void Interpolate();

    bool HitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }

    btDefaultCollisionConfiguration config;
    TriggerDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterMotor*> motors;
    std::vector<PhysicsMover*> movers;
    std::vector<Rigidbody2D*> bodies2d;
    bool attachmentsDirty = true;
    bool readdAll = false;
    // The layers that hold an enabled collider, as Sync last found them.
    uint32_t layersInUse = ~0u;

    std::array<std::string, 32> layerNames;
    std::array<uint32_t, 32> matrix;
    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    // Counts every change to what the Bullet world holds and where: a list of objects gathered
    // from the broadphase stays true while the count stands.
    static inline uint64_t s_edits = 0;
    // Counts every change outside Sync to a shape, a body's settings or the lists of colliders
    // and bodies. With the transforms' and layers' counts it tells Sync that nothing it reads
    // has changed since it last ran.
    static inline uint64_t s_changes = 0;
    struct SyncStamp {
        uint64_t transforms = ~0ull, layers = 0, changes = 0;
        bool operator==(const SyncStamp&) const = default;
    };
    SyncStamp synced;
    // Each body's and collider's transform, in list order, and the version Sync last saw.
    struct Watch {
        const Transform* transform;
        uint64_t seen;
    };
    std::vector<Watch> bodyWatches, colliderWatches;
    bool watchesValid = false;  // the lists above match bodies and colliders
    // The objects around the character motor stepping now, which its sweeps share.
    struct Neighbourhood {
        const CharacterMotor* motor = nullptr;
        uint64_t edits = 0;
        btVector3 lo{0, 0, 0}, hi{0, 0, 0};
        std::vector<btCollisionObject*> objects;
    } neighbourhood;

    std::map<PairKey, PairData> contacts, previousContacts;
    std::vector<MotorContact> motorContacts;
    std::vector<std::pair<Rigidbody*, btTransform>> pendingTriggerSweeps;  // fast bodies, a step
    uint64_t stepCount = 0;
};

inline CharacterMotor* MotorOf(const Rigidbody& b) { return WorldImpl::StateOf(b).motor; }
inline uint64_t MovedAtStep(const Collider& c) { return WorldImpl::StateOf(c).movedAtStep; }

}  // namespace engine::detail
