// A headless engine with a device on a fresh data folder, and helpers that register the shell's
// configuration assets as the catalogue would.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/device/device.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/ui/ui_notification_text.h"
#include "tests/engine/device/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace Game::testing {

class ShellTest : public engine::testing::EngineTest {
protected:
    explicit ShellTest(engine::DevicePorts ports = {}) {
        engine.AddModule(std::make_unique<engine::Device>(engine, engine::DataFolder(temp.path()),
                                                          std::move(ports)));
    }

    engine::Assets& assets() { return engine.assets(); }

    // Registers an asset made by `fill` under `path`.
    template <class T>
    void Register(std::string path, std::function<void(T&)> fill = {}) {
        assets().RegisterAsset<T>(std::move(path), [fill] {
            auto made = std::make_unique<T>();
            if (fill) fill(*made);
            return made;
        });
    }
    // As the catalogue's assets load the records they name: kept for the run.
    template <class T>
    T* Load(std::string_view path) {
        return LoadConfigAsset<T>(path);
    }

    // The toast's template and the prefab asset that names it, for code that shows toasts.
    void RegisterToast();

    engine::testing::TempFolder temp;
};

inline void ShellTest::RegisterToast() {
    assets().RegisterTemplate(
        "UI/Toast", engine::Template{"Toast", [](engine::GameObject& root) {
                                         engine::RectTransform::Of(root)._sizeDelta = {1920, 1080};
                                         root.AddComponent<engine::CanvasGroup>();
                                         auto& toast = root.AddComponent<UINotificationText>();
                                         engine::GameObject& panel =
                                             root.world().CreateObject("Panel", &root.transform());
                                         engine::RectTransform::Of(panel);
                                         toast._txtMain = &panel.AddComponent<engine::Text>();
                                     }});
    Register<FactoryPrefab>(FactoryPrefab::ResourcePath(), [this](FactoryPrefab& f) {
        f._uiNotificationText = assets().LoadTemplate("UI/Toast");
    });
}

}  // namespace Game::testing
