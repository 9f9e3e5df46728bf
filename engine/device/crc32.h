// CRC-32 with the IEEE polynomial (reflected, as zip and PNG use it): the checksum that saves
// carry, so that a damaged file is told from a good one.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

uint32_t Crc32(std::string_view bytes);

}  // namespace engine
