/*
 * Plays sprites as a flip-book by laying a callback and a pause per frame into one sequence.
 * OnCreate finds the renderer and builds the sequence; each callback hands its index to SetFrame.
 * Frame count, rate and loops are fixed at build time, while the sprite itself is read when its
 * frame is shown.
 */
#include "framework/anim/sprite_renderer_animated.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace DIderazodu {

void SpriteRendererAnimated::OnCreate() {
    _spriteRenderer = gameObjectCached().GetComponentInChildren<engine::SpriteRenderer>(true);
    InitSequence();
}

void SpriteRendererAnimated::InitSequence() {
    if (_sequence.isActive()) return;
    _sequence = engine::Tweens::NewSequence();
    engine::Ref<SpriteRendererAnimated> self(this);
    // At 30 fps each pause lasts 1/30 s; a rate of 0 or less gives pauses of no length.
    const float frameTime = _fps > 0 ? 1.0f / static_cast<float>(_fps) : 0.0f;
    for (int i = 0; i < static_cast<int>(_frames.size()); ++i) {
        _sequence.AppendCallback([self, i] {
            if (self) self->SetFrame(i);
        });
        _sequence.AppendInterval(frameTime);
    }
    _sequence.SetLoops(_loopCount, _loopType);
    // Without this a finished sequence would be gone, and OnEnable would return early.
    _sequence.SetAutoKill(false);
    _sequence.SetTarget(*this);
}

void SpriteRendererAnimated::SetFrame(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(_frames.size())) return;
    if (engine::SpriteRenderer* r = _spriteRenderer.Get())
        r->_sprite = _frames[static_cast<size_t>(frameIndex)];
}

void SpriteRendererAnimated::OnEnable() {
    if (!_sequence.isActive()) return;
    _sequence.Restart();
    _sequence.Play();
    // A restarted sequence counts the callback at its very start as passed already: without this
    // the first frame would be skipped.
    SetFrame(0);
}

void SpriteRendererAnimated::OnDisable() { _sequence.Pause(); }

void SpriteRendererAnimated::OnDestroy() { _sequence.Kill(); }

}  // namespace DIderazodu
