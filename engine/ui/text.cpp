#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"

namespace engine {

Font* Text::ResolveFont() const {
    if (_font) return _font;
    FontLibrary& fonts = UiSystem::Current().fonts();
    Font* f = fonts.defaultFont();
    if (!f) {
        static bool s_reported = false;
        if (!s_reported) log::Error("{}: {}", Describe(), fonts.error());
        s_reported = true;
    }
    return f;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = _fontSize;
    s.lineSpacing = _lineSpacing;
    s.wrap = _wrap;
    s.richText = _richText;
    s.align = _align;
    s.verticalAlign = _verticalAlign;
    s.color = _color;
    return s;
}

TextSettings Text::Fitted(Font& font) const {
    TextSettings s = Settings();
    if (_minFontSize <= 0 || _minFontSize >= _fontSize || _text.empty()) return s;
    const Rect box = rectTransform().rect();
    const Vec2 room = box.size();
    // Measured at the full size; the text's extent scales with its size, so one step finds the
    // size that fits, and a few more settle where a wrap changes with it.
    for (int i = 0; i < 4; ++i) {
        const Vec2 need = MeasureText(_text, font, s, s.wrap ? room.x : 0);
        const float fit = std::min(need.x > room.x ? room.x / need.x : 1.0f,
                                   need.y > room.y ? room.y / need.y : 1.0f);
        if (fit >= 0.999f) break;
        s.fontSize = std::max(_minFontSize, s.fontSize * fit * 0.98f);
        if (s.fontSize <= _minFontSize) break;
    }
    return s;
}

Vec2 Text::PreferredSize(float wrapWidth) const {
    Font* f = ResolveFont();
    return f ? MeasureText(_text, *f, Settings(), wrapWidth) : Vec2{0};
}

TextLayout Text::Layout() const {
    Font* f = ResolveFont();
    return f ? LayOutText(_text, *f, Fitted(*f), rectTransform().rect()) : TextLayout{};
}

void Text::Populate(std::vector<UiQuad>& out) const {
    Font* f = ResolveFont();
    if (!f || _text.empty()) return;
    const TextSettings s = Fitted(*f);
    const TextLayout layout = LayOutText(_text, *f, s, rectTransform().rect());
    // The outline in the field's units: canvas units to atlas pixels, then to the field's range.
    const float atlasPixels = _outlineWidth * FontLibrary::kBaseSize / std::max(s.fontSize, 1.0f);
    SdfStyle style;
    style.outline = std::clamp(0.5f * atlasPixels / kSdfSpread, 0.0f, 0.45f);
    style.outlineColor = _outlineColor;
    for (const PlacedGlyph& g : layout.glyphs) {
        UiQuad q = MakeQuad(g.plane, g.uv, g.color, f->atlas());
        q.sdf = true;
        q.sdfStyle = style;
        out.push_back(q);
    }
}

}  // namespace engine
