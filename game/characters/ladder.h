// A climbable face: sits on a collider of the ladder layer, its origin at the foot and its up
// axis along the climb. A contestant walking into it starts to climb.
#pragma once

#include "framework/core/mono_cached.h"

namespace Game {

class Ladder final : public DIderazodu::MonoCached {
public:
    float _height = 3;  // metres climbable above the origin, along the ladder's up axis

    float height() const { return _height; }
};

}  // namespace Game
