#include "engine/ui/texture_store.h"

namespace engine {

TextureId TextureStore::Add(UiImage image) {
    m_images.push_back(std::move(image));
    return static_cast<TextureId>(m_images.size());
}

const UiImage* TextureStore::Find(TextureId id) const {
    if (id == kWhiteTexture || id > m_images.size()) return nullptr;
    return &m_images[id - 1];
}

UiImage* TextureStore::FindForChange(TextureId id) {
    if (id == kWhiteTexture || id > m_images.size()) return nullptr;
    UiImage& image = m_images[id - 1];
    ++image.version;
    return &image;
}

}  // namespace engine
