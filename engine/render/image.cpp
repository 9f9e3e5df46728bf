/*
 * Holds pixels as plain RGBA bytes with straight alpha and carries them to and from PNG files
 * through cairo. Both file functions go through At or Set for each pixel, so the bounds checks
 * apply there too. Cairo wants colours multiplied by alpha, so saving multiplies and loading
 * divides again; translucent colours can come back slightly darker.
 */
#include "engine/render/image.h"

#include <cairo.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

Image::Image(int w, int h, glm::u8vec4 fill) : width(w), height(h) {
    rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        for (int k = 0; k < 4; ++k) rgba[i + k] = fill[k];
}

glm::u8vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(
            fmt::format("pixel ({}, {}) of a {}x{} image", x, y, width, height));
    // Widening y first keeps the product out of int range trouble on large images. In an image 4
    // wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(
            fmt::format("pixel ({}, {}) of a {}x{} image", x, y, width, height));
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    for (int k = 0; k < 4; ++k) p[k] = c[k];
}

std::optional<std::string> SavePng(const Image& image, const std::string& path) {
    if (image.empty()) return "empty image";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Cairo asks for a flush before its pixels are touched directly, and for mark_dirty afterwards
    // so that it notices the change.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 c = image.At(x, y);
            // Cairo keeps premultiplied alpha in native-endian 32-bit words.
            const uint32_t a = c.a;
            // Integer division rounds down: red 200 at alpha 128 is stored as 200 * 128 / 255 =
            // 100, which LoadPng turns back into 199. At alpha 0 the colour is lost altogether.
            const uint32_t word =
                (a << 24) | ((c.r * a / 255) << 16) | ((c.g * a / 255) << 8) | (c.b * a / 255);
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = word;
        }
    cairo_surface_mark_dirty(s);
    const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS)
        return fmt::format("cannot write {}: {}", path, cairo_status_to_string(status));
    return std::nullopt;
}

std::optional<Image> LoadPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked before size or data are used.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log::Error("cannot read {}: {}", path, cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const cairo_format_t format = cairo_image_surface_get_format(s);
    Image img(w, h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t word = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            // Other formats, such as RGB24, carry no alpha in the top byte, so their pixels count
            // as opaque.
            uint32_t a = format == CAIRO_FORMAT_ARGB32 ? word >> 24 : 255;
            // Undoes the premultiplication. Alpha 0 gives black instead of a division by zero, and
            // the clamp keeps a channel larger than its alpha from wrapping around in 8 bits.
            auto un = [&](uint32_t v) {
                return static_cast<uint8_t>(a ? glm::min(v * 255 / a, 255u) : 0);
            };
            img.Set(x, y,
                    {un((word >> 16) & 255), un((word >> 8) & 255), un(word & 255),
                     static_cast<uint8_t>(a)});
        }
    cairo_surface_destroy(s);
    return img;
}

}  // namespace engine
