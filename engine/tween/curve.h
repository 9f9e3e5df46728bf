// A keyframed curve: values at times, joined by cubic Hermite segments whose slopes the keys
// give. Outside its keys a curve holds its end value, repeats, or runs back and forth. Designers
// shape falloffs and custom eases with it.
#pragma once

#include <span>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;  // seconds, or whatever unit the curve's user reads it in
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per unit of time
    float outTangent = 0;  // slope leaving the key
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Adds a key in time order and returns its index; a key at the same time is replaced.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);  // an index out of range changes nothing
    std::span<const Keyframe> keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }

    WrapMode preWrapMode() const { return m_pre; }
    WrapMode postWrapMode() const { return m_post; }
    void SetPreWrapMode(WrapMode mode) { m_pre = mode; }
    void SetPostWrapMode(WrapMode mode) { m_post = mode; }

private:
    std::vector<Keyframe> m_keys;  // sorted by time
    WrapMode m_pre = WrapMode::Clamp;
    WrapMode m_post = WrapMode::Clamp;
};

}  // namespace engine
