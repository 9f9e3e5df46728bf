// Dalgona_Needle: the needle by the candy. Where the scene brings its trigger onto a segment it
// breaks that segment; onto a candy piece, it breaks the piece and the round is lost.
#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/assets.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Dalgona_Needle final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    const engine::Template* breakVfx = nullptr;
    std::vector<engine::Ref<DIderazodu::AudioConfig>> breakSfx;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game
