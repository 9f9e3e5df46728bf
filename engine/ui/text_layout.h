// Lays text out in a box: UTF-8 in, rich-text colour runs (<color=#RRGGBB> ... </color>, also
// #RRGGBBAA) read, lines broken at explicit breaks and, when wrapping, between words (a word
// wider than the box breaks between letters), each line aligned and the block placed. Also
// measures text for layouts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 40;    // canvas units from one line to the next, before line spacing
    float lineSpacing = 1;  // multiplies the distance between lines
    bool wrap = true;
    bool richText = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    Color color{1, 1, 1, 1};
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    Rect plane;  // canvas units, in the box's space
    Rect uv;     // atlas coordinates, v down; empty for a blank glyph
    Color color;
};

struct TextLine {
    float width = 0;     // canvas units, without trailing spaces
    float baseline = 0;  // y of the pen, in the box's space
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs only
    std::vector<TextLine> lines;
    Vec2 size{0};  // of the whole block: the widest line, and the lines' height
};

// Lays text out in a box; a box of width 0 or less never wraps.
TextLayout LayOutText(std::string_view text, Font& font, const TextSettings& settings,
                      const Rect& box);
// The size the text takes: unwrapped, or wrapped at a width when one is given.
Vec2 MeasureText(std::string_view text, Font& font, const TextSettings& settings,
                 float wrapWidth = 0);

}  // namespace engine
