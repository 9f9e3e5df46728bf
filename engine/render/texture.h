// Textures that materials sample, and render textures that cameras draw into (thumbnails, a
// minimap). Both are engine data; the renderer makes and keeps their GPU side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    // Colour images are sRGB; data images (masks, ramps) are read as they are with srgb false.
    explicit Texture(Image image, bool srgb = true, std::string name = "Texture");
    static std::shared_ptr<Texture> Make(Image image, bool srgb = true,
                                         std::string name = "Texture") {
        return std::make_shared<Texture>(std::move(image), srgb, std::move(name));
    }
    static std::shared_ptr<Texture> Load(const std::string& pngPath);

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool srgb() const { return m_srgb; }
    const Image& image() const { return m_image; }
    // Changes the pixels; uploaded again at the next draw.
    void SetImage(Image image);

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    bool mipmaps = true;

    uint64_t id() const { return m_id; }
    uint64_t version() const { return m_version; }
    // A render texture's colour: the GPU fills it, there is no image.
    bool renderTarget() const { return m_renderTarget; }

private:
    friend class RenderTexture;
    Texture(int width, int height, std::string name);

    std::string m_name;
    Image m_image;
    int m_width, m_height;
    bool m_srgb;
    bool m_renderTarget = false;
    uint64_t m_id;
    uint64_t m_version = 1;
};

// A target that a camera draws into, with its own depth and multisampling, resolved into a
// texture that materials can show.
class RenderTexture {
public:
    RenderTexture(int width, int height, int samples = 4, std::string name = "RenderTexture");
    static std::shared_ptr<RenderTexture> Make(int width, int height, int samples = 4) {
        return std::make_shared<RenderTexture>(width, height, samples);
    }
    int width() const { return m_texture->width(); }
    int height() const { return m_texture->height(); }
    int samples() const { return m_samples; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    uint64_t id() const { return m_texture->id(); }

private:
    std::shared_ptr<Texture> m_texture;
    int m_samples;
};

}  // namespace engine
