// Makes a set of lights wander: each turns slowly toward a random point of the half-ball below a
// centre and, once it faces it, picks a fresh point and turns back the other way. For moody sets
// whose spotlights sweep the floor.
#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

class LightRotation : public engine::Component {
public:
    float circleRadius = 5;        // metres
    engine::Vec3 circleCenter{0};  // world space
    std::vector<engine::Ref<engine::Light>> lightsToAffect;
    float minRotationSpeed = 5;   // degrees a second
    float maxRotationSpeed = 10;  // degrees a second

    // Filled when it starts, one entry for each of lightsToAffect (none for a missing light).
    std::vector<std::array<engine::Vec3, 2>> lightPoints;
    std::vector<char> lightDirection;  // true: turning toward the second point
    std::vector<float> lightSpeeds;    // degrees a second

    // A point of the lower half-ball.
    engine::Vec3 GetRandomPointInLowerCircle();

    void Start() override;
    void Update() override;

private:
    std::vector<bool> m_hasPoints;
};
