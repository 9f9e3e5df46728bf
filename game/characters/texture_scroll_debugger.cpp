/*
 * Works out from the time and the material's scroll speed which texture name is showing, and logs
 * it.
 */
#include "game/characters/texture_scroll_debugger.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"

void TextureScrollDebugger::DebugCurrentTexture() {
    if (!scrollMaterial) {
        engine::log::Error("Scroll Material is not assigned!");
        return;
    }
    if (textureNames.empty()) return;
    const double shown =
        std::floor(engine::Time::timeAsDouble() * scrollMaterial->GetFloat("_ScrollSpeedY"));
    // Kept signed so that a negative remainder survives. With 5 names, 12 s and speed -0.5, shown
    // is -6: -6 % 5 = -1, and -1 + 5 = 4, the last name.
    const auto count = static_cast<long long>(textureNames.size());
    // A strip scrolling backwards wraps to the end, not off the list.
    const long long index = ((static_cast<long long>(shown) % count) + count) % count;
    engine::log::Info("Current Texture: {}", textureNames[static_cast<size_t>(index)]);
}
