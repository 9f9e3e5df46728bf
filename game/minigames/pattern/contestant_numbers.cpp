/*
 * Draws distinct numbers by shuffling the whole range and keeping its front, so no number needs to
 * be checked for repeats or drawn again.
 */
#include "game/minigames/pattern/contestant_numbers.h"

#include <fmt/format.h>

#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/core/random.h"

namespace Game::ContestantNumbers {

std::vector<int> Unique(int n, std::string_view message) {
    if (n <= 0 || n > kLargest) throw std::invalid_argument(std::string(message));
    std::vector<int> all(kLargest);
    std::iota(all.begin(), all.end(), 1);
    engine::Random random = engine::Random::Fresh();
    random.Shuffle(std::span<int>(all));
    // For n = 3, the first three of the 455 shuffled numbers remain.
    all.resize(static_cast<size_t>(n));
    return all;
}

std::string Label(int number) { return fmt::format("{:03d}", number); }

}  // namespace Game::ContestantNumbers
