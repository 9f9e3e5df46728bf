#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {

template <class T>
Tween MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    Tween t =
        TweenManager::Current().Make<detail::ValueTween<T>>(std::move(get), std::move(set), end);
    t.core()->duration = std::max(0.0f, seconds);
    return t;
}

template <class T>
Tween Bound(Transform& tr, std::function<T()> get, std::function<void(T)> set, T end,
            float seconds) {
    Tween t = MakeValue<T>(std::move(get), std::move(set), end, seconds);
    t.SetTarget(tr);
    return t;
}

// A tween whose value is worked out from progress alone, starting from what it captured.
class FunctionTween final : public detail::TweenCore {
public:
    using Capturer = std::function<void()>;
    using Applier = std::function<void(float e, int loop)>;
    FunctionTween(Capturer capture, Applier apply)
        : m_capture(std::move(capture)), m_apply(std::move(apply)) {}
    void Capture() override {
        if (m_capture) m_capture();
    }
    void Apply(float e, int loop) override { m_apply(e, loop); }

private:
    Capturer m_capture;
    Applier m_apply;
};

Tween MakeFunction(Transform& tr, float seconds, FunctionTween::Capturer c,
                   FunctionTween::Applier a) {
    Tween t = TweenManager::Current().Make<FunctionTween>(std::move(c), std::move(a));
    t.core()->duration = std::max(0.0f, seconds);
    t.SetTarget(tr);
    return t;
}

Tween RotateImpl(Transform& tr, Vec3 endEuler, float seconds, RotateMode mode, bool local) {
    auto get = [&tr, local] { return local ? tr.localRotation() : tr.rotation(); };
    auto set = [&tr, local](Quat q) {
        if (local)
            tr.SetLocalRotation(q);
        else
            tr.SetRotation(q);
    };
    struct State {
        Quat q0{1, 0, 0, 0};
        Vec3 e0{0};
    };
    auto st = std::make_shared<State>();
    Tween t = MakeFunction(
        tr, seconds,
        [st, get] {
            st->q0 = get();
            st->e0 = EulerAngles(st->q0);
        },
        [st, set, endEuler, mode](float e, int) {
            switch (mode) {
                case RotateMode::Fast: set(glm::slerp(st->q0, Euler(endEuler), e)); break;
                case RotateMode::FastBeyond360: set(Euler(st->e0 + (endEuler - st->e0) * e)); break;
                case RotateMode::Add: set(st->q0 * Euler(endEuler * e)); break;
            }
        });
    return t;
}

// The decaying swing of a punch at progress e.
float Punch(float e, int vibrato, float elasticity) {
    const float decay = 1 - e;
    const float swing = std::sin(e * float(std::max(1, vibrato)) * kPi);
    return swing * decay *
           (e < 1.0f / (2 * std::max(1, vibrato)) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f));
}

Tween PunchImpl(Transform& tr, Vec3 punch, float seconds, int vibrato, float elasticity,
                std::function<Vec3()> get, std::function<void(Vec3)> set) {
    auto origin = std::make_shared<Vec3>(0);
    return MakeFunction(
        tr, seconds, [origin, get] { *origin = get(); },
        [origin, set, punch, vibrato, elasticity](float e, int) {
            set(*origin + punch * (e >= 1 ? 0.0f : Punch(e, vibrato, elasticity)));
        });
}

Tween ShakeImpl(Transform& tr, float seconds, Vec3 strength, int vibrato, float randomness,
                bool fadeOut, std::function<Vec3()> get, std::function<void(Vec3)> set) {
    // The shake's points are drawn once, from the run's seed, so a replay shakes the same.
    Random random = Random::Fresh();
    const int count = std::max(
        2, static_cast<int>(std::ceil(std::max(0.0f, seconds) * float(std::max(1, vibrato)))));
    auto points = std::make_shared<std::vector<Vec3>>();
    Vec3 dir = random.OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        const float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
        // Each move turns away from the last by up to `randomness` degrees, mostly reversing.
        const Quat turn =
            AngleAxis(180.0f + random.Range(-randomness, randomness), random.OnUnitSphere());
        dir = glm::normalize(turn * dir);
        points->push_back(dir * strength * fade);
    }
    points->push_back(Vec3{0});
    auto origin = std::make_shared<Vec3>(0);
    Tween t = MakeFunction(
        tr, seconds, [origin, get] { *origin = get(); },
        [origin, set, points](float e, int) {
            const float x = std::clamp(e, 0.0f, 1.0f) * float(points->size() - 1);
            const size_t i = std::min(points->size() - 2, static_cast<size_t>(x));
            set(*origin + glm::mix((*points)[i], (*points)[i + 1], x - float(i)));
        });
    t.SetEase(Ease::Linear);
    return t;
}

}  // namespace

