// The targets that the picture booths draw into, one for each size, kept while the engine runs:
// a target for each picture would hold its memory until the renderer next collects its garbage,
// and a shop's worth of pictures are taken in one frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"

namespace content {

class BoothFilm final : public engine::EngineModule {
public:
    explicit BoothFilm(engine::Engine&) {}

    const std::shared_ptr<engine::RenderTexture>& For(int width, int height) {
        for (const auto& film : m_films)
            if (film->width() == width && film->height() == height) return film;
        return m_films.emplace_back(engine::RenderTexture::Make(width, height));
    }

private:
    std::vector<std::shared_ptr<engine::RenderTexture>> m_films;
};

}  // namespace content
