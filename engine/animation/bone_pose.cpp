#include "engine/animation/bone_pose.h"

#include <cassert>

namespace engine {

BonePose Blend(const BonePose& a, const BonePose& b, float weight) {
    if (weight <= 0.0f) return a;
    if (weight >= 1.0f) return b;
    // Rotations by normalised linear mix, the short way round: for poses of one figure, which
    // lie close together, it gives slerp's answer to within a fraction of a degree at a small
    // part of its cost.
    const Quat to = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
    const Quat mixed(glm::mix(a.rotation.w, to.w, weight), glm::mix(a.rotation.x, to.x, weight),
                     glm::mix(a.rotation.y, to.y, weight), glm::mix(a.rotation.z, to.z, weight));
    return BonePose{glm::mix(a.position, b.position, weight), glm::normalize(mixed),
                    glm::mix(a.scale, b.scale, weight)};
}

void BlendPoses(std::span<const BonePose> a, std::span<const BonePose> b, float weight,
                std::span<BonePose> out) {
    assert(a.size() == out.size() && b.size() == out.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = Blend(a[i], b[i], weight);
}

}  // namespace engine
