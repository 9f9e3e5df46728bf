/*
 * Runs one cycle per accepted touch: fade a copy of the material to clear, switch the object off,
 * wait, switch it on again. _tween holds whichever stage is running and so doubles as the busy
 * flag. Start has to store the original material first, since a touch without it is ignored.
 */
#include "game/characters/platform_fade.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/extensions_array.h"

namespace Game {

void PlatformFade::Start() {
    if (_renderer) _materialOrigin = _renderer->sharedMaterial(0);
}

void PlatformFade::OnCollisionEnterFunc(Character&) {
    if (_tween.isActive() || !_renderer || !_materialOrigin) return;

    // The fade works on a clone, so other renderers sharing the original keep their look. The
    // setter captures the pointer and keeps the clone alive while the tween runs.
    std::shared_ptr<engine::Material> fading = _materialOrigin->Clone();
    fading->blend = engine::BlendMode::Transparent;
    _renderer->SetSharedMaterial(fading);
    const engine::Color from = _materialOrigin->color();
    engine::Color to = from;
    to.a = 0;
    _tween = engine::Tweens::FromTo(
                 from, to, [fading](engine::Color c) { fading->SetColor(c); }, _fadeDuration)
                 .SetOwner(*this)
                 .OnComplete([this] { OnFadeComplete(); });

    if (!_sfxTrigger.empty())
        if (const auto& sound = DIderazodu::ExtensionsArray::GetLoop(_sfxTrigger, s_triggerIndex))
            if (DIderazodu::AudioScript* playing = DIderazodu::AudioManager::Play(*sound))
                playing->transform().SetPosition(transformCached().position());
    ++s_triggerIndex;
}

void PlatformFade::OnFadeComplete() {
    gameObjectCached().SetActive(false);
    // The original goes back while the object is hidden, so the platform reappears with its full
    // colour.
    if (_renderer) _renderer->SetSharedMaterial(_materialOrigin);
    _tween.Kill();
    _tween = engine::Tweens::DelayedCall(_appearDelay, [this] {
                 gameObjectCached().SetActive(true);
             }).SetOwner(*this);
}

void PlatformFade::OnDestroy() { _tween.Kill(); }

}  // namespace Game
