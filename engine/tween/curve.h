// A keyframed curve: values at times with in and out tangents, evaluated with cubic Hermite
// interpolation, and clamped, looped or ping-ponged outside its keys.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 with no keys; the only key's value with one.
    float Evaluate(float time) const;

    void AddKey(CurveKey key);  // kept in time order
    const std::vector<CurveKey>& keys() const { return m_keys; }
    float length() const { return m_keys.empty() ? 0 : m_keys.back().time - m_keys.front().time; }

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float WrapTime(float t) const;
    std::vector<CurveKey> m_keys;
};

}  // namespace engine
