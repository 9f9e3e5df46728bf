// The small records that the player's controls and the NPC brain hand to a contestant's motor
// controller once a frame.
#pragma once

#include "engine/core/maths.h"

namespace Game {

// From the touch controls: joystick axes (-1 to 1), the camera that they are relative to, and
// the action button as a one-frame jump or a held jetpack.
struct CharacterKCInputPlayer {
    float moveAxisForward = 0;
    float moveAxisRight = 0;
    engine::Quat cameraRotation{1, 0, 0, 0};
    bool jumpDown = false;
    bool jetpackDown = false;

    void Reset() { *this = CharacterKCInputPlayer{}; }
};

// From the NPC brain, in world space. A false jump drops a waiting jump request.
struct CharacterKCInputAI {
    engine::Vec3 moveVector{0};
    engine::Vec3 lookVector{0};
    bool jump = false;
};

}  // namespace Game
