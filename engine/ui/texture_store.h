// The images that the UI makes itself (the glyph atlas, panels drawn in code) in memory, named
// by TextureId. Each change bumps the image's version, so a renderer uploads only what moved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/draw_list.h"

namespace engine {

enum class PixelFormat { Alpha8, Rgba8 };

struct UiBitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    std::vector<uint8_t> pixels;  // rows from the top, tightly packed
    uint64_t version = 1;
};

class TextureStore {
public:
    TextureId Add(UiBitmap image);
    // nullptr for an unknown id, and for kWhiteTexture.
    const UiBitmap* Find(TextureId id) const;
    UiBitmap* FindForChange(TextureId id);  // bumps the version
    size_t count() const { return m_images.size(); }

private:
    std::vector<UiBitmap> m_images;  // id n is element n - 1
};

}  // namespace engine
