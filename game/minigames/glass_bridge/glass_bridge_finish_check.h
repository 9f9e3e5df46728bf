// GlassBridge_FinishCheck: the volume at the far end of the bridge. The player's contestant has
// finished when it leaves the volume on the far side.
#pragma once

#include "engine/physics/contacts.h"
#include "framework/core/mono_cached.h"

namespace Game {

class GlassBridge_FinishCheck final : public DIderazodu::MonoCached,
                                      public engine::ITriggerListener {
public:
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Game
