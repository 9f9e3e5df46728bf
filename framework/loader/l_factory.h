// LFactory: the framework's configuration asset; it names the template the scene loader is made
// from.
#pragma once

#include "engine/scene/assets.h"
#include "framework/core/singleton.h"

namespace DIderazodu {

class LFactory : public ScriptableObjectSingleton<LFactory> {
public:
    const engine::Template* _sceneLoaderPrefab = nullptr;

    // The loader's template, or nothing when the asset or its template is missing.
    static const engine::Template* sceneLoaderPrefab() {
        const LFactory* factory = instance();
        return factory ? factory->_sceneLoaderPrefab : nullptr;
    }
};

}  // namespace DIderazodu
