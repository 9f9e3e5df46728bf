#include "game/shell/lobby/lobby_headcount.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Game {
namespace {

TEST(LobbyHeadcount, FollowsThePositionInTheSeason) {
    struct Case {
        int level, size, avatars, contestants;
        float share;
    } cases[] = {
        {0, 10, 100, 15, 1.0f},   // a fresh run: everybody is in
        {5, 10, 100, 15, 0.5f},   // half way
        {8, 10, 100, 9, 0.2f},    // two games left
        {9, 10, 100, 2, 0.02f},   // the last game: two contestants, two avatars
        {10, 10, 100, 0, 0.0f},   // the season is won
        {12, 10, 100, 0, 0.0f},   // past the end, as a damaged save could say
        {0, 0, 100, 0, 0.0f},     // a season with no games
        {-3, 10, 100, 15, 1.0f},  // a negative position shows a full house, no more
    };
    for (const Case& c : cases) {
        const LobbyHeadcount h = Headcount(c.level, c.size, c.avatars);
        EXPECT_EQ(h.contestants, c.contestants) << "level " << c.level << " of " << c.size;
        EXPECT_FLOAT_EQ(h.share, c.share) << "level " << c.level << " of " << c.size;
    }
}

TEST(LobbyHeadcount, AvatarsRoundHalvesToEvenAndPotCountsTheOut) {
    EXPECT_EQ(AvatarsShown(0.5f, 100), 50);
    EXPECT_EQ(AvatarsShown(0.025f, 100), 2);  // 2.5 shows 2
    EXPECT_EQ(AvatarsShown(0.035f, 100), 4);  // 3.5 shows 4
    EXPECT_EQ(EliminatedAvatars(0.5f, 100), 50);
    EXPECT_EQ(EliminatedAvatars(1.0f, 100), 0);
    EXPECT_EQ(EliminatedAvatars(0.0f, 100), 100);
}

TEST(LobbyHeadcount, NumbersAreDistinctAndInRange) {
    const auto numbers = GenerateUniqueNumbers(455);
    const std::set<int> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), 455u);
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), 455);
    EXPECT_EQ(GenerateUniqueNumbers(15).size(), 15u);
    EXPECT_THROW(GenerateUniqueNumbers(0), std::invalid_argument);
    EXPECT_THROW(GenerateUniqueNumbers(456), std::invalid_argument);
    EXPECT_EQ(ContestantLabel(7), "007");
    EXPECT_EQ(ContestantLabel(99), "099");
    EXPECT_EQ(ContestantLabel(455), "455");
}

}  // namespace
}  // namespace Game
