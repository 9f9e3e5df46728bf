/*
 * Passes requests for a scene on to the SceneLoader singleton, after a one-time step that
 * instantiates the loader's template.
 */
#include "framework/loader/scene_loader_helper.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/loader/l_factory.h"
#include "framework/loader/scene_loader.h"

namespace DIderazodu {

void SceneLoaderHelper::LazyInit() {
    if (_isInitialized) return;
    // Set before the lookup, so a missing template is warned about once and not tried again by
    // later calls.
    _isInitialized = true;
    if (const engine::Template* prefab = LFactory::sceneLoaderPrefab())
        engine::Instantiate(*prefab);  // its loader registers itself when it wakes
    else
        engine::log::Warning("no scene loader template: scenes change without a loading screen");
}

void SceneLoaderHelper::Load(int sceneBuildIndex) {
    LazyInit();
    if (SceneLoader* loader = SceneLoader::Instance()) loader->Load(sceneBuildIndex);
}

void SceneLoaderHelper::Load(std::string_view sceneName) {
    LazyInit();
    if (SceneLoader* loader = SceneLoader::Instance()) loader->Load(sceneName);
}

void SceneLoaderHelper::Reload() {
    LazyInit();
    // The index is read at the time of the call; the loader drops the request if a sequence is
    // already running.
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->Load(engine::World::Current().activeScene().buildIndex());
}

}  // namespace DIderazodu
