/*
 * Holds the engine's side of textures: pixels, size and sampling settings. A texture keeps its id
 * for life while SetImage raises its version, so the pair tells whether a copy made earlier is
 * stale.
 */
#include "engine/render/texture.h"

#include <stdexcept>

namespace engine {

namespace {
uint64_t s_nextTextureId = 1;
}

// m_image is declared before the sizes and so initialised first; they must read it, not the
// moved-from parameter.
Texture::Texture(Image image, bool srgb, std::string name)
    : m_name(std::move(name)),
      m_image(std::move(image)),
      m_width(m_image.width),
      m_height(m_image.height),
      m_srgb(srgb),
      m_id(s_nextTextureId++) {
    if (m_image.empty()) throw std::invalid_argument("a texture needs pixels");
}

Texture::Texture(int width, int height, std::string name)
    : m_name(std::move(name)),
      m_width(width),
      m_height(height),
      m_srgb(true),
      m_renderTarget(true),
      m_id(s_nextTextureId++) {
    mipmaps = false;
    wrap = WrapMode::Clamp;
}

std::shared_ptr<Texture> Texture::Load(const std::string& pngPath) {
    auto image = LoadPng(pngPath);
    if (!image) return nullptr;
    return Make(std::move(*image), true, pngPath);
}

// Both checks come before any change, so a throw leaves the old pixels in place.
void Texture::SetImage(Image image) {
    if (m_renderTarget) throw std::logic_error("a render texture's pixels come from its camera");
    if (image.empty()) throw std::invalid_argument("a texture needs pixels");
    m_image = std::move(image);
    m_width = m_image.width;
    m_height = m_image.height;
    ++m_version;
}

RenderTexture::RenderTexture(int width, int height, int samples, std::string name)
    : m_samples(glm::max(samples, 1)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size");
    // make_shared cannot reach the private constructor; friendship allows this new.
    m_texture = std::shared_ptr<Texture>(new Texture(width, height, std::move(name)));
}

}  // namespace engine
