/*
 * Keeps bitmaps in a growing vector and names each by its position plus one; a later Add may
 * reallocate, so pointers from either lookup must not be kept.
 */
#include "engine/ui/texture_store.h"

namespace engine {

TextureId TextureStore::Add(UiBitmap image) {
    m_images.push_back(std::move(image));
    return static_cast<TextureId>(m_images.size());
}

const UiBitmap* TextureStore::Find(TextureId id) const {
    if (id == kWhiteTexture || id > m_images.size()) return nullptr;
    return &m_images[id - 1];
}

UiBitmap* TextureStore::FindForChange(TextureId id) {
    if (id == kWhiteTexture || id > m_images.size()) return nullptr;
    UiBitmap& image = m_images[id - 1];
    ++image.version;
    return &image;
}

}  // namespace engine
