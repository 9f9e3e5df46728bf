// Configuration assets stay loaded for the whole run. A scene change drops every asset that no
// load holds, but the game's records are shared by all scenes: the lobby shortens a season's list
// for every later scene, and the run state names its season by reference. So the shell loads them
// through here, which takes a hold that is never released.
#pragma once

#include <string_view>

#include "engine/scene/assets.h"

namespace Game {

// The asset at `path`, kept loaded from now on; nullptr when the catalogue has no such T.
template <class T>
T* LoadConfigAsset(std::string_view path) {
    engine::Assets& assets = engine::Assets::Current();
    if (assets.holdCount(path) == 0) assets.LoadAsync<T>(path);  // the hold is what counts
    return assets.Load<T>(path);
}

// The same asset again, now held: for a reference read back from a save.
template <class T>
engine::Ref<T> KeepConfigAsset(const engine::Ref<T>& asset) {
    if (!asset) return {};
    return engine::Ref<T>(LoadConfigAsset<T>(asset->path()));
}

}  // namespace Game
