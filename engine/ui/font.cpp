/*
 * Finds two font files through fontconfig, opens them with FreeType and renders their glyphs on
 * demand into one shared atlas. Font::Find caches each result, asks Make for a new codepoint and
 * passes on to the fallback what the face lacks. FaceFont::Make renders a glyph, gets room from
 * Impl::Pack and copies the pixels in. All measures are stored in em, so one rendering serves
 * every text size. defaultFont does the setup once, on its first call.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/texture_store.h"

namespace engine {

Font::Font(float ascender, float descender, float lineHeight, TextureId atlas)
    : m_ascender(ascender), m_descender(descender), m_lineHeight(lineHeight), m_atlas(atlas) {}

Font::~Font() = default;

const Glyph* Font::Find(char32_t codepoint) {
    auto it = m_glyphs.find(codepoint);
    if (it == m_glyphs.end()) {
        Glyph g;
        std::optional<Glyph> made;
        if (Make(codepoint, g)) made = g;
        // A failure is stored too, as an empty optional, so a missing codepoint costs one attempt.
        // Map nodes don't move, so returned glyph pointers stay valid as others are added.
        it = m_glyphs.emplace(codepoint, made).first;
    }
    if (it->second) return &*it->second;
    return m_fallback ? m_fallback->Find(codepoint) : nullptr;
}

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 4096;
constexpr int kGap = 1;  // pixels between glyphs, so that sampling never bleeds

// The file of the font that fontconfig gives for a pattern, if its family is the one asked for.
std::optional<std::string> FindFontFile(FcConfig* config, const char* pattern, const char* family) {
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return std::nullopt;
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* match = FcFontMatch(config, p, &result);
    FcPatternDestroy(p);
    if (!match) return std::nullopt;
    std::optional<std::string> file;
    FcChar8* foundFamily = nullptr;
    FcChar8* path = nullptr;
    // Fontconfig answers with the closest font it has even when the family isn't installed, so the
    // name is compared before the file is accepted.
    if (FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(foundFamily), family) == 0)
        file = reinterpret_cast<const char*>(path);
    // The path belongs to this pattern; it has been copied into the string by now.
    FcPatternDestroy(match);
    return file;
}

}  // namespace

struct FontLibrary::Impl {
    class FaceFont;

    explicit Impl(TextureStore& t) : textures(t) {
        UiBitmap image;
        image.width = kAtlasWidth;
        image.height = 1024;
        image.format = PixelFormat::Alpha8;
        image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
        atlas = textures.Add(std::move(image));
    }
    ~Impl() {
        // Each font closes its face on destruction, which needs the library still running.
        fonts.clear();
        if (library) FT_Done_FreeType(library);
    }

    Vec2 atlasSize() const {
        const UiBitmap* image = textures.Find(atlas);
        return {image->width, image->height};
    }

    // A place for a w x h block of pixels, growing the atlas downward when it is full.
    std::optional<IVec2> Pack(int w, int h) {
        if (w + kGap > kAtlasWidth) return std::nullopt;
        // Glyphs fill shelves from left to right. Blocks of 70 x 80 start at x = 1 and advance by
        // 71, so 14 fit; the fifteenth would reach 995 + 71 = 1066 and opens a new shelf at y = 1
        // + 80 + 1 = 82.
        if (shelfX + w + kGap > kAtlasWidth) {
            shelfY += shelfHeight + kGap;
            shelfX = 0;
            shelfHeight = 0;
        }
        const UiBitmap* image = textures.Find(atlas);
        while (shelfY + h + kGap > image->height) {
            // The height doubles from 1024 to 2048 and 4096, then stops.
            if (image->height * 2 > kAtlasMaxHeight) {
                if (!fullReported) log::Warning("the glyph atlas is full; some glyphs are blank");
                fullReported = true;
                return std::nullopt;
            }
            UiBitmap* grow = textures.FindForChange(atlas);
            grow->height *= 2;
            // The width is fixed, so new rows go on the end and placed glyphs keep their pixel
            // positions. Texture coordinates divided by the old height don't, so they have to be
            // worked out from the current atlasSize().
            grow->pixels.resize(static_cast<size_t>(grow->width) * grow->height, 0);
            image = grow;
        }
        const IVec2 at{shelfX, shelfY};
        shelfX += w + kGap;
        shelfHeight = std::max(shelfHeight, h);
        return at;
    }

    TextureStore& textures;
    TextureId atlas = kWhiteTexture;
    FT_Library library = nullptr;
    std::vector<std::unique_ptr<Font>> fonts;
    int shelfX = kGap, shelfY = kGap, shelfHeight = 0;
    bool fullReported = false;
};

// Owns its FT_Face, and draws into the atlas of the Impl that owns it.
class FontLibrary::Impl::FaceFont final : public Font {
public:
    FaceFont(Impl& lib, FT_Face face, float ascender, float descender, float lineHeight)
        : Font(ascender, descender, lineHeight, lib.atlas), m_lib(lib), m_face(face) {}
    ~FaceFont() override { FT_Done_Face(m_face); }

    Vec2 atlasSize() const override { return m_lib.atlasSize(); }
    FT_Face face() const { return m_face; }
    // Moves every glyph up by this many em (icons, to sit centred beside capitals).
    void SetRise(float em) { m_rise = em; }

protected:
    bool Make(char32_t codepoint, Glyph& out) override {
        const FT_UInt index = FT_Get_Char_Index(m_face, codepoint);
        // Index 0 is FreeType's answer for a character the face lacks; false sends Find on to the
        // fallback.
        if (index == 0) return false;
        if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_HINTING)) return false;
        FT_GlyphSlot slot = m_face->glyph;
        const float em = static_cast<float>(kBaseSize);
        // FreeType gives advances in 64ths of a pixel: 1792 is 28 pixels, or 0.5 em at a size of
        // 56.
        out.advance = static_cast<float>(slot->advance.x) / 64.0f / em;
        if (slot->outline.n_points == 0) return true;  // a space: advance only
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return false;
        const FT_Bitmap& b = slot->bitmap;
        const int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
        if (w == 0 || h == 0) return true;
        const std::optional<IVec2> at = m_lib.Pack(w, h);
        // With no room left the glyph still counts as made, so it is cached as blank but keeps its
        // advance and the text its spacing.
        if (!at) return true;
        // Fetched after Pack, which may have resized the pixels.
        UiBitmap* image = m_lib.textures.FindForChange(m_lib.atlas);
        // Copied row by row, since the atlas is wider than the glyph and the bitmap's own rows are
        // pitch bytes apart.
        for (int y = 0; y < h; ++y)
            std::memcpy(&image->pixels[static_cast<size_t>(at->y + y) * image->width + at->x],
                        b.buffer + static_cast<ptrdiff_t>(y) * b.pitch, static_cast<size_t>(w));
        const float left = static_cast<float>(slot->bitmap_left);
        const float top = static_cast<float>(slot->bitmap_top);
        // The plane has y up from the baseline: with top 50 and height 60 it runs from -10/56 to
        // 50/56 em. FreeType's bitmap already includes the field's margin, so the offsets do too.
        out.plane =
            Rect{{left / em, (top - h) / em + m_rise}, {(left + w) / em, top / em + m_rise}};
        out.atlas = Rect::FromSize(Vec2(*at), Vec2(w, h));
        return true;
    }

private:
    Impl& m_lib;
    FT_Face m_face;
    float m_rise = 0;
};

FontLibrary::FontLibrary(TextureStore& textures) : m_impl(std::make_unique<Impl>(textures)) {}

FontLibrary::~FontLibrary() = default;

TextureId FontLibrary::atlas() const { return m_impl->atlas; }

Font* FontLibrary::defaultFont() {
    // A failed first attempt isn't repeated: the empty list means failure, and error() keeps its
    // message.
    if (m_tried) return m_impl->fonts.empty() ? nullptr : m_impl->fonts.front().get();
    m_tried = true;
    if (FT_Init_FreeType(&m_impl->library)) {
        m_error = "FreeType could not start";
        return nullptr;
    }
    // Set before any glyph is rendered, so that the field's slope matches the kSdfSpread that
    // styles are measured in.
    FT_UInt spread = static_cast<FT_UInt>(kSdfSpread);
    FT_Property_Set(m_impl->library, "sdf", "spread", &spread);
    FT_Property_Set(m_impl->library, "bsdf", "spread", &spread);

    struct Wanted {
        const char* pattern;
        const char* family;
        const char* shown;
    };
    // The order matters: the first is the text font that is returned, the second its fallback for
    // icons.
    const Wanted wanted[] = {{"Quicksand:style=Bold", "Quicksand", "Quicksand Bold"},
                             {"Material Icons", "Material Icons", "Material Icons"}};
    // A configuration of our own, dropped once the files are found, leaves nothing behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::vector<std::optional<std::string>> files;
    for (const Wanted& w : wanted)
        files.push_back(config ? FindFontFile(config, w.pattern, w.family) : std::nullopt);
    if (config) FcConfigDestroy(config);
    for (size_t i = 0; i < std::size(wanted); ++i) {
        const Wanted& w = wanted[i];
        const std::optional<std::string>& file = files[i];
        FT_Face face = nullptr;
        if (!file || FT_New_Face(m_impl->library, file->c_str(), 0, &face) ||
            FT_Set_Pixel_Sizes(face, 0, kBaseSize)) {
            m_error =
                fmt::format("font '{}' not found (its package: scripts/packages.txt)", w.shown);
            // One missing font drops both, so callers never get text without its icons.
            m_impl->fonts.clear();
            return nullptr;
        }
        const FT_Size_Metrics& m = face->size->metrics;
        const float em = static_cast<float>(kBaseSize);
        m_impl->fonts.push_back(std::make_unique<Impl::FaceFont>(
            *m_impl, face, static_cast<float>(m.ascender) / 64.0f / em,
            static_cast<float>(m.descender) / 64.0f / em,
            static_cast<float>(m.height) / 64.0f / em));
    }
    m_impl->fonts[0]->SetFallback(m_impl->fonts[1].get());
    // An icon beside a label is centred on its capitals, not on the icon font's own em box.
    auto& text = static_cast<Impl::FaceFont&>(*m_impl->fonts[0]);
    auto& icons = static_cast<Impl::FaceFont&>(*m_impl->fonts[1]);
    const FT_UInt capital = FT_Get_Char_Index(text.face(), 'H');
    // Loaded unscaled, the height is in font units, hence the division by units_per_EM.
    if (capital && !FT_Load_Glyph(text.face(), capital, FT_LOAD_NO_SCALE)) {
        const float capHeight = static_cast<float>(text.face()->glyph->metrics.horiBearingY) /
                                static_cast<float>(text.face()->units_per_EM);
        // With capitals 0.7 em high and an icon box from 0 to 1, the rise is 0.35 - 0.5 = -0.15,
        // so icons move down. It must be set before any icon is made, because Make writes it into
        // the cached plane.
        icons.SetRise(capHeight * 0.5f - (icons.ascender() + icons.descender()) * 0.5f);
    }
    return m_impl->fonts.front().get();
}

}  // namespace engine
