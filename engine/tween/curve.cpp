#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(CurveKey key) {
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    m_keys.insert(at, key);
}

float AnimationCurve::WrapTime(float t) const {
    const float start = m_keys.front().time, end = m_keys.back().time, len = end - start;
    if (len <= 0) return start;
    const CurveWrap mode = t < start ? preWrapMode : (t > end ? postWrapMode : CurveWrap::Clamp);
    switch (mode) {
        case CurveWrap::Clamp: return std::clamp(t, start, end);
        case CurveWrap::Loop: {
            float r = std::fmod(t - start, len);
            if (r < 0) r += len;
            return start + r;
        }
        case CurveWrap::PingPong: {
            float r = std::fmod(t - start, 2 * len);
            if (r < 0) r += 2 * len;
            return start + (r <= len ? r : 2 * len - r);
        }
    }
    return t;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float t = WrapTime(time);
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                               [](float x, const CurveKey& k) { return x < k.time; });
    if (hi == m_keys.begin()) return m_keys.front().value;
    if (hi == m_keys.end()) return m_keys.back().value;
    const CurveKey& a = *(hi - 1);
    const CurveKey& b = *hi;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2,
                h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
