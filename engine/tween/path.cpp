#include "engine/tween/path.h"

#include <algorithm>

namespace engine {

Path::Path(PathType type, std::vector<Vec3> points, int resolution)
    : m_type(type), m_points(std::move(points)) {
    if (m_points.empty()) m_points.push_back(Vec3{0});
    if (m_type == PathType::CubicBezier) {
        // Incomplete trailing segments are dropped rather than guessed.
        m_segments = static_cast<int>((m_points.size() - 1) / 3);
        m_points.resize(static_cast<size_t>(m_segments) * 3 + 1);
    } else {
        m_segments = static_cast<int>(m_points.size()) - 1;
    }
    m_resolution = m_type == PathType::Linear ? 1 : std::max(1, resolution);
    m_lengths.reserve(static_cast<size_t>(m_segments * m_resolution));
    for (int s = 0; s < m_segments; ++s) {
        Vec3 prev = SegmentPoint(s, 0);
        for (int i = 1; i <= m_resolution; ++i) {
            const Vec3 p = SegmentPoint(s, static_cast<float>(i) / m_resolution);
            m_total += glm::length(p - prev);
            m_lengths.push_back(m_total);
            prev = p;
        }
    }
}

Vec3 Path::start() const { return m_points.front(); }
Vec3 Path::end() const {
    if (m_type == PathType::CubicBezier && m_segments > 0)
        return m_points[static_cast<size_t>(m_segments) * 3 - 2];
    return m_points.back();
}

Vec3 Path::SegmentPoint(int segment, float s) const {
    switch (m_type) {
        case PathType::Linear: {
            const Vec3 a = m_points[static_cast<size_t>(segment)];
            const Vec3 b = m_points[static_cast<size_t>(segment) + 1];
            return a + (b - a) * s;
        }
        case PathType::CatmullRom: {
            // The ends are extended by mirroring, so the path leaves and arrives in a straight
            // line's direction.
            const int n = static_cast<int>(m_points.size());
            auto at = [&](int i) -> Vec3 {
                if (i < 0) return 2.0f * m_points[0] - m_points[1];
                if (i >= n) return 2.0f * m_points[n - 1] - m_points[n - 2];
                return m_points[static_cast<size_t>(i)];
            };
            const Vec3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1),
                       p3 = at(segment + 2);
            const float s2 = s * s, s3 = s2 * s;
            return 0.5f *
                   (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                    (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
        }
        case PathType::CubicBezier: {
            const size_t base = static_cast<size_t>(segment) * 3;
            const Vec3 a = segment == 0 ? m_points[0] : m_points[base - 2];
            const Vec3 end = m_points[base + 1];
            const Vec3 c1 = m_points[base + 2];
            const Vec3 c2 = m_points[base + 3];
            const float u = 1 - s;
            return u * u * u * a + 3 * u * u * s * c1 + 3 * u * s * s * c2 + s * s * s * end;
        }
    }
    return m_points.front();
}

Vec3 Path::PointAt(float t) const {
    if (m_segments == 0) return m_points.front();
    const float x = std::clamp(t, 0.0f, 1.0f) * m_segments;
    const int segment = std::min(static_cast<int>(x), m_segments - 1);
    return SegmentPoint(segment, x - segment);
}

float Path::ParameterAtDistance(float fraction) const {
    if (m_total <= 0) return std::clamp(fraction, 0.0f, 1.0f);
    const float d = std::clamp(fraction, 0.0f, 1.0f) * m_total;
    const auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), d);
    const int piece =
        std::min(static_cast<int>(it - m_lengths.begin()), static_cast<int>(m_lengths.size()) - 1);
    const float before = piece > 0 ? m_lengths[static_cast<size_t>(piece) - 1] : 0;
    const float span = m_lengths[static_cast<size_t>(piece)] - before;
    const float within = span > 0 ? (d - before) / span : 0;
    return (piece + within) / static_cast<float>(m_lengths.size());
}

Vec3 Path::PointAtDistance(float fraction) const { return PointAt(ParameterAtDistance(fraction)); }

}  // namespace engine
