// AudioType and AudioConfig: one configured sound of the game, authored with the content. The
// type picks which global volume (music or sound effects) the sound follows.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"
#include "engine/scene/assets.h"

namespace DIderazodu {

enum class AudioType { Sound = 0, Music = 1 };

class AudioConfig : public engine::Asset {
public:
    std::shared_ptr<const engine::AudioClip> _clip;
    AudioType _type = AudioType::Sound;
    bool _is3D = false;
    engine::Vec2 _distance{1, 10};  // metres: min and max distance of positional fading
    float _volumeScale = 1;         // 0..1, the sound's own factor

    const std::shared_ptr<const engine::AudioClip>& clip() const { return _clip; }
    AudioType type() const { return _type; }
    bool is3D() const { return _is3D; }
    engine::Vec2 distance() const { return _distance; }
    float volumeScale() const { return _volumeScale; }

    void Construct(std::shared_ptr<const engine::AudioClip> clip) { _clip = std::move(clip); }
};

}  // namespace DIderazodu
