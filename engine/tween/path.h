// A path through space for a tween to follow: straight lines, a Catmull-Rom spline through its
// points, or cubic Bezier segments. Its length is measured once, so a mover can go along it at a
// constant speed.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace engine {

enum class PathType { Linear, CatmullRom, CubicBezier };

// How a mover turns along its path: not at all, its +z along the way (up kept up), or, seen from
// the side in a 2D view, its +x along the way by turning about z only.
enum class PathOrientation { None, Full3D, SideView2D };

// How a tween moves along a path.
struct PathSettings {
    PathType type = PathType::Linear;
    int resolution = 10;        // measured pieces per curved segment
    bool constantSpeed = true;  // false: each segment takes an equal share of the time
    PathOrientation orientation = PathOrientation::None;
    float lookAhead = 0.01f;  // fraction of the path ahead that the mover looks at
};

class Path {
public:
    // For Linear and CatmullRom, the points that the path goes through, in order. For CubicBezier,
    // the start, then three points a segment: the segment's end, the control point leaving its
    // start and the control point arriving at its end. Resolution is the number of pieces each
    // curved segment is measured in.
    Path(PathType type, std::vector<Vec3> points, int resolution = 10);

    PathType type() const { return m_type; }
    int segmentCount() const { return m_segments; }
    float length() const { return m_total; }  // metres, as measured
    Vec3 start() const;
    Vec3 end() const;

    // The point at a parameter in [0, 1], each segment taking an equal share.
    Vec3 PointAt(float t) const;
    // The point at a fraction of the path's length in [0, 1]: constant speed.
    Vec3 PointAtDistance(float fraction) const;

private:
    Vec3 SegmentPoint(int segment, float s) const;
    float ParameterAtDistance(float fraction) const;

    PathType m_type;
    std::vector<Vec3> m_points;
    int m_segments = 0;
    int m_resolution = 1;
    std::vector<float> m_lengths;  // cumulative length at each measured piece's end
    float m_total = 0;
};

}  // namespace engine
