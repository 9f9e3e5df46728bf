#include "framework/loader/scene_loader.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

namespace DIderazodu {

void SceneLoader::Load(int sceneBuildIndex) {
    if (_isTransiting) return;
    Begin(engine::SceneManager::Current().LoadSceneAsync(sceneBuildIndex));
}

void SceneLoader::Load(std::string_view sceneName) {
    if (_isTransiting) return;
    Begin(engine::SceneManager::Current().LoadSceneAsync(sceneName));
}

void SceneLoader::Begin(std::shared_ptr<engine::SceneLoad> load) {
    if (!load) return;
    load->allowSceneActivation = false;
    // Runs at once up to its first wait, so the loader is already transiting on return.
    engine::StartDetached(*this, LoadSequence(std::move(load)));
}

engine::Task<> SceneLoader::LoadSequence(std::shared_ptr<engine::SceneLoad> load) {
    try {
        co_await Steps(load);
    } catch (...) {
        // A failing listener ends the sequence; the error goes on to the log, and later loads
        // are accepted again. A load still held back would block every later one in the
        // engine's queue, so it is let through: the scene that was asked for still arrives.
        _isTransiting = false;
        load->allowSceneActivation = true;
        throw;
    }
}

engine::Task<> SceneLoader::Steps(std::shared_ptr<engine::SceneLoad> load) {
    GameObjectCached().SetActive(true);
    _isTransiting = true;
    _onLoadProgress.Raise(0);
    _onFadeInStart.Raise();
    co_await engine::RealSeconds(_fadeInDuration);
    _onFadeInEnd.Raise();

    const double loadStart = engine::Time::State().unscaledTime;
    load->allowSceneActivation = true;
    float reported = -1;
    while (!load->isDone()) {
        const float p = load->progress();
        if (p != reported) {
            reported = p;
            _onLoadProgress.Raise(s_loadSceneProgressMax * p);
        }
        co_await engine::NextFrame();
    }
    auto unload = engine::Assets::Current().UnloadUnusedAssets();
    while (!unload->isDone()) co_await engine::NextFrame();

    const float remaining =
        _loadMinDuration - static_cast<float>(engine::Time::State().unscaledTime - loadStart);
    float t = 0;
    while (t < remaining) {
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
        const float share = std::min(1.0f, t / remaining);
        _onLoadProgress.Raise(s_loadSceneProgressMax + (1 - s_loadSceneProgressMax) * share);
    }
    _onLoadProgress.Raise(1);

    _onFadeOutStart.Raise();
    co_await engine::RealSeconds(_fadeOutDuration);
    _onFadeOutEnd.Raise();
    _isTransiting = false;
}

}  // namespace DIderazodu
