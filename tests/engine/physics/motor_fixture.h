// Character motors for tests: a small walking controller, and builders for the things they walk
// on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_motor.h"
#include "engine/physics/physics_mover.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {

// Walks where it is told at a fixed speed, falls under its own gravity, jumps when asked, and
// notes which hooks it heard.
struct Walker final : Component, ICharacterController {
    Vec3 input{0};  // world direction, length up to 1
    float speed = 4.5f;
    Vec3 gravity{0, -30, 0};
    bool jump = false;
    float airControl = 10;  // share of the wanted change of speed taken each second in the air
    bool noteHooks = false;
    std::vector<std::string> hooks;
    CharacterMotor* motor = nullptr;

    void OnCreate() override {
        motor = gameObject().GetComponent<CharacterMotor>();
        motor->SetController(this);
    }
    void Note(const char* h) {
        if (noteHooks) hooks.push_back(h);
    }
    void BeforeCharacterUpdate(float) override { Note("before"); }
    void PostGroundingUpdate(float) override { Note("grounding"); }
    void AfterCharacterUpdate(float) override { Note("after"); }
    void OnMovementHit(Collider&, Vec3, Vec3, HitStabilityReport&) override { Note("hit"); }
    void UpdateRotation(Quat& rotation, float) override {
        Note("rotation");
        const Vec3 up = motor->characterUp();
        const Vec3 flat = ProjectOnPlane(input, up);
        if (glm::length(flat) > 1e-4f) rotation = LookRotation(glm::normalize(flat), up);
        const Vec3 wantUp = -glm::normalize(gravity);
        rotation = FromToRotation(rotation * axis::kUp, wantUp) * rotation;
    }
    void UpdateVelocity(Vec3& v, float dt) override {
        Note("velocity");
        const Vec3 up = motor->characterUp();
        const GroundingStatus& g = motor->groundingStatus();
        if (g.isStableOnGround) {
            const Vec3 n = g.groundNormal;
            v = motor->GetDirectionTangentToSurface(v, n) * glm::length(v);
            const Vec3 right = glm::cross(input, up);
            const Vec3 along = SafeNormalize(glm::cross(n, right)) * glm::length(input);
            v = along * speed;
            if (jump) {
                v += up * 11.0f - Project(v, up);
                motor->ForceUnground();
                jump = false;
            }
        } else {
            const Vec3 planar = ProjectOnPlane(v, up);
            const Vec3 wanted = ProjectOnPlane(input, up) * speed;
            v += (wanted - planar) * Clamp01(airControl * dt);
            v += gravity * dt;
        }
    }
};

class MotorTest : public PhysicsTest {
public:  // courses build through these
    GameObject& Character(const std::string& name, Vec3 feet, float radius = 0.5f,
                          float height = 2) {
        GameObject& g = Object(name, feet);
        auto& cap = g.AddComponent<CapsuleCollider>();
        cap._radius = radius;
        cap._height = height;
        cap._center = {0, height * 0.5f, 0};
        g.AddComponent<CharacterMotor>();
        g.AddComponent<Walker>();
        return g;
    }
    static Walker& Walk(GameObject& g) { return *g.GetComponent<Walker>(); }
    static CharacterMotor& Motor(GameObject& g) { return *g.GetComponent<CharacterMotor>(); }

    // A slab tilted about x by `degrees`, its uphill towards +z, its foot edge at z = start on
    // the floor.
    GameObject& Ramp(float degrees, float start, float length = 8) {
        const float a = degrees * kDeg2Rad;
        const Vec3 centre{0, std::sin(a) * length * 0.5f - std::cos(a) * 0.25f,
                          start + std::cos(a) * length * 0.5f + std::sin(a) * 0.25f};
        GameObject& g = Box("Ramp", centre, {6, 0.5f, length}, false);
        g.transform().SetRotation(AngleAxis(-degrees, axis::kRight));
        return g;
    }
    GameObject& Stairs(int count, float rise, float tread, float start) {
        GameObject& root = Object("Stairs", {0, 0, 0});
        for (int i = 0; i < count; ++i) {
            const float h = rise * (i + 1);
            GameObject& s =
                Object("Step", {0, h * 0.5f, start + tread * (i + 0.5f)}, &root.transform());
            s.AddComponent<BoxCollider>()._size = {4, h, tread};
        }
        return root;
    }
};

// Moves or turns at a constant rate, as a lift or a turntable would.
struct Conveyor final : Component, IMoverController {
    Vec3 velocity{0};
    Vec3 spin{0};  // degrees a second about world axes
    void OnCreate() override { gameObject().GetComponent<PhysicsMover>()->SetController(this); }
    void UpdateMovement(Vec3& p, Quat& r, float dt) override {
        p += velocity * dt;
        if (glm::length(spin) > 0) r = AngleAxis(glm::length(spin) * dt, glm::normalize(spin)) * r;
    }
};

}  // namespace engine::testing
