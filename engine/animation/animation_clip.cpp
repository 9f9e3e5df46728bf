#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, T value) {
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        at->value = value;
    else
        keys.insert(at, Keyframe<T>{time, value});
}

Vec3 Interpolate(Vec3 a, Vec3 b, float t) { return glm::mix(a, b, t); }
Quat Interpolate(Quat a, Quat b, float t) { return glm::slerp(a, b, t); }

template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return Interpolate(prev->value, next->value, (time - prev->time) / span);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length), m_loop(loop) {
    if (!(length > 0)) throw std::invalid_argument("clip '" + m_name + "' needs a length above 0");
}

BoneTrack& AnimationClip::Track(std::string_view bone) {
    for (BoneTrack& t : m_tracks)
        if (t.bone == bone) return t;
    m_tracks.push_back(BoneTrack{std::string(bone), {}, {}, {}});
    return m_tracks.back();
}

void AnimationClip::AddPositionKey(std::string_view bone, float time, Vec3 position) {
    InsertKey(Track(bone).position, std::clamp(time, 0.0f, m_length), position);
}

void AnimationClip::AddRotationKey(std::string_view bone, float time, Quat rotation) {
    InsertKey(Track(bone).rotation, std::clamp(time, 0.0f, m_length), glm::normalize(rotation));
}

void AnimationClip::AddScaleKey(std::string_view bone, float time, Vec3 scale) {
    InsertKey(Track(bone).scale, std::clamp(time, 0.0f, m_length), scale);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, m_length);
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    for (const BoneTrack& t : m_tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

void AnimationClip::SampleTrack(const BoneTrack& track, float time, BonePose& pose) {
    if (!track.position.empty()) pose.position = Sample(track.position, time);
    if (!track.rotation.empty()) pose.rotation = Sample(track.rotation, time);
    if (!track.scale.empty()) pose.scale = Sample(track.scale, time);
}

}  // namespace engine
