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
    static const T& Get() {
        if (const T* loaded = LoadConfigAsset<T>(T::ResourcePath())) return *loaded;
        static const T& s_empty = *new T();  // lives to the end: objects outlast no table
        return s_empty;
    }
};

}  // namespace Game
