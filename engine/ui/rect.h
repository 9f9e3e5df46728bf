// An axis-aligned rectangle by its two corners, the UI's unit of placement: canvas space has its
// origin bottom left and y up, like the game screen.
#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace engine {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 position, Vec2 size) { return {position, position + size}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside on the low side only, so two touching rectangles never both hold a
    // point.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    // The point at a normalised place: (0, 0) bottom left, (1, 1) top right.
    Vec2 PointAt(Vec2 normalized) const { return min + size() * normalized; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

}  // namespace engine
