// Random numbers from the system's cryptographic source, read a block at a time, for the few
// places that want draws nobody can predict rather than the run's seeded streams.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace DIderazodu {

class StrongRandom {
public:
    // Uniform in [0, n) without bias, for any n; 0 when n is 0 or 1.
    uint64_t Below(uint64_t n);
    uint64_t NextU64();

private:
    std::array<uint64_t, 32> m_block{};
    size_t m_next = m_block.size();
};

}  // namespace DIderazodu
