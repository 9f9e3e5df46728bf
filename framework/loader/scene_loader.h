// SceneLoader: every change of scene goes through it. It shows its loading screen, loads the
// next scene in the background with its activation held until the fade-in is over, keeps the
// screen up for a minimum time while reporting progress from 0 to 1, and fades out. The screen
// itself is made on the loader's template and driven by the five events. All waits are in real
// time, so loading goes on at a time scale of 0. One sequence at a time: a request made while
// one runs is dropped.
#pragma once

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_singleton.h"

namespace engine {
class SceneLoad;
}

namespace DIderazodu {

class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    // The share of the progress value given to the scene load itself.
    static inline float s_loadSceneProgressMax = 0.7f;

    Event<> _onFadeInStart;
    Event<> _onFadeInEnd;
    Event<> _onFadeOutStart;
    Event<> _onFadeOutEnd;
    Event<float> _onLoadProgress;  // 0 to 1
    float _fadeInDuration = 0;     // real seconds
    float _fadeOutDuration = 0;    // real seconds
    // Real seconds from the end of the fade-in to the start of the fade-out, at least.
    float _loadMinDuration = 0;

    float fadeInDuration() const { return _fadeInDuration; }
    float fadeOutDuration() const { return _fadeOutDuration; }
    bool isTransiting() const { return _isTransiting; }

    // Starts a load sequence unless one runs; an unknown scene starts none (the engine says so).
    void Load(int sceneBuildIndex);
    void Load(std::string_view sceneName);

private:
    void Begin(std::shared_ptr<engine::SceneLoad> load);
    engine::Task<> LoadSequence(std::shared_ptr<engine::SceneLoad> load);
    engine::Task<> Steps(std::shared_ptr<engine::SceneLoad> load);

    bool _isTransiting = false;
};

}  // namespace DIderazodu
