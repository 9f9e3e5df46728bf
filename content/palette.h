// The game's one palette: the named colours that every set, figure and screen is painted from.
// Each arena takes three or four of them, with their tints, for a mood of its own.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace content::palette {

inline constexpr uint32_t kCream = 0xFFF4DC;
inline constexpr uint32_t kInk = 0x232946;
inline constexpr uint32_t kSky = 0x6EC6FF;
inline constexpr uint32_t kSunflower = 0xFFC93C;
inline constexpr uint32_t kTangerine = 0xFF8A3D;
inline constexpr uint32_t kTomato = 0xF2503F;
inline constexpr uint32_t kGrape = 0x8A63D2;
inline constexpr uint32_t kLime = 0x8FD14F;
inline constexpr uint32_t kCobalt = 0x2F6BFF;

// A palette colour as the renderer takes it (linear).
inline engine::Color Of(uint32_t hex, float alpha = 1) { return engine::Rgb(hex, alpha); }
// Towards cream (amount above 0) or towards ink (below 0), in linear light.
inline engine::Color Tint(uint32_t hex, float amount) {
    const engine::Color toward = amount >= 0 ? Of(kCream) : Of(kInk);
    return glm::mix(Of(hex), toward, glm::abs(amount));
}

}  // namespace content::palette
