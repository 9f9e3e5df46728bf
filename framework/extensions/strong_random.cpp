/*
 * Serves random words out of a block that getrandom refills whenever the index reaches its end,
 * which is also where the index starts; bounded draws are built on top by rejection.
 */
#include "framework/extensions/strong_random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace DIderazodu {

uint64_t StrongRandom::NextU64() {
    if (m_next == m_block.size()) {
        auto* bytes = reinterpret_cast<unsigned char*>(m_block.data());
        size_t filled = 0;
        // getrandom may deliver fewer bytes than asked, so the loop continues after those already
        // filled. m_next is reset after the loop, so a throw leaves the block counted as used up.
        while (filled < sizeof(m_block)) {
            const ssize_t got = getrandom(bytes + filled, sizeof(m_block) - filled, 0);
            if (got < 0) {
                if (errno == EINTR) continue;
                throw std::system_error(errno, std::generic_category(), "getrandom");
            }
            filled += static_cast<size_t>(got);
        }
        m_next = 0;
    }
    return m_block[m_next++];
}

uint64_t StrongRandom::Below(uint64_t n) {
    if (n <= 1) return 0;
    // Draws at or above the last whole multiple of n would favour the low remainders.
    const uint64_t limit = ~0ull - (~0ull % n);
    uint64_t r;
    do r = NextU64();
    while (r >= limit);
    return r % n;
}

}  // namespace DIderazodu