namespace Tweens {

Tween To(std::function<float()> g, std::function<void(float)> s, float e, float d) {
    return MakeValue(std::move(g), std::move(s), e, d);
}
Tween To(std::function<int()> g, std::function<void(int)> s, int e, float d) {
    return MakeValue(std::move(g), std::move(s), e, d);
}
Tween To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 e, float d) {
    return MakeValue(std::move(g), std::move(s), e, d);
}
Tween To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 e, float d) {
    return MakeValue(std::move(g), std::move(s), e, d);
}
Tween To(std::function<Vec4()> g, std::function<void(Vec4)> s, Vec4 e, float d) {
    return MakeValue(std::move(g), std::move(s), e, d);
}

Tween To(std::function<Quat()> get, std::function<void(Quat)> set, Quat end, float seconds) {
    auto q0 = std::make_shared<Quat>(1, 0, 0, 0);
    Tween t = TweenManager::Current().Make<FunctionTween>(
        [q0, get] { *q0 = get(); }, [q0, set, end](float e, int) { set(glm::slerp(*q0, end, e)); });
    t.core()->duration = std::max(0.0f, seconds);
    return t;
}

Tween Move(Transform& t, Vec3 end, float s) {
    return Bound<Vec3>(
        t, [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, end, s);
}
Tween LocalMove(Transform& t, Vec3 end, float s) {
    return Bound<Vec3>(
        t, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, end, s);
}
Tween MoveX(Transform& t, float end, float s) {
    return Bound<float>(
        t, [&t] { return t.position().x; },
        [&t](float v) {
            Vec3 p = t.position();
            p.x = v;
            t.SetPosition(p);
        },
        end, s);
}
Tween MoveY(Transform& t, float end, float s) {
    return Bound<float>(
        t, [&t] { return t.position().y; },
        [&t](float v) {
            Vec3 p = t.position();
            p.y = v;
            t.SetPosition(p);
        },
        end, s);
}
Tween MoveZ(Transform& t, float end, float s) {
    return Bound<float>(
        t, [&t] { return t.position().z; },
        [&t](float v) {
            Vec3 p = t.position();
            p.z = v;
            t.SetPosition(p);
        },
        end, s);
}
Tween Rotate(Transform& t, Vec3 e, float s, RotateMode m) { return RotateImpl(t, e, s, m, false); }
Tween LocalRotate(Transform& t, Vec3 e, float s, RotateMode m) {
    return RotateImpl(t, e, s, m, true);
}
Tween Scale(Transform& t, Vec3 end, float s) {
    return Bound<Vec3>(
        t, [&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, end, s);
}
Tween Scale(Transform& t, float end, float s) { return Scale(t, Vec3{end}, s); }

Tween LookAt(Transform& t, Vec3 point, float seconds) {
    auto q0 = std::make_shared<Quat>(1, 0, 0, 0);
    auto q1 = std::make_shared<Quat>(1, 0, 0, 0);
    return MakeFunction(
        t, seconds,
        [&t, q0, q1, point] {
            *q0 = t.rotation();
            const Vec3 d = point - t.position();
            *q1 = glm::dot(d, d) > kEpsilon ? LookRotation(d) : *q0;
        },
        [&t, q0, q1](float e, int) { t.SetRotation(glm::slerp(*q0, *q1, e)); });
}

Tween PunchPosition(Transform& t, Vec3 p, float s, int v, float el) {
    return PunchImpl(
        t, p, s, v, el, [&t] { return t.localPosition(); },
        [&t](Vec3 x) { t.SetLocalPosition(x); });
}
Tween PunchScale(Transform& t, Vec3 p, float s, int v, float el) {
    return PunchImpl(
        t, p, s, v, el, [&t] { return t.localScale(); }, [&t](Vec3 x) { t.SetLocalScale(x); });
}
Tween PunchRotation(Transform& t, Vec3 p, float s, int v, float el) {
    auto base = std::make_shared<Quat>(1, 0, 0, 0);
    return MakeFunction(
        t, s, [&t, base] { *base = t.localRotation(); },
        [&t, base, p, v, el](float e, int) {
            t.SetLocalRotation(*base * Euler(p * (e >= 1 ? 0.0f : Punch(e, v, el))));
        });
}

Tween ShakePosition(Transform& t, float s, Vec3 st, int v, float r, bool f) {
    return ShakeImpl(
        t, s, st, v, r, f, [&t] { return t.localPosition(); },
        [&t](Vec3 x) { t.SetLocalPosition(x); });
}
Tween ShakeScale(Transform& t, float s, Vec3 st, int v, float r, bool f) {
    return ShakeImpl(
        t, s, st, v, r, f, [&t] { return t.localScale(); }, [&t](Vec3 x) { t.SetLocalScale(x); });
}
Tween ShakeRotation(Transform& t, float s, Vec3 st, int v, float r, bool f) {
    auto base = std::make_shared<Quat>(1, 0, 0, 0);
    return ShakeImpl(
        t, s, st, v, r, f,
        [&t, base] {
            *base = t.localRotation();
            return Vec3{0};
        },
        [&t, base](Vec3 x) { t.SetLocalRotation(*base * Euler(x)); });
}

Tween Path(Transform& t, std::vector<Vec3> points, float seconds, PathType type, bool orient) {
    auto path = std::make_shared<std::unique_ptr<TweenPath>>();
    auto pts = std::make_shared<std::vector<Vec3>>(std::move(points));
    Tween tw = MakeFunction(
        t, seconds,
        [&t, path, pts, type] {
            std::vector<Vec3> all{t.position()};
            all.insert(all.end(), pts->begin(), pts->end());
            *path = std::make_unique<TweenPath>(std::move(all), type);
        },
        [&t, path, orient](float e, int) {
            if (!*path) return;
            t.SetPosition((*path)->Evaluate(e));
            if (orient) {
                const Vec3 d = (*path)->Direction(e);
                if (glm::dot(d, d) > kEpsilon) t.SetRotation(LookRotation(d));
            }
        });
    return tw;
}

Tween DelayedCall(float seconds, std::function<void()> f, bool unscaled) {
    Tween t = TweenManager::Current().Make<detail::EmptyTween>();
    t.core()->duration = std::max(0.0f, seconds);
    t.core()->ease = Ease::Linear;
    t.core()->unscaled = unscaled;
    t.OnComplete(std::move(f));
    return t;
}

Sequence MakeSequence() { return TweenManager::Current().MakeSequence(); }

void KillAll(const Object& target, bool complete) {
    TweenManager::Current().KillAll(target, complete);
}

}  // namespace Tweens

// ---- paths ----------------------------------------------------------------------------------

TweenPath::TweenPath(std::vector<Vec3> points, PathType type)
    : m_points(std::move(points)), m_type(type) {
    if (m_points.empty()) m_points.push_back(Vec3{0});
    constexpr int kSamples = 64;  // per segment, for walking by distance
    const int segments = std::max(1, static_cast<int>(m_points.size()) - 1);
    m_arc.push_back(0);
    Vec3 prev = Raw(0);
    for (int i = 1; i <= segments * kSamples; ++i) {
        const Vec3 p = Raw(float(i) / float(segments * kSamples));
        m_length += glm::length(p - prev);
        m_arc.push_back(m_length);
        prev = p;
    }
}

Vec3 TweenPath::Raw(float u) const {
    const int n = static_cast<int>(m_points.size());
    if (n == 1) return m_points[0];
    u = std::clamp(u, 0.0f, 1.0f);
    const float x = u * float(n - 1);
    const int i = std::min(n - 2, static_cast<int>(x));
    const float s = x - float(i);
    const Vec3 p1 = m_points[size_t(i)], p2 = m_points[size_t(i + 1)];
    const Vec3 p0 = i > 0 ? m_points[size_t(i - 1)] : p1 + (p1 - p2);
    const Vec3 p3 = i + 2 < n ? m_points[size_t(i + 2)] : p2 + (p2 - p1);
    switch (m_type) {
        case PathType::Linear: return glm::mix(p1, p2, s);
        case PathType::CatmullRom: {
            const float s2 = s * s, s3 = s2 * s;
            return 0.5f *
                   ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                    (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
        }
        case PathType::Bezier: {
            // Cubic pieces through the points, with handles from the neighbours.
            const Vec3 c1 = p1 + (p2 - p0) / 6.0f, c2 = p2 - (p3 - p1) / 6.0f;
            const float r = 1 - s;
            return r * r * r * p1 + 3 * r * r * s * c1 + 3 * r * s * s * c2 + s * s * s * p2;
        }
    }
    return p1;
}

Vec3 TweenPath::Evaluate(float t) const {
    if (m_length <= 0) return m_points.back();
    const float d = std::clamp(t, 0.0f, 1.0f) * m_length;
    auto it = std::lower_bound(m_arc.begin(), m_arc.end(), d);
    const size_t i = std::max<size_t>(1, static_cast<size_t>(it - m_arc.begin()));
    const size_t samples = m_arc.size() - 1;
    const float a = m_arc[std::min(i, samples) - 1], b = m_arc[std::min(i, samples)];
    const float f = b > a ? (d - a) / (b - a) : 0;
    return Raw((float(std::min(i, samples) - 1) + f) / float(samples));
}

Vec3 TweenPath::Direction(float t) const {
    const float h = 1e-3f;
    return SafeNormalize(Evaluate(std::min(1.0f, t + h)) - Evaluate(std::max(0.0f, t - h)));
}

}  // namespace engine
