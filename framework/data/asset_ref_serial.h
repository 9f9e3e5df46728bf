// How a data block stores a reference to a configuration asset: by the asset's name in the
// catalogue. A name the catalogue no longer has reads back as no asset, so that removing an
// asset from the game never makes an old save unreadable.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/device/serial.h"
#include "engine/scene/assets.h"

template <class T>
requires std::is_base_of_v<engine::Asset, T>
struct engine::Serial<engine::Ref<T>> {
    static void Write(WriteArchive& w, const Ref<T>& asset) {
        if (asset)
            w.String(asset->path());
        else
            w.Null();
    }
    static void Read(ReadArchive& r, Ref<T>& asset) {
        if (r.IsNull()) {
            asset = nullptr;
            return;
        }
        const auto name = r.String();
        if (!name) return;
        asset = Assets::Current().Load<T>(*name);
    }
};
