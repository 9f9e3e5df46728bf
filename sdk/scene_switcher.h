// A small scene switcher that remembers the scene before the current one: change, go back,
// reload. It loads by name in the background and marks itself busy until the load is active.
// The SDK's and the common layer's switchers are both this one.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"

namespace Tavrin {

class SceneSwitcher : public engine::Component {
public:
    std::string oldScene = "Splash";
    std::string currentScene = "Splash";
    bool isChangeScene = false;

    void ChangeScene(const std::string& scene);
    // Back to the scene before; "Splash" when there is none.
    void BackScene();
    void ReloadScene();

    void OnCreate() override;
    void FixedUpdate() override;

private:
    void Load(const std::string& scene);
    std::shared_ptr<engine::SceneLoad> m_load;
};

// The SDK's own switcher; nothing in the game uses it.
class SceneManager final : public SceneSwitcher {
public:
    static inline engine::Ref<SceneManager> INSTANCE;
    void OnCreate() override {
        SceneSwitcher::OnCreate();
        INSTANCE = this;
    }
};

// A holder kept across scene loads; nothing creates one.
class TavrinSdkLog final : public engine::Component {
public:
    static inline engine::Ref<TavrinSdkLog> INSTANCE;
    void OnCreate() override;
};

}  // namespace Tavrin
