/*
 * Stores keyframes per bone and turns them into a pose at a given time. Adding a key clamps its
 * time and puts it in order, and a rotation key also has its track's arcs worked out again, so
 * sampling only reads. Sampling relies on what the adding methods keep up: key times strictly rise
 * within a channel, and there is one arc fewer than there are rotation keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, T value) {
    // Finds the first key that is not earlier than time. Replacing on an equal time keeps two keys
    // from sharing one, which would make KeyBefore divide by zero.
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        at->value = value;
    else
        keys.insert(at, Keyframe<T>{time, value});
}

// The index of the key before time, which lies strictly between the first key and the last, and
// how far time is from that key to the next (0 to 1). Keys are mostly evenly spaced: the index is
// guessed from where time lies between the ends, and searched for only when the guess is wrong.
template <class T>
size_t KeyBefore(const std::vector<Keyframe<T>>& keys, float time, float& t) {
    const size_t last = keys.size() - 1;
    const float front = keys.front().time, span = keys.back().time - front;
    // Rounding close to the last key could give last itself, so the guess is capped to keep i + 1
    // in range. With keys at 0, 0.1 and 1, time 0.4 guesses 0, which is wrong; the search then
    // gives 1, and t is 0.3 / 0.9, about 0.33.
    size_t i =
        std::min(last - 1, static_cast<size_t>((time - front) / span * static_cast<float>(last)));
    if (!(keys[i].time <= time && time < keys[i + 1].time)) {
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float at, const Keyframe<T>& k) { return at < k.time; });
        i = static_cast<size_t>(next - keys.begin()) - 1;
    }
    t = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
    return i;
}

Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time) {
    // Needs at least one key. Outside the keys the end values hold, and a single key is answered
    // here too, so KeyBefore gets two or more.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    float t = 0;
    const size_t i = KeyBefore(keys, time, t);
    return glm::mix(keys[i].value, keys[i + 1].value, t);
}

// The spherical interpolation of a key and the next, as glm::slerp works it out.
Quat Sample(const std::vector<Keyframe<Quat>>& keys, const std::vector<RotationSpan>& spans,
            float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    float t = 0;
    const size_t i = KeyBefore(keys, time, t);
    const RotationSpan& span = spans[i];
    const Quat& x = keys[i].value;
    const Quat z = span.flip ? -keys[i + 1].value : keys[i + 1].value;
    if (span.linear)
        return Quat(glm::mix(x.w, z.w, t), glm::mix(x.x, z.x, t), glm::mix(x.y, z.y, t),
                    glm::mix(x.z, z.z, t));
    // The weights follow the arc, not a straight line. For keys whose angle is 45 degrees, t = 0.5
    // gives each a weight of sin 22.5 / sin 45, about 0.54.
    return (std::sin((1 - t) * span.angle) * x + std::sin(t * span.angle) * z) / span.sinAngle;
}

void WorkOutSpans(BoneTrack& track) {
    // All arcs are redone because a key put in the middle changes the arcs on both sides of it. No
    // keys or one key leaves the list empty.
    track.rotationSpans.clear();
    for (size_t i = 0; i + 1 < track.rotation.size(); ++i) {
        const Quat& x = track.rotation[i].value;
        const Quat& y = track.rotation[i + 1].value;
        RotationSpan span;
        float cosTheta = glm::dot(x, y);
        // A quaternion and its negative are the same rotation, so a dot product of -0.8 is treated
        // as 0.8 with the next key negated.
        if (cosTheta < 0) {
            span.flip = true;
            cosTheta = -cosTheta;
        }
        // Near-equal keys would make sinAngle close to zero and the division useless. This also
        // catches a cosine that rounding has pushed above 1, for which acos has no answer.
        span.linear = cosTheta > 1 - glm::epsilon<float>();
        if (!span.linear) {
            span.angle = std::acos(cosTheta);
            span.sinAngle = std::sin(span.angle);
        }
        track.rotationSpans.push_back(span);
    }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length), m_loop(loop) {
    // Written as a negation so that NaN is refused as well. The message reads m_name because name
    // has been moved from.
    if (!(length > 0)) throw std::invalid_argument("clip '" + m_name + "' needs a length above 0");
}

// Finds the bone's track or adds an empty one. The reference holds only until another track is
// added, since the vector may move its elements.
BoneTrack& AnimationClip::Track(std::string_view bone) {
    for (BoneTrack& t : m_tracks)
        if (t.bone == bone) return t;
    m_tracks.push_back(BoneTrack{std::string(bone), {}, {}, {}, {}});
    return m_tracks.back();
}

void AnimationClip::AddPositionKey(std::string_view bone, float time, Vec3 position) {
    InsertKey(Track(bone).position, std::clamp(time, 0.0f, m_length), position);
}

void AnimationClip::AddRotationKey(std::string_view bone, float time, Quat rotation) {
    BoneTrack& track = Track(bone);
    // The arcs treat the dot product of two keys as a cosine, which is true only for unit
    // quaternions.
    InsertKey(track.rotation, std::clamp(time, 0.0f, m_length), glm::normalize(rotation));
    WorkOutSpans(track);
}

void AnimationClip::AddScaleKey(std::string_view bone, float time, Vec3 scale) {
    InsertKey(Track(bone).scale, std::clamp(time, 0.0f, m_length), scale);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, m_length);
    // An event goes after those already at its time, so events at the same moment keep the order
    // they were added in and none is replaced.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    // Gives null for a bone without keys; the pointer is good until a new track is added.
    for (const BoneTrack& t : m_tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

void AnimationClip::SampleTrack(const BoneTrack& track, float time, BonePose& pose) {
    if (!track.position.empty()) pose.position = Sample(track.position, time);
    if (!track.rotation.empty()) pose.rotation = Sample(track.rotation, track.rotationSpans, time);
    if (!track.scale.empty()) pose.scale = Sample(track.scale, time);
}

}  // namespace engine
