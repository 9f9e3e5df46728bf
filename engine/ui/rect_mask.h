// Clips everything below it to its own rectangle (the upright bounds of it in canvas space):
// children outside draw nothing and can't be touched there.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
