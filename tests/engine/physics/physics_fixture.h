// A headless engine stepping physics once a frame (50 frames a second), with builders for the
// boxes, balls and floors that physics tests are made of.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {

class PhysicsTest : public EngineTest {
public:  // courses build through these
    PhysicsTest() { Time::SetTargetFrameRate(50); }

    // One fixed step a frame.
    void Steps(int n) {
        if (Time::frameCount() == 0) Frames(1);  // the first frame has no time to step
        Frames(n);
    }

    GameObject& Object(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        GameObject& g = world().CreateObject(name, parent);
        g.transform().SetPosition(at);
        return g;
    }
    // A static box whose top face is at y = top.
    GameObject& Floor(float top = 0, Vec3 size = {40, 1, 40}) {
        GameObject& g = Object("Floor", {0, top - size.y * 0.5f, 0});
        g.AddComponent<BoxCollider>()._size = size;
        return g;
    }
    GameObject& Box(const std::string& name, Vec3 at, Vec3 size, bool dynamic = true,
                    float mass = 1) {
        GameObject& g = Object(name, at);
        g.AddComponent<BoxCollider>()._size = size;
        if (dynamic) g.AddComponent<Rigidbody>()._mass = mass;
        return g;
    }
    GameObject& Ball(const std::string& name, Vec3 at, float radius = 0.5f, bool dynamic = true) {
        GameObject& g = Object(name, at);
        g.AddComponent<SphereCollider>()._radius = radius;
        if (dynamic) g.AddComponent<Rigidbody>();
        return g;
    }
    static Rigidbody& Body(GameObject& g) { return *g.GetComponent<Rigidbody>(); }
    static float Y(GameObject& g) { return g.transform().position().y; }
};

}  // namespace engine::testing
