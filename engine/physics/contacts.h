// What a component hears of its object's contacts. After each physics step every component of
// both objects in a contact (the collider's object, and its body's object when that is another)
// that implements a listener below is told once: enter on the first step of touching, stay on
// each further one, exit on the first step apart, also when one side is switched off, moved to a
// layer that no longer meets the other, or turned between solid and trigger. Handlers may
// destroy, switch off or move anything; a side that is gone by then is not called.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;           // unit, pointing from the other collider towards the one told
    float separation = 0;  // metres; negative while the two overlap
};

// A contact as the receiving side sees it: "other" is the collider it touches.
struct Collision {
    Ref<Collider> thisCollider;
    Ref<Collider> collider;    // the other side
    Ref<Rigidbody> rigidbody;  // the other side's body, if any
    std::vector<ContactPoint> contacts;
    Vec3 impulse{0};           // newton seconds that the step gave the receiver, summed
    Vec3 relativeVelocity{0};  // the other side's velocity minus the receiver's, metres/second

    GameObject& gameObject() const;  // the other side's object
};

class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ICollisionListener() = default;
};

class ITriggerListener {
public:
    // The collider is the other side: the one that entered this trigger, or the trigger that
    // this object entered.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~ITriggerListener() = default;
};

}  // namespace engine
