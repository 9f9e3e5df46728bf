// The ears of the scene, usually on the camera: positional sounds are heard from its place and
// turned by its rotation. The first enabled listener is the one used; without one, the ears
// are at the origin looking along +z.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Audio;

class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    Audio* m_audio = nullptr;  // while registered
};

}  // namespace engine
