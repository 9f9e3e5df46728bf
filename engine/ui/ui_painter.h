// Hands the UI's draw lists to the renderer as overlays: screen canvases over the 3D scene in
// real pixels, world canvases in each camera's view. It keeps a GPU-side texture for each image
// of the UI's texture store and refreshes it when the image's version moves.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/draw_list.h"

namespace engine {

class UiSystem;

class UiPainter final : public OverlaySource {
public:
    explicit UiPainter(UiSystem& ui) : m_ui(ui) {}

    void CollectOverlays(IVec2 screenPixels, std::vector<OverlayLayer>& out) override;

    // One canvas's list as the renderer takes it.
    OverlayLayer Convert(const UiDrawList& list);
    // The texture that shows an image of the store; null for white or an unknown id.
    std::shared_ptr<Texture> TextureOf(TextureId id);

private:
    struct Uploaded {
        std::shared_ptr<Texture> texture;
        uint64_t version = 0;
    };
    UiSystem& m_ui;
    std::map<TextureId, Uploaded> m_textures;
};

}  // namespace engine
