// Fonts as distance fields: each glyph is drawn once into a shared atlas as a signed distance
// field, so text stays crisp at any size and can take an outline. Glyphs are made when first
// asked for. The library finds Quicksand Bold and, behind it for the icons (codepoints from
// U+E000), the Material icon font, through fontconfig.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

class TextureStore;

// Atlas pixels across which the field goes from the edge to its end.
inline constexpr float kSdfSpread = 10;

struct Glyph {
    float advance = 0;  // em: multiply by the font size for canvas units
    Rect plane;         // em, from the pen on the baseline; includes the field's margin
    Rect atlas;         // atlas pixels, y down; empty for a blank glyph
};

class Font {
public:
    // A font whose glyphs are given by hand, with metrics in em; for bitmap fonts and tests.
    Font(float ascender, float descender, float lineHeight, TextureId atlas = kWhiteTexture);
    virtual ~Font();

    float ascender() const { return m_ascender; }    // em above the baseline
    float descender() const { return m_descender; }  // em below it, negative
    float lineHeight() const { return m_lineHeight; }
    TextureId atlas() const { return m_atlas; }
    // The atlas's size in pixels, for texture coordinates.
    virtual Vec2 atlasSize() const { return Vec2{1}; }

    void AddGlyph(char32_t codepoint, Glyph glyph) { m_glyphs[codepoint] = glyph; }
    // The glyph, made now if need be; this font's fallback's when it has none; else nullptr.
    const Glyph* Find(char32_t codepoint);
    void SetFallback(Font* fallback) { m_fallback = fallback; }

protected:
    // Makes a glyph that isn't there yet; false when the face has none.
    virtual bool Make(char32_t /*codepoint*/, Glyph& /*out*/) { return false; }

private:
    float m_ascender, m_descender, m_lineHeight;
    TextureId m_atlas;
    std::map<char32_t, std::optional<Glyph>> m_glyphs;
    Font* m_fallback = nullptr;
};

class FontLibrary {
public:
    explicit FontLibrary(TextureStore& textures);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Quicksand Bold, with the icons behind it; nullptr when a font is missing (error() says why).
    Font* defaultFont();
    const std::string& error() const { return m_error; }
    TextureId atlas() const;

    // Glyph size in the atlas, in pixels.
    static constexpr int kBaseSize = 56;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
    bool m_tried = false;
};

}  // namespace engine
