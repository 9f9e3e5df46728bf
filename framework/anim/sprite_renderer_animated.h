// SpriteRendererAnimated: a flip-book of sprites played at a fixed frame rate on the first
// sprite renderer of its object or children. The sequence is built once and kept: enabling
// restarts it, disabling pauses it.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sprite.h"
#include "engine/tween/sequence.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class SpriteRendererAnimated : public MonoCached {
public:
    std::vector<engine::TextureSprite> _frames;
    int _fps = 30;  // frames a second
    int _loopCount = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;

    // Builds on first read.
    engine::Sequence& sequence() {
        InitSequence();
        return _sequence;
    }
    // Builds only when no sequence is held.
    void InitSequence();
    // Shows one frame; an index outside the frames shows nothing new.
    void SetFrame(int frameIndex);

    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sequence _sequence;
};

}  // namespace DIderazodu
