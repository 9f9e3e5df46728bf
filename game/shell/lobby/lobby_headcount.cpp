/*
 * Holds the arithmetic behind a lobby visit. Headcount turns the run's position into a number of
 * contestants and a share, and AvatarsShown and EliminatedAvatars turn that share into whole
 * avatars. The functions keep no state between calls.
 */
#include "game/shell/lobby/lobby_headcount.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"

namespace Game {

namespace {
constexpr int kMaxContestant = 455;  // the player is 456
}

LobbyHeadcount Headcount(int levelIndex, int seasonSize, int avatarCount) {
    LobbyHeadcount h;
    const int left = seasonSize - levelIndex;
    if (left <= 0 || seasonSize <= 0) return h;
    // Before the last game exactly two are left, so the share is worked back from the avatars:
    // with 40 of them 2/40 is 0.05, which AvatarsShown turns into 2 again.
    if (left == 1) {
        h.contestants = 2;
        h.share = avatarCount > 0 ? 2.0f / static_cast<float>(avatarCount) : 0;
    } else {
        h.contestants = left < 3 ? 9 : 15;
        h.share = static_cast<float>(left) / static_cast<float>(seasonSize);
    }
    // A single avatar would give a share of 2, and a negative position one above 1.
    h.share = std::clamp(h.share, 0.0f, 1.0f);
    return h;
}

int AvatarsShown(float share, int avatarCount) {
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(share * static_cast<float>(avatarCount)));
}

// Truncates where AvatarsShown rounds, so the two need not add up: half of 5 avatars gives 2 shown
// and 2 out.
int EliminatedAvatars(float share, int avatarCount) {
    const float a = static_cast<float>(avatarCount);
    return static_cast<int>(std::trunc(a - a * share));
}

std::vector<int> GenerateUniqueNumbers(int n) {
    if (n <= 0 || n > kMaxContestant)
        throw std::invalid_argument("n phải nằm trong khoảng từ 1 đến 455.");
    // Shuffling all the numbers and keeping the first n rules out duplicates without redrawing.
    std::vector<int> numbers(kMaxContestant);
    std::iota(numbers.begin(), numbers.end(), 1);
    engine::Random random = engine::Random::Fresh();
    random.Shuffle(std::span<int>(numbers));
    numbers.resize(static_cast<size_t>(n));
    return numbers;
}

std::string ContestantLabel(int number) { return fmt::format("{:03d}", number); }

}  // namespace Game
