// The base of everything the UI draws: a colour, whether touches stop on it, and the quads it
// makes in its own rectangle's space. The UI turns those into each canvas's draw list.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public Component {
public:
    Color _color{1, 1, 1, 1};    // linear
    bool _raycastTarget = true;  // touches stop here; an invisible area may still catch them

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    // A second colour multiplied in, that controls such as a button's states set.
    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    // Appends this graphic's quads, positioned in its rectangle's own space, coloured with
    // _color (the tint and group alpha are multiplied in later).
    virtual void Populate(std::vector<UiQuad>& out) const = 0;

    // Whether a point of its own space lands on it, given its rectangle there; anywhere on the
    // rectangle by default.
    virtual bool Hits(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

protected:
    // One upright quad; uv is the texture region with v growing downward, as images are stored.
    static UiQuad MakeQuad(const Rect& position, const Rect& uv, Color color,
                           TextureId texture = kWhiteTexture);

private:
    Color m_tint{1, 1, 1, 1};
};

}  // namespace engine
