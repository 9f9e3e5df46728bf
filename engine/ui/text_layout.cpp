/*
 * Turns a string into placed glyphs or just its extent. Decode strips the colour tags and yields
 * coloured codepoints, BreakLines cuts those into spans of indices, and BlockHeight gives the
 * height for that many lines. LayOutText and MeasureText share these steps, so with equal settings
 * and wrap width the measured size is the one laid out. All advances and font metrics are scaled
 * by the font size here.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/font.h"

namespace engine {

namespace {

// Each codepoint carries its own colour, so breaking and measuring never see the tags.
struct Char {
    char32_t codepoint;
    Color color;
};

// One codepoint from UTF-8; a malformed sequence gives U+FFFD and moves on by one byte.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 0xC3 gives 1, 0xE2 gives 2. ASCII also
    // yields -1 but returns before that is used.
    const int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Also catches a sequence cut off by the end of the text, before the loop would read past it.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps only the lead byte's payload: five, four or three bits. 0xC3 0xA9 gives 3, then 3 * 64
    // + 41 = 233.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// A colour tag's hex: six digits, or eight with alpha.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    auto [end, err] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    // Parsing stops quietly at the first character that isn't a hex digit, so the end must be
    // checked as well.
    if (err != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) return Rgb(v);
    return Rgb(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
}

// Colours form a stack, with the label's own at the bottom. A colour tag that doesn't parse, or
// any other tag, stays in the text and is drawn as written.
std::vector<Char> Decode(std::string_view text, const TextSettings& s) {
    std::vector<Char> out;
    std::vector<Color> colors{s.color};
    size_t i = 0;
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            const std::string_view rest = text.substr(i);
            if (rest.starts_with("<color=#")) {
                const size_t close = rest.find('>');
                if (close != std::string_view::npos) {
                    if (auto c = ParseHexColor(rest.substr(8, close - 8))) {
                        // Multiplies in the label's alpha, so fading the label fades its coloured
                        // runs too.
                        colors.push_back(Color{Vec3(*c), c->a * s.color.a});
                        i += close + 1;
                        continue;
                    }
                }
            } else if (rest.starts_with("</color>")) {
                // A stray closing tag is swallowed, but the base colour stays so that back()
                // always has an entry.
                if (colors.size() > 1) colors.pop_back();
                i += 8;
                continue;
            }
        }
        out.push_back({NextCodepoint(text, i), colors.back()});
    }
    return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Indices into the decoded characters, not bytes of the source; the width leaves out trailing
// spaces.
struct LineSpan {
    size_t begin, end;  // chars, end excluding the break
    float width;
};

std::vector<LineSpan> BreakLines(const std::vector<Char>& chars, Font& font, float fontSize,
                                 float maxWidth) {
    std::vector<LineSpan> lines;
    auto advance = [&](char32_t c) {
        const Glyph* g = font.Find(c);
        return g ? g->advance * fontSize : 0.0f;
    };
    auto widthOf = [&](size_t b, size_t e) {
        while (e > b && IsSpace(chars[e - 1].codepoint)) --e;  // trailing spaces take no room
        float w = 0;
        for (size_t k = b; k < e; ++k) w += advance(chars[k].codepoint);
        return w;
    };
    size_t begin = 0;
    float pen = 0;
    std::optional<size_t> lastSpace;
    for (size_t k = 0; k < chars.size(); ++k) {
        const char32_t c = chars[k].codepoint;
        if (c == '\n') {
            lines.push_back({begin, k, widthOf(begin, k)});
            begin = k + 1;
            pen = 0;
            lastSpace.reset();
            continue;
        }
        const float a = advance(c);
        // Spaces never force a break, and a line takes at least one character, so one wider than
        // the limit still moves on. A limit of 0 turns wrapping off.
        if (maxWidth > 0 && !IsSpace(c) && pen + a > maxWidth && k > begin) {
            size_t end = k, next = k;
            // Breaks at the last space and drops it; a word too long for the line is split before
            // this character. With advances of 10 and a limit of 45, "aa bb" breaks at the second
            // b into "aa" and "bb".
            if (lastSpace && *lastSpace > begin) {
                end = *lastSpace;
                next = *lastSpace + 1;
            }
            lines.push_back({begin, end, widthOf(begin, end)});
            begin = next;
            while (begin < k && IsSpace(chars[begin].codepoint)) ++begin;
            lastSpace.reset();
            pen = 0;
            // Characters already passed now open the new line, so their widths are counted again.
            for (size_t j = begin; j < k; ++j) pen += advance(chars[j].codepoint);
        }
        if (IsSpace(c)) lastSpace = k;
        pen += a;
    }
    // A text ending in a line break gets one more, empty line. The emptiness test must come before
    // back().
    if (begin < chars.size() || lines.empty() || chars.back().codepoint == '\n')
        lines.push_back({begin, chars.size(), widthOf(begin, chars.size())});
    return lines;
}

float BlockHeight(const Font& font, const TextSettings& s, size_t lineCount) {
    if (lineCount == 0) return 0;
    const float first = (font.ascender() - font.descender()) * s.fontSize;
    // Line spacing acts between lines only, so a single line's height doesn't depend on it.
    return first +
           static_cast<float>(lineCount - 1) * font.lineHeight() * s.fontSize * s.lineSpacing;
}

}  // namespace

TextLayout LayOutText(std::string_view text, Font& font, const TextSettings& s, const Rect& box) {
    TextLayout out;
    const std::vector<Char> chars = Decode(text, s);
    if (chars.empty()) return out;
    const std::vector<LineSpan> spans =
        BreakLines(chars, font, s.fontSize, s.wrap ? box.width() : 0);
    const float height = BlockHeight(font, s, spans.size());
    // The y axis points up, so this is the block's upper edge and baselines step down from it. A
    // block taller than its box spills out; nothing is cut here.
    float top = box.max.y;
    if (s.verticalAlign == TextVerticalAlign::Middle) top = box.center().y + height * 0.5f;
    if (s.verticalAlign == TextVerticalAlign::Bottom) top = box.min.y + height;
    const Vec2 atlas = font.atlasSize();
    const float step = font.lineHeight() * s.fontSize * s.lineSpacing;
    for (size_t li = 0; li < spans.size(); ++li) {
        const LineSpan& span = spans[li];
        TextLine line;
        line.width = span.width;
        line.baseline = top - font.ascender() * s.fontSize - static_cast<float>(li) * step;
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        float x = box.min.x;
        if (s.align == TextAlign::Center) x = box.center().x - span.width * 0.5f;
        if (s.align == TextAlign::Right) x = box.max.x - span.width;
        for (size_t k = span.begin; k < span.end; ++k) {
            const Glyph* g = font.Find(chars[k].codepoint);
            // A missing glyph takes no room, just as BreakLines counted it.
            if (!g) continue;
            // A glyph without an atlas region, such as a blank, moves the pen but is not output.
            if (!g->atlas.empty()) {
                PlacedGlyph p;
                p.codepoint = chars[k].codepoint;
                p.plane = Rect{Vec2{x, line.baseline} + g->plane.min * s.fontSize,
                               Vec2{x, line.baseline} + g->plane.max * s.fontSize};
                p.uv = Rect{g->atlas.min / atlas, g->atlas.max / atlas};
                p.color = chars[k].color;
                out.glyphs.push_back(p);
            }
            x += g->advance * s.fontSize;
        }
        // Counts output glyphs only, so it can be less than the line's characters.
        line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
        out.size.x = std::max(out.size.x, span.width);
        out.lines.push_back(line);
    }
    out.size.y = height;
    return out;
}

Vec2 MeasureText(std::string_view text, Font& font, const TextSettings& s, float wrapWidth) {
    const std::vector<Char> chars = Decode(text, s);
    if (chars.empty()) return Vec2{0};
    // With wrapping off the given width is ignored and only line breaks in the text split it.
    const std::vector<LineSpan> spans = BreakLines(chars, font, s.fontSize, s.wrap ? wrapWidth : 0);
    float width = 0;
    for (const LineSpan& l : spans) width = std::max(width, l.width);
    return {width, BlockHeight(font, s, spans.size())};
}

}  // namespace engine
