// A label: text drawn from the distance-field atlas, crisp at any size, aligned and wrapped in
// its rectangle, with an optional outline and <color=#RRGGBB> runs. Without a font of its own it
// takes the UI's default (Quicksand Bold, icons behind it).
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

class Text final : public Graphic {
public:
    std::string _text;
    float _fontSize = 40;  // canvas units
    // Above 0, a text too big for its rectangle is drawn smaller, down to this size at the least
    // (canvas units), so that a long name fits its label.
    float _minFontSize = 0;
    float _lineSpacing = 1;
    bool _wrap = true;
    bool _richText = true;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    float _outlineWidth = 0;  // canvas units round each glyph
    Color _outlineColor{0, 0, 0, 1};
    Font* _font = nullptr;  // none: the default font

    void SetText(std::string text) { _text = std::move(text); }
    // The size the text wants: on one line, or wrapped at the given width.
    Vec2 PreferredSize(float wrapWidth = 0) const;
    // The text as it stands now, laid out in the rectangle.
    TextLayout Layout() const;

    void Populate(std::vector<UiQuad>& out) const override;

private:
    Font* ResolveFont() const;
    TextSettings Settings() const;
    // The settings at the size the text is drawn at: `_fontSize`, or smaller to fit.
    TextSettings Fitted(Font& font) const;
};

}  // namespace engine
