// Pixels in memory: 8-bit sRGB RGBA, rows from the top. What screenshots and render-to-texture
// read back, and what textures are made from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 255});
    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel at (x, y), y from the top; throws std::out_of_range outside.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 c);
};

// Writes a PNG; returns an error text on failure.
std::optional<std::string> SavePng(const Image& image, const std::string& path);
// Reads a PNG; returns nullopt (and logs why) on failure.
std::optional<Image> LoadPng(const std::string& path);

}  // namespace engine
