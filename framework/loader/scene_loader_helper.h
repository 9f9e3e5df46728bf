// SceneLoaderHelper: what game code calls to change scenes. The first call of the run makes the
// loader from the template that LFactory names; later calls reuse it.
#pragma once

#include <string_view>

namespace DIderazodu {

class SceneLoaderHelper {
public:
    static void Load(int sceneBuildIndex);
    static void Load(std::string_view sceneName);
    // Loads the active scene again.
    static void Reload();
    // Makes the loader once a run.
    static void LazyInit();

private:
    static inline bool _isInitialized = false;
};

}  // namespace DIderazodu
