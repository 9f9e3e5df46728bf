#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A point of the sprite region at a normalised place (y up) to texture coordinates (v down).
Vec2 UvAt(const Rect& uv, Vec2 n) {
    return {uv.min.x + uv.width() * n.x, uv.max.y - uv.height() * n.y};
}

}  // namespace

void UiImage::SetNativeSize() {
    if (_sprite.size.x > 0 && _sprite.size.y > 0) rectTransform().SetSize(_sprite.size);
}

Rect UiImage::DrawRect() const {
    Rect r = rectTransform().rect();
    if (!_preserveAspect || _type == ImageType::Sliced || _sprite.size.x <= 0 ||
        _sprite.size.y <= 0)
        return r;
    const float spriteAspect = _sprite.size.x / _sprite.size.y;
    Vec2 s = r.size();
    if (s.x / s.y > spriteAspect)
        s.x = s.y * spriteAspect;
    else
        s.y = s.x / spriteAspect;
    return Rect::FromSize(r.center() - s * 0.5f, s);
}

void UiImage::Populate(std::vector<UiQuad>& out) const {
    const Rect r = DrawRect();
    if (r.empty()) return;
    switch (_type) {
        case ImageType::Simple:
            out.push_back(MakeQuad(r, _sprite.uv, _color, _sprite.texture));
            break;
        case ImageType::Sliced: PopulateSliced(out, r); break;
        case ImageType::Filled: PopulateFilled(out, r); break;
    }
}

void UiImage::PopulateSliced(std::vector<UiQuad>& out, const Rect& r) const {
    const RectOffset& b = _sprite.border;
    Vec2 lo{b.left * _borderScale, b.bottom * _borderScale};
    Vec2 hi{b.right * _borderScale, b.top * _borderScale};
    // Borders wider than the rectangle shrink together, so that the corners still meet.
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lo[axis] + hi[axis];
        if (total > r.size()[axis] && total > 0) {
            const float k = r.size()[axis] / total;
            lo[axis] *= k;
            hi[axis] *= k;
        }
    }
    const Vec2 spriteSize = glm::max(_sprite.size, Vec2{1});
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
    const float us[4] = {0, b.left / spriteSize.x, 1 - b.right / spriteSize.x, 1};
    const float vs[4] = {0, b.bottom / spriteSize.y, 1 - b.top / spriteSize.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect p{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            if (p.empty()) continue;
            const Vec2 a = UvAt(_sprite.uv, {us[i], vs[j]});
            const Vec2 c = UvAt(_sprite.uv, {us[i + 1], vs[j + 1]});
            out.push_back(MakeQuad(p, Rect{{a.x, c.y}, {c.x, a.y}}, _color, _sprite.texture));
        }
}

void UiImage::PopulateFilled(std::vector<UiQuad>& out, const Rect& r) const {
    const float amount = Clamp01(_fillAmount);
    if (amount <= 0) return;
    if (_fillMethod == FillMethod::Radial) return PopulateRadial(out, r);
    // The filled part as a normalised rectangle of the sprite.
    Rect n{{0, 0}, {1, 1}};
    if (_fillMethod == FillMethod::Horizontal) {
        if (_fillOrigin == FillOrigin::Right)
            n.min.x = 1 - amount;
        else
            n.max.x = amount;
    } else {
        if (_fillOrigin == FillOrigin::Top)
            n.min.y = 1 - amount;
        else
            n.max.y = amount;
    }
    const Rect p{r.PointAt(n.min), r.PointAt(n.max)};
    const Vec2 a = UvAt(_sprite.uv, n.min), c = UvAt(_sprite.uv, n.max);
    out.push_back(MakeQuad(p, Rect{{a.x, c.y}, {c.x, a.y}}, _color, _sprite.texture));
}

void UiImage::PopulateRadial(std::vector<UiQuad>& out, const Rect& r) const {
    // Worked in a square from -1 to 1 that maps onto the rectangle. The ring is cut into four
    // quadrants, each starting on an axis; the part of a quadrant that is filled is the centre,
    // the point where the fill starts, the quadrant's corner if the fill passes it, and the point
    // where it ends: at most four corners, so one quad a quadrant.
    Vec2 start{0, -1};
    switch (_fillOrigin) {
        case FillOrigin::Bottom: start = {0, -1}; break;
        case FillOrigin::Right: start = {1, 0}; break;
        case FillOrigin::Top: start = {0, 1}; break;
        case FillOrigin::Left: start = {-1, 0}; break;
    }
    const float sweep = Clamp01(_fillAmount) * 360.0f;
    const float turn = _fillClockwise ? -1.0f : 1.0f;
    auto onSquare = [&](float degrees) {
        const float a = turn * degrees * kDeg2Rad;
        const Vec2 d{start.x * std::cos(a) - start.y * std::sin(a),
                     start.x * std::sin(a) + start.y * std::cos(a)};
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    auto toQuadCorner = [&](Vec2 s) {
        const Vec2 n = s * 0.5f + 0.5f;
        return UiVertex{r.PointAt(n), UvAt(_sprite.uv, n), _color};
    };
    for (int k = 0; k < 4; ++k) {
        const float a0 = k * 90.0f;
        const float a1 = std::min(a0 + 90.0f, sweep);
        if (a1 <= a0) break;
        const Vec2 p0 = onSquare(a0), p1 = onSquare(a1);
        const Vec2 corner = a1 > a0 + 45.0f ? onSquare(a0 + 45.0f) : p1;
        UiQuad q;
        q.texture = _sprite.texture;
        q.corners = {toQuadCorner({0, 0}), toQuadCorner(p0), toQuadCorner(corner),
                     toQuadCorner(p1)};
        out.push_back(q);
    }
}

}  // namespace engine
