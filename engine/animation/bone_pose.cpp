#include "engine/animation/bone_pose.h"

#include <cassert>

namespace engine {

BonePose Blend(const BonePose& a, const BonePose& b, float weight) {
    if (weight <= 0.0f) return a;
    if (weight >= 1.0f) return b;
    return BonePose{glm::mix(a.position, b.position, weight),
                    glm::slerp(a.rotation, b.rotation, weight), glm::mix(a.scale, b.scale, weight)};
}

void BlendPoses(std::span<const BonePose> a, std::span<const BonePose> b, float weight,
                std::span<BonePose> out) {
    assert(a.size() == out.size() && b.size() == out.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = Blend(a[i], b[i], weight);
}

}  // namespace engine
