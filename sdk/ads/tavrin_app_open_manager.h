// Shows an app-open ad when the game comes back from the background, and once when the first
// app-open ad of the run has loaded. Lives on its own object that survives scene loads.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Tavrin {

class TavrinAppOpenManager final : public engine::Component {
public:
    static inline engine::Ref<TavrinAppOpenManager> INSTANCE;
    static inline bool needShowAppOpenFirst = true;

    // The object "TavrinAppOpen" with this component.
    static void Create();
    void CheckShowAppOpenFirst();

    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace Tavrin
