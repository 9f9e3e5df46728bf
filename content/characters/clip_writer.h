// Writes a contestant clip as offsets from the skeleton's bind pose, sampled evenly over its
// length: degrees of turn and metres of shift as functions of the clip's phase, 0 to 1.
//
// Conventions of the humanoid (facing +z): about x, negative swings an arm or a leg forward and
// positive folds a knee or bends the spine forward; about z, positive lifts the right arm out
// to the side (TurnBoth mirrors it for the left); about y, positive turns to the right.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/core/maths.h"

namespace content {

using ClipRef = std::shared_ptr<const engine::AnimationClip>;

// One sine over the clip, -1 to 1, `cycles` times, starting `shift` of a cycle late.
inline float Wave(float phase, float cycles = 1, float shift = 0) {
    return std::sin(2 * engine::kPi * (cycles * phase + shift));
}
// 0 before `from`, 1 after `to`, smooth between.
inline float Ease(float from, float to, float phase) {
    return engine::SmoothStep(0, 1, engine::InverseLerp(from, to, phase));
}
// Up from 0 to 1 between a and b, held, and back to 0 between c and d.
inline float Hold(float a, float b, float c, float d, float phase) {
    return Ease(a, b, phase) * (1 - Ease(c, d, phase));
}

class ClipWriter {
public:
    ClipWriter(const engine::Skeleton& skeleton, const char* name, float length, bool loop,
               int keys)
        : m_skeleton(skeleton),
          m_clip(std::make_shared<engine::AnimationClip>(name, length, loop)),
          m_keys(keys) {}

    // Degrees about x, y, z on top of the bind rotation, by phase.
    void Turn(std::string_view bone, const std::function<engine::Vec3(float)>& degrees) {
        const engine::BonePose& bind = Bind(bone);
        for (int k = 0; k <= m_keys; ++k) {
            const float phase = static_cast<float>(k) / static_cast<float>(m_keys);
            m_clip->AddRotationKey(bone, phase * m_clip->length(),
                                   bind.rotation * engine::Euler(degrees(phase)));
        }
    }
    // Metres on top of the bind position, in the parent's space, by phase.
    void Shift(std::string_view bone, const std::function<engine::Vec3(float)>& metres) {
        const engine::BonePose& bind = Bind(bone);
        for (int k = 0; k <= m_keys; ++k) {
            const float phase = static_cast<float>(k) / static_cast<float>(m_keys);
            m_clip->AddPositionKey(bone, phase * m_clip->length(), bind.position + metres(phase));
        }
    }
    // The same motion on both sides, mirrored: sideways turns change sign on the left.
    void TurnBoth(std::string_view left, std::string_view right,
                  const std::function<engine::Vec3(float)>& rightDegrees) {
        Turn(right, rightDegrees);
        Turn(left, [&](float p) {
            const engine::Vec3 d = rightDegrees(p);
            return engine::Vec3{d.x, -d.y, -d.z};
        });
    }
    // A named moment, at a phase of the clip.
    void Event(const char* name, float phase) {
        m_clip->AddEvent({.time = phase * m_clip->length(), .name = name});
    }

    ClipRef Done() { return m_clip; }

private:
    const engine::BonePose& Bind(std::string_view bone) const {
        return m_skeleton.bone(m_skeleton.FindBone(bone)).bind;
    }

    const engine::Skeleton& m_skeleton;
    std::shared_ptr<engine::AnimationClip> m_clip;
    int m_keys;
};

}  // namespace content
