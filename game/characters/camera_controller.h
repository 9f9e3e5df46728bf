// A free-flying camera for looking around a set: the keyboard axes fly it over the ground, the
// mouse turns it while the secondary button is held, and the wheel lifts it. A scene artist's
// tool; the game's own cameras never use it.
#pragma once

#include "engine/scene/component.h"

class CameraController : public engine::Component {
public:
    // What one frame of keyboard and mouse says.
    struct Axes {
        float horizontal = 0;  // "Horizontal", -1 to 1
        float vertical = 0;    // "Vertical", -1 to 1
        float mouseX = 0;      // "Mouse X"
        float mouseY = 0;      // "Mouse Y"
        bool secondaryHeld = false;
        float scrollWheel = 0;  // "Mouse ScrollWheel"
    };

    float moveSpeed = 10;     // metres a second
    float rotateSpeed = 100;  // degrees a second per unit of mouse axis
    float scrollSpeed = 5;    // metres per unit of wheel axis
    float yaw = 0;            // degrees, taken from the camera when it starts
    float pitch = 0;          // degrees, -90 to 90

    // One frame of flying by these axes over dt seconds.
    void Steer(const Axes& axes, float dt);

    void Start() override;
    void Update() override;
};
