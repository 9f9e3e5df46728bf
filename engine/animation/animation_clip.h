// A clip: keyframed local poses for named bones over a length of time, looping or not, with
// events at times. Clips are made in code and shared by every animator that plays them.
//
//   auto wave = std::make_shared<AnimationClip>("Wave", 1.2f, true);
//   wave->AddRotationKey("RightLowerArm", 0.0f, Euler(0, 0, 100));
//   wave->AddRotationKey("RightLowerArm", 0.6f, Euler(0, 0, 140));
//   wave->AddEvent({.time = 0.6f, .name = "Hello"});
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/bone_pose.h"
#include "engine/core/maths.h"

namespace engine {

template <class T>
struct Keyframe {
    float time;  // seconds
    T value;
};

// The arc from one rotation key to the next, worked out once when the keys are added: sampling
// then costs two sines instead of an arc cosine and three sines, with the same result.
struct RotationSpan {
    bool flip = false;    // the next key is negated, so that the turn takes the short way round
    bool linear = false;  // the keys are so close that they are mixed linearly
    float angle = 0, sinAngle = 0;
};

// One bone's channels; an empty channel leaves that part of the pose as it was.
struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> scale;
    std::vector<RotationSpan> rotationSpans;  // one for each rotation key but the last
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }  // seconds, above zero
    bool loop() const { return m_loop; }

    // Keys go in time order whatever order they are added in; a key at a time already keyed
    // replaces it. Times are clamped to [0, length].
    void AddPositionKey(std::string_view bone, float time, Vec3 position);
    void AddRotationKey(std::string_view bone, float time, Quat rotation);
    void AddScaleKey(std::string_view bone, float time, Vec3 scale);
    void AddEvent(AnimationEvent event);

    std::span<const BoneTrack> tracks() const { return m_tracks; }
    const BoneTrack* FindTrack(std::string_view bone) const;
    std::span<const AnimationEvent> events() const { return m_events; }  // in time order

    // Writes the keyed channels of track at time (seconds, clamped to the clip) into pose.
    static void SampleTrack(const BoneTrack& track, float time, BonePose& pose);

private:
    BoneTrack& Track(std::string_view bone);

    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<BoneTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
