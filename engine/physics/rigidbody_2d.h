// A flat body for 2D props: a point mass in the transform's x-y plane that gravity and forces
// move once a physics step. It doesn't collide.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
public:
    float _mass = 1;          // kilograms
    float _gravityScale = 1;  // times the world's gravity (its x and y)
    float _drag = 0;          // share of the speed lost each second, 0 to 1

    Vec2 position() const;
    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A push away from the point, full at the point and fading to nothing at radius (no push at
    // all for a radius of 0 or less); upwardsModifier is added to the push's y before it is made
    // a direction, for a lifting blast. A body at the point itself is only pushed up by it.
    void AddExplosionForce(float force, Vec2 position, float radius, float upwardsModifier = 0,
                           ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

    void Step(float dt, Vec2 gravity);

private:
    Vec2 m_velocity{0};
    Vec2 m_force{0};
};

}  // namespace engine
