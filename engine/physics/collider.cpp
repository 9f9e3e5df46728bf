/*
 * Keeps the editable values of the collider shapes and lets the physics world know when they
 * change. Enabling a collider registers it with the current world and disabling it takes it out
 * again. Setters that affect the shape store the value, set a dirty flag and raise a counter
 * shared by all colliders, so several edits in a row cost one flag rather than a rebuild each.
 * Refused values are logged and leave the old value in place.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

const PhysicsMaterial s_defaultMaterial;

bool Accept(Collider& c, bool ok, const char* what) {
    if (!ok)
        log::Error("physics: refused a non-finite or negative {} on '{}'", what,
                   c.gameObject().name());
    return ok;
}

}  // namespace

Collider::Collider() : m_state(std::make_unique<detail::ColliderState>()) { m_state->owner = this; }

Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Current().impl().Add(*this); }

void Collider::OnDisable() {
    // Find can come back null, and then there is no registration left to undo.
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Remove(*this);
}

void Collider::MarkChanged() {
    m_state->shapeDirty = true;
    ++detail::WorldImpl::s_changes;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (!Accept(*this, detail::Finite(center), "centre")) return;
    _center = center;
    MarkChanged();
}

const PhysicsMaterial& Collider::material() const {
    return _material ? *_material : s_defaultMaterial;
}

// No MarkChanged here: material() looks the field up at each call, and the geometry stays the
// same.
void Collider::SetMaterial(PhysicsMaterialRef material) { _material = std::move(material); }

Rigidbody* Collider::attachedRigidbody() const {
    // The body recorded at registration wins. Without one the walk starts at the collider's own
    // object, so a body there comes before a parent's, and switched-off bodies are passed over.
    if (m_state->registered && m_state->body) return m_state->body;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* b = t->gameObject().GetComponent<Rigidbody>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

Vec3 Collider::worldCenter() const { return transform().TransformPoint(_center); }

bool Collider::inWorld() const { return m_state->registered && !m_state->degenerate; }

void BoxCollider::SetSize(Vec3 size) {
    if (!Accept(*this, detail::Finite(size), "size")) return;
    _size = size;
    MarkChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!Accept(*this, std::isfinite(radius) && radius >= 0, "radius")) return;
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!Accept(*this, std::isfinite(radius) && radius >= 0, "radius")) return;
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!Accept(*this, std::isfinite(height) && height >= 0, "height")) return;
    _height = height;
    MarkChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    _direction = axis;
    MarkChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    MarkChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    MarkChanged();
}

}  // namespace engine
