// A kinematic body that code moves one physics step at a time (a lift, a turning disc, a
// planet), carrying and turning the characters that stand on it and pushing loose bodies aside.
// Its controller says each step where it should be at the step's end.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct WorldImpl;
}

class IMoverController {
public:
    // goalPosition and goalRotation come in as the mover's pose now.
    virtual void UpdateMovement(Vec3& goalPosition, Quat& goalRotation, float deltaTime) = 0;

protected:
    ~IMoverController() = default;
};

class PhysicsMover final : public Component {
public:
    bool _interpolate = true;

    void SetController(IMoverController* controller);
    IMoverController* controller() const;

    Rigidbody& rigidbody() const;
    // This step's move, from its pose at the step's start to its goal.
    Vec3 initialPosition() const { return m_initialPosition; }
    Quat initialRotation() const { return m_initialRotation; }
    Vec3 position() const { return m_position; }
    Quat rotation() const { return m_rotation; }
    Vec3 velocity() const { return m_velocity; }                // metres per second
    Vec3 angularVelocity() const { return m_angularVelocity; }  // radians per second
    // Where a point riding on it is carried to by this step's move.
    Vec3 CarryPoint(Vec3 point) const;
    Quat deltaRotation() const { return m_rotation * glm::inverse(m_initialRotation); }

    // Teleports, no carrying.
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetPositionAndRotation(Vec3 p, Quat r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::WorldImpl;
    friend class PhysicsWorld;
    void Step(float dt);

    Ref<Rigidbody> m_body;
    IMoverController* m_controller = nullptr;
    Ref<Object> m_controllerOwner;
    Vec3 m_initialPosition{0}, m_position{0};
    Quat m_initialRotation{1, 0, 0, 0}, m_rotation{1, 0, 0, 0};
    Vec3 m_velocity{0}, m_angularVelocity{0};
};

}  // namespace engine
