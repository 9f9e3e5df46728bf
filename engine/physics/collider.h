// The shapes that take part in physics: boxes, spheres, capsules and meshes (convex or not), each
// solid or a trigger. A collider belongs to the nearest rigid body at or above its object, or
// stands still in the world when there is none. It follows its transform, scale included: a
// negative scale mirrors it, and a shape scaled to nothing on any of its axes leaves the world
// until it grows again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
class CharacterMotor;
namespace detail {
struct ColliderState;
struct WorldImpl;
}  // namespace detail

// Triangle geometry for mesh colliders, in the collider's local space. Shared between colliders.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three a triangle
};

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Mesh };

    Collider();
    ~Collider() override;

    bool _isTrigger = false;
    Vec3 _center{0};               // local offset of the shape's centre, scaled with the transform
    PhysicsMaterialRef _material;  // empty: the default material

    virtual Shape shape() const = 0;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);
    const PhysicsMaterial& material() const;
    void SetMaterial(PhysicsMaterialRef material);

    // The rigid body that moves this collider, or nullptr for scenery.
    Rigidbody* attachedRigidbody() const;
    // The collider's world pose: its transform's with the centre applied.
    Vec3 worldCenter() const;
    // False while scaled to nothing, switched off or inactive.
    bool inWorld() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Size or shape changed: the physics shape is built again before the next step or query.
    void MarkChanged();

private:
    friend class PhysicsWorld;
    friend class CharacterMotor;
    friend struct detail::WorldImpl;
    std::unique_ptr<detail::ColliderState> m_state;
};

class BoxCollider final : public Collider {
public:
    Vec3 _size{1};  // metres along the local axes, before scale

    Shape shape() const override { return Shape::Box; }
    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);
};

class SphereCollider final : public Collider {
public:
    float _radius = 0.5f;  // metres, scaled by the largest axis of the transform's scale

    Shape shape() const override { return Shape::Sphere; }
    float radius() const { return _radius; }
    void SetRadius(float radius);
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };
    float _radius = 0.5f;  // metres, scaled by the larger of the two cross axes
    float _height = 2;     // metres end to end, caps included; scaled along the axis
    Axis _direction = Axis::Y;

    Shape shape() const override { return Shape::Capsule; }
    float radius() const { return _radius; }
    float height() const { return _height; }
    Axis direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(Axis axis);
};

// A triangle mesh. Convex: the hull of its points, which may move with a dynamic body. A
// non-convex mesh is for scenery and kinematic bodies; on a dynamic body it acts as its hull.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> _mesh;
    bool _convex = false;

    Shape shape() const override { return Shape::Mesh; }
    const std::shared_ptr<const CollisionMesh>& mesh() const { return _mesh; }
    bool convex() const { return _convex; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    void SetConvex(bool convex);
};

}  // namespace engine
