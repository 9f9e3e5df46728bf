/*
 * Loads scenes by name in the background and polls the running load on each fixed update, clearing
 * the busy flag when it ends.
 */
#include "sdk/scene_switcher.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Tavrin {

void SceneSwitcher::OnCreate() { world().DontDestroyOnLoad(gameObject()); }

void SceneSwitcher::ChangeScene(const std::string& scene) {
    isChangeScene = true;
    oldScene = currentScene;
    currentScene = scene;
    Load(scene);
}

void SceneSwitcher::BackScene() {
    if (oldScene == currentScene) oldScene = "Splash";
    ChangeScene(oldScene);
}

// Leaves both remembered names and the busy flag as they are.
void SceneSwitcher::ReloadScene() { Load(currentScene); }

void SceneSwitcher::Load(const std::string& scene) {
    m_load = engine::SceneManager::Current().LoadSceneAsync(scene);
    // Polling at once clears the flag in the same call when no load was started.
    FixedUpdate();
}

void SceneSwitcher::FixedUpdate() {
    if (!m_load) {
        // A scene the catalogue does not hold never loads.
        isChangeScene = false;
        return;
    }
    // Dropping the finished load makes later ticks take the short path above.
    if (m_load->isDone() && m_load->progress() >= 1) {
        m_load.reset();
        isChangeScene = false;
    }
}

void TavrinSdkLog::OnCreate() {
    INSTANCE = this;
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace Tavrin
