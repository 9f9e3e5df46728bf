// A headless engine with a device on a fresh data folder, and helpers that register the shell's
// configuration assets as the catalogue would.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/device/device.h"
#include "engine/scene/assets.h"
#include "game/shell/config/config_asset.h"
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

    engine::testing::TempFolder temp;
};

}  // namespace Game::testing
