// CandyPointer: presses of the pointer on the candy. Each finger that goes down casts a ray from
// the main camera through its point, and the collider it meets first is pressed (a segment, or
// the candy's body). Fingers held by the UI's cards reach nothing.
#pragma once

#include "framework/core/mono_cached.h"

namespace Game {

class CandyPointer final : public DIderazodu::MonoCached {
public:
    float _maxDistance = 50;  // metres the ray reaches

    void Update() override;
};

}  // namespace Game
