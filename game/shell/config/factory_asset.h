// FactoryAsset<T>: the base of the shell's configuration assets. Each is found once in the folder
// "ScriptableObjectSingletons" under its full type name and stays loaded; when the catalogue has
// none, readers get a default-made one, so that a missing asset yields empty lists rather than a
// crash.
#pragma once

#include "framework/core/singleton.h"
#include "game/shell/config/config_asset.h"

namespace Game {

template <class T>
class FactoryAsset : public DIderazodu::ScriptableObjectSingleton<T> {
public:
    // Read every frame by some: the asset found is kept by a reference, which lets go of it
    // when the asset goes, and is looked up by path only then.
    static const T& Get() {
        static engine::Ref<T> s_found;
        if (!s_found) s_found = engine::Ref<T>(LoadConfigAsset<T>(T::ResourcePath()));
        if (const T* loaded = s_found.Get()) return *loaded;
        static const T& s_empty = *new T();  // lives to the end: objects outlast no table
        return s_empty;
    }
};

}  // namespace Game
