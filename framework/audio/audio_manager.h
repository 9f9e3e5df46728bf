// AudioManager: every sound and tune of the game is played through AudioManager::Play with an
// AudioConfig. The manager survives scene loads and keeps a pool of sound objects; the two
// global volumes are observable values that every live sound follows.
#pragma once

#include <vector>

#include "framework/audio/audio_script.h"
#include "framework/core/mono_singleton.h"
#include "framework/data/lvalue.h"

namespace DIderazodu {

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    static constexpr size_t kPoolCapacity = 10;
    static constexpr size_t kPoolMaxFree = 10000;

    static inline LValue<float> volumeMusic{1};
    static inline LValue<float> volumeSound{1};

    // The sound object playing config, or nothing when config has no clip or the application
    // is shutting down.
    static AudioScript* Play(const AudioConfig& config, bool loop = false);
    // Puts a sound object back in the pool, once.
    static void ReturnPool(AudioScript& audioScript);

    size_t freeCount() const { return _pool.size(); }

    void OnCreate() override;

private:
    AudioScript& Take();

    std::vector<engine::Ref<AudioScript>> _pool;  // a stack: the last released is reused first
};

}  // namespace DIderazodu
