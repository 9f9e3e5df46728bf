// RLGL_Girl: the giant doll at the far end of the field. On red she turns her head about to watch
// the field (with her sound); on green she turns it back to the wall.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"

namespace Game {

class RLGL_Girl final : public DIderazodu::MonoCached {
public:
    static constexpr float kTurnToField = 0.25f;  // seconds
    static constexpr float kTurnToWall = 1;       // seconds

    engine::Ref<engine::Transform> head;
    engine::Ref<DIderazodu::AudioConfig> _sfx;

    void HeadTarget(Event_RedLightGreenLight_RedLight* e);
    void HeadReset(Event_RedLightGreenLight_GreenLight* e);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween m_turn;
};

}  // namespace Game
