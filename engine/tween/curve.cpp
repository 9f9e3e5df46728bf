#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Wrap(WrapMode mode, float time, float first, float last) {
    const float span = last - first;
    const float local = time - first;
    switch (mode) {
        case WrapMode::Clamp: return std::clamp(time, first, last);
        case WrapMode::Loop: {
            float r = std::fmod(local, span);
            if (r < 0) r += span;
            return first + r;
        }
        case WrapMode::PingPong: {
            float r = std::fmod(local, 2 * span);
            if (r < 0) r += 2 * span;
            return first + (r <= span ? r : 2 * span - r);
        }
    }
    return time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const float first = m_keys.front().time, last = m_keys.back().time;
    if (m_keys.size() == 1 || last <= first) return m_keys.front().value;
    if (time < first) time = Wrap(m_pre, time, first, last);
    if (time > last) time = Wrap(m_post, time, first, last);

    // The segment whose end is the first key after the time.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_keys.end()) return m_keys.back().value;
    if (next == m_keys.begin()) return m_keys.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    // An infinite slope holds the segment at its first value: a step.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_keys.insert(at, key);
    }
    return static_cast<int>(at - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    m_keys.erase(m_keys.begin() + index);
}

}  // namespace engine
