/*
 * Turns the UI's draw lists into overlay layers and keeps a GPU-side texture for each store image
 * they use. CollectOverlays first brings the UI to the renderer's pixel size, then Convert copies
 * each list and asks TextureOf for each batch's image. TextureOf uploads only when the stored
 * version differs from the one last uploaded, which m_textures remembers between frames.
 */
#include "engine/ui/ui_painter.h"

#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The store's pixels as the renderer's RGBA. A one-channel image (the glyph atlas) is copied to
// every channel, so that its red channel carries the field.
engine::Image ToImage(const UiBitmap& ui) {
    engine::Image image;
    image.width = ui.width;
    image.height = ui.height;
    const size_t n = static_cast<size_t>(ui.width) * static_cast<size_t>(ui.height);
    if (ui.format == PixelFormat::Rgba8) {
        image.rgba = ui.pixels;
        // Short pixel data is padded with zeros and long data cut, so the image holds exactly n *
        // 4 values.
        image.rgba.resize(n * 4, 0);
        return image;
    }
    image.rgba.resize(n * 4, 0);
    for (size_t i = 0; i < n && i < ui.pixels.size(); ++i)
        for (int c = 0; c < 4; ++c) image.rgba[i * 4 + c] = ui.pixels[i];
    return image;
}

}  // namespace

std::shared_ptr<Texture> UiPainter::TextureOf(TextureId id) {
    const UiBitmap* image = m_ui.textures().Find(id);
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    Uploaded& u = m_textures[id];
    if (u.texture && u.version == image->version) return u.texture;
    // An image of unchanged size is refilled in place, so whoever already holds the texture keeps
    // the same object.
    if (u.texture && u.texture->width() == image->width && u.texture->height() == image->height) {
        u.texture->SetImage(ToImage(*image));
    } else {
        // Colour images are sRGB; a distance field is data and read as it is.
        u.texture = Texture::Make(ToImage(*image), image->format == PixelFormat::Rgba8, "UiBitmap");
        u.texture->mipmaps = false;
        u.texture->wrap = WrapMode::Clamp;
    }
    u.version = image->version;
    return u.texture;
}

OverlayLayer UiPainter::Convert(const UiDrawList& list) {
    OverlayLayer layer;
    layer.worldSpace = list.worldSpace;
    layer.toWorld = list.canvasToWorld;
    layer.vertices.reserve(list.quads.size() * 4);
    // Vertices follow quad order, so firstQuad and quadCount carry over to the batches unchanged.
    for (const UiQuad& q : list.quads)
        for (const UiVertex& v : q.corners) layer.vertices.push_back({v.position, v.uv, v.color});
    layer.batches.reserve(list.batches.size());
    for (const UiBatch& b : list.batches) {
        OverlayBatch o;
        o.texture = TextureOf(b.texture);
        o.sdf = b.sdf;
        o.outline = b.sdfStyle.outline;
        o.outlineColor = b.sdfStyle.outlineColor;
        o.clipped = b.clipped;
        o.clip = Vec4(b.clip.min, b.clip.max);
        o.firstQuad = b.firstQuad;
        o.quadCount = b.quadCount;
        layer.batches.push_back(std::move(o));
    }
    return layer;
}

void UiPainter::CollectOverlays(IVec2 screenPixels, std::vector<OverlayLayer>& out) {
    // SetScreen refits the canvases and lays them out again, which must happen before the lists
    // are built.
    if (screenPixels != m_ui.pixelSize()) m_ui.SetScreen(screenPixels, m_ui.safeAreaPixels());
    for (const UiDrawList& list : m_ui.BuildDrawLists()) out.push_back(Convert(list));
}

}  // namespace engine
