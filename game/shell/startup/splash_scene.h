// The start-up scene's component: it writes the first-run defaults, starts the services, waits
// its loading time and holds the player on the no-internet view while offline, then opens the
// home screen, or on the very first run goes straight into a season run in the lobby.
#pragma once

#include <span>
#include <string>

#include "engine/async/task.h"
#include "framework/core/mono_cached.h"

namespace Tavrin {

class SplashScene final : public DIderazodu::MonoCached {
public:
    float timeLoading = 3;  // seconds of scaled time before the network check
    bool _loadingComplete = false;
    bool _initComplete = false;
    std::string _internetView;

    void Start() override;
    void Update() override;

    static bool HasAtLeastThreeCommonNumbers(std::span<const int> ids);
    // The run state of a first start, written before anything else reads it.
    static void WriteFirstRunDefaults();
    // Where the start goes once loading is over: the home scene, or the lobby for a first run.
    static int LoadingDestination();

private:
    engine::Task<> LoadingDelay();
};

}  // namespace Tavrin
