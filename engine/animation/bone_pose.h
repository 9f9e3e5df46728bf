// The local pose of one bone (position, rotation, scale under its parent) and how two poses mix.
// Clips write these, the graph blends them and the animator hands them to the bone transforms.
#pragma once

#include <span>

#include "engine/core/maths.h"

namespace engine {

struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    friend bool operator==(const BonePose&, const BonePose&) = default;
};

// From a towards b by weight (0 is a, 1 is b); rotations take the short way round.
BonePose Blend(const BonePose& a, const BonePose& b, float weight);

// out[i] = Blend(a[i], b[i], weight); out may be a or b.
void BlendPoses(std::span<const BonePose> a, std::span<const BonePose> b, float weight,
                std::span<BonePose> out);

}  // namespace engine
