// Spins a display object (a prize gun on a stand) about its own vertical axis.
#pragma once

#include "engine/scene/component.h"

class Gun_rotation : public engine::Component {
public:
    float RotateSpeed = 25;  // degrees a second

    void Update() override;
};
