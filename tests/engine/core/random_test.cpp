/*
 * Checks the random generator's ranges, its repeatable seeding, shuffling and the points it draws
 * in and on round shapes. Local generators get fixed seeds, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

#include "engine/core/random.h"

using namespace engine;

TEST(Random, IntegerRangesExcludeTheTopFloatRangesIncludeBoth) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(-1, 3));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    // The bounds start crossed, so the first draw in range replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
}

TEST(Random, OneSeedGivesOneSequenceAndFreshStreamsFollowIt) {
    Random::SetSeed(9);
    // The two declarators run from left to right, so the shared stream is drawn from before the
    // fresh one is made, as in the replay below.
    const uint64_t a = Random::Shared().NextU64(), fa = Random::Fresh().NextU64();
    Random::SetSeed(9);
    EXPECT_EQ(Random::Shared().NextU64(), a);
    EXPECT_EQ(Random::Fresh().NextU64(), fa);
    // A second fresh stream under the same seed must differ from the first.
    EXPECT_NE(Random::Fresh().NextU64(), fa);
}

TEST(Random, ShufflesAnyLength) {
    Random r(3);
    std::vector<int> v(1000);
    std::iota(v.begin(), v.end(), 0);
    r.Shuffle(std::span<int>(v));
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(sorted[i], i);
    // Unshuffled, the ends are 0 and 999, which makes 999; the shuffle must move at least one of
    // them.
    EXPECT_NE(v[0] * 1000 + v[999], 0 * 1000 + 999);
}

TEST(Random, PointsLieInsideTheirShapes) {
    Random r(5);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(glm::length(r.InsideUnitSphere()), 1.0001f);
        EXPECT_LE(glm::length(r.InsideUnitCircle()), 1.0001f);
        EXPECT_NEAR(glm::length(r.OnUnitSphere()), 1.0f, 1e-4f);
    }
}
