/*
 * Checks the collection helpers of ExtensionsArray and ExtensionsList: looped and clamped
 * indexing, reads with a default, resizing, swapping, shuffling, random picks and cloning. The
 * array calls are given arrays, spans or vectors and the list calls vectors, and some cases put
 * both through the same data. Random picks and shuffles draw from one shared engine::Random
 * stream, so the cases that compare exact results call SetSeed first. Calls that must be refused
 * are pinned to an exact exception type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "framework/extensions/extensions_array.h"
#include "framework/extensions/extensions_list.h"

using namespace DIderazodu;

TEST(Extensions, WrappedIndicesCountBackFromTheEndAndStayInRange) {
    const std::array<int, 5> five{10, 11, 12, 13, 14};
    const std::vector<int> list(five.begin(), five.end());
    struct Case {
        int index, wrapped;
    };
    // The wrapped index is the remainder brought into 0 to 4. In C++ the remainder keeps the sign
    // of the dividend, so -6 % 5 is -1 and needs 5 added to give 4, while -5 has remainder 0 and
    // must stay 0, not become 5. INT_MIN % 5 is -3 and gives 2; negating INT_MIN on the way would
    // overflow.
    for (Case c : {Case{-1, 4},
                   {-5, 0},
                   {-6, 4},
                   {7, 2},
                   {5, 0},
                   {0, 0},
                   {4, 4},
                   {-11, 4},
                   {INT_MAX, INT_MAX % 5},
                   {INT_MIN, 2}}) {
        EXPECT_EQ(ExtensionsArray::GetLoopIndex(five, c.index), c.wrapped) << "index " << c.index;
        EXPECT_EQ(ExtensionsList::GetLoopIndex(list, c.index), c.wrapped) << "index " << c.index;
        // Each slot holds 10 plus its own index, so the value read tells which slot was reached.
        EXPECT_EQ(ExtensionsList::GetLoop(list, c.index), 10 + c.wrapped) << "index " << c.index;
    }
    std::vector<int> writable = list;
    // Writes wrap like reads: -1 lands on slot 4 and 6 on slot 1, and the other three slots keep
    // their values.
    ExtensionsList::SetLoop(writable, -1, 99);
    ExtensionsArray::SetLoop(std::span(writable), 6, 98);
    EXPECT_EQ(writable, (std::vector<int>{10, 98, 12, 13, 99}));
}

TEST(Extensions, AnEmptyCollectionKeepsTheIndexButRefusesEveryRead) {
    std::vector<int> empty;
    // A size of zero has no remainder to take, since % 0 is undefined, so the index must come back
    // as it was given. No index is valid in an empty list, not even 0, which is why the reads and
    // the write below throw.
    EXPECT_EQ(ExtensionsList::GetLoopIndex(empty, -7), -7);
    EXPECT_EQ(ExtensionsList::GetLoopIndex(empty, 3), 3);
    EXPECT_THROW(ExtensionsList::GetLoop(empty, 0), std::out_of_range);
    EXPECT_THROW(ExtensionsList::SetLoop(empty, 0, 1), std::out_of_range);
    EXPECT_THROW(ExtensionsList::First(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsList::Last(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsList::GetClamp(empty, 0), std::out_of_range);
    EXPECT_THROW(ExtensionsList::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::GetRandom(std::span<int>()), std::out_of_range);
}

TEST(Extensions, ClampedReadsAndSafeReads) {
    const std::array<std::string, 3> names{"a", "b", "c"};
    EXPECT_EQ(ExtensionsArray::GetClamp(names, -3), "a");
    // Index 13 is past the last slot, so it clamps to 2, just as -3 clamps to 0.
    EXPECT_EQ(ExtensionsArray::GetClamp(names, 3 + 10), "c");
    EXPECT_EQ(ExtensionsArray::GetClamp(names, 1), "b");
    EXPECT_EQ(ExtensionsArray::First(names), "a");
    EXPECT_EQ(ExtensionsArray::Last(names), "c");
    EXPECT_EQ(ExtensionsArray::GetTry(names, 2), "c");
    // Past either end GetTry gives a default-constructed element instead of throwing: an empty
    // string here, a null pointer below.
    EXPECT_EQ(ExtensionsArray::GetTry(names, 3), "");
    EXPECT_EQ(ExtensionsArray::GetTry(names, -1), "");
    const std::array<int*, 1> pointers{nullptr};
    EXPECT_EQ(ExtensionsArray::GetTry(pointers, 5), nullptr);
}

TEST(Extensions, PopTakesTheLastOrGivesADefaultOnAnEmptyList) {
    std::vector<int*> none;
    EXPECT_EQ(ExtensionsList::Pop(none), nullptr);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> three{"x", "y", "z"};
    EXPECT_EQ(ExtensionsList::Pop(three), "z");
    EXPECT_EQ(three, (std::vector<std::string>{"x", "y"}));
}

TEST(Extensions, ArrayResizeMakesANewArrayUnlessTheSizeIsTheSame) {
    std::vector<int> same{1, 2, 3};
    // The address of the buffer shows whether elements were copied: moving a vector hands its
    // buffer on, so an unchanged address means that the same storage came through.
    const int* storage = same.data();
    const std::vector<int> kept = ExtensionsArray::Resize(std::move(same), 3, 0);
    EXPECT_EQ(kept.data(), storage) << "equal sizes give back the array itself";

    // Being const, this vector can't be moved from, so each call below works on a copy. Growing
    // from 3 to 5 appends two nines; cutting to 2 has no use for the fill value.
    const std::vector<int> old{1, 2, 3};
    EXPECT_EQ(ExtensionsArray::Resize(old, 5, 9), (std::vector<int>{1, 2, 3, 9, 9}));
    EXPECT_EQ(ExtensionsArray::Resize(old, 2, 9), (std::vector<int>{1, 2}));
    EXPECT_EQ(old, (std::vector<int>{1, 2, 3})) << "the old array is left as it was";
    // A negative array size is a length_error, while the list version further down throws
    // out_of_range for the same argument.
    EXPECT_THROW(ExtensionsArray::Resize(old, -1, 0), std::length_error);
}

TEST(Extensions, ListResizeGrowsWithTheValueOrCutsTheTail) {
    std::vector<int> list{1, 2};
    // Spare capacity is dropped first so that the capacity check below measures what Resize itself
    // asked for. Doubling step by step from 2 would end at 8 rather than 5.
    list.shrink_to_fit();
    ExtensionsList::Resize(list, 5, 7);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 7, 7, 7}));
    EXPECT_EQ(list.capacity(), 5u);
    ExtensionsList::Resize(list, 2, 7);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    // Asking for the size the list already has must neither add the value nor cut anything.
    ExtensionsList::Resize(list, 2, 7);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_THROW(ExtensionsList::Resize(list, -1, 0), std::out_of_range);
}

TEST(Extensions, AFailedSwapLeavesTheCollectionAsItWas) {
    std::vector<int> list{1, 2, 3};
    ExtensionsList::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // One index is valid and the other isn't, so both must be checked before either slot is
    // written. The comparisons at the end would show a half-done swap.
    EXPECT_THROW(ExtensionsList::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(ExtensionsList::Swap(list, -1, 0), std::out_of_range);
    std::array<int, 3> arr{1, 2, 3};
    EXPECT_THROW(ExtensionsArray::SwapElements(arr, 1, 7), std::out_of_range);
    ExtensionsArray::SwapElements(arr, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(arr, (std::array<int, 3>{1, 2, 3}));
}

TEST(Extensions, EmptinessAndBoundsTestsAnswerTrueForANullCollection) {
    const std::vector<int>* null = nullptr;
    const std::vector<int> two{4, 5};
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(null));
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ExtensionsList::IsNullOrEmpty(two));
    EXPECT_FALSE(ExtensionsList::IsNullOrEmpty(&two));
    // A null list has no valid index, so even 0 is out of bounds for it. For two elements only 0
    // and 1 are inside, and the extreme values guard against a check that overflows.
    for (int i : {INT_MIN, -1, 0, 1, 2, INT_MAX}) {
        EXPECT_TRUE(ExtensionsList::IsOutOfBounds(null, i)) << "index " << i;
        EXPECT_EQ(ExtensionsList::IsOutOfBounds(two, i), i < 0 || i >= 2) << "index " << i;
    }
}

TEST(Extensions, GetRandomPicksWithTheRunsSharedStream) {
    // Each item equals its index, so a pick is also the index that was drawn and can be compared
    // with the raw draw below.
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6};
    engine::Random::SetSeed(41);
    std::vector<int> picks;
    for (int i = 0; i < 50; ++i) picks.push_back(ExtensionsList::GetRandom(items));
    // A separate generator with the same seed must repeat the picks one for one, which pins
    // GetRandom to a single Range(0, size) draw per call. The upper bound is exclusive: 7 would be
    // past the last item.
    engine::Random same(41);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(picks[i], same.Range(0, 7)) << "pick " << i;
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), items.size());
}

// Counts of each ordering of {0, 1, 2} over many shuffles; each should come up a sixth of the
// time. The bound is about five standard deviations, tighter than the bias of the classic wrong
// shuffle (swapping with any slot at each step), which is off by 444 here.
template <class ShuffleThree>
void ExpectUniformOrderings(ShuffleThree shuffle) {
    // A fair shuffle gives each ordering about 24000 / 6 = 4000 times. The standard deviation is
    // the root of 24000 * 1/6 * 5/6, about 58, so 300 is a little over five of them.
    constexpr int kTrials = 24000;
    std::map<std::array<int, 3>, int> seen;
    for (int t = 0; t < kTrials; ++t) {
        // Every trial starts from the same order, so the counts measure one shuffle and not a
        // chain of them.
        std::array<int, 3> a{0, 1, 2};
        shuffle(a);
        ++seen[a];
    }
    // An ordering that never came up has no entry in the map, so the loop below couldn't notice
    // it.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, kTrials / 6, 300) << "ordering " << order[0] << order[1] << order[2];
}

TEST(Extensions, TheArrayShuffleIsUniformAndServesAnyLength) {
    ExpectUniformOrderings([](std::array<int, 3>& a) { ExtensionsArray::Shuffle(a); });

    // Longer than a byte can index: the last slot must be able to take any element. A draw that
    // stops at 255 would never bring one of the top 44 there (odds of missing: about 1e-13).
    std::vector<int> big(300);
    bool reachedTop = false;
    for (int t = 0; t < 200 && !reachedTop; ++t) {
        std::iota(big.begin(), big.end(), 0);
        ExtensionsArray::Shuffle(big);
        // 299 starts out in the last slot and may simply have stayed there, so it proves nothing.
        // Only 256 to 298 must have been brought there by a draw above 255.
        reachedTop = big.back() >= 256 && big.back() < 299;
    }
    EXPECT_TRUE(reachedTop);
    std::vector<int> sorted = big;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(300);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected) << "a shuffle keeps every element once";
}

TEST(Extensions, TheListShuffleIsUniformSeededAndDrawsNothingForOneElement) {
    // The list shuffle takes a vector, so the array is copied into one and the result copied back
    // for counting.
    ExpectUniformOrderings([](std::array<int, 3>& a) {
        std::vector<int> v(a.begin(), a.end());
        ExtensionsList::Shuffle(v);
        std::copy(v.begin(), v.end(), a.begin());
    });

    auto shuffled = [](uint64_t seed) {
        engine::Random::SetSeed(seed);
        std::vector<int> v(20);
        std::iota(v.begin(), v.end(), 0);
        ExtensionsList::Shuffle(v);
        return v;
    };
    EXPECT_EQ(shuffled(5), shuffled(5)) << "the same seed gives the same order";

    engine::Random::SetSeed(9);
    std::vector<int> one{42};
    ExtensionsList::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    // Compares the first number drawn after the shuffle with the first after a fresh seed. They
    // agree only if the shuffle left the stream where it was.
    const uint64_t next = engine::Random::Fresh().NextU64();
    engine::Random::SetSeed(9);
    EXPECT_EQ(engine::Random::Fresh().NextU64(), next) << "one element draws nothing";
}

namespace {
struct Shape {
    int sides;
    // Points at the test's counter and is passed on to each copy, so Clone can count from a const
    // method and all shapes add to the same total.
    int* clones;
    std::unique_ptr<Shape> Clone() const {
        ++*clones;
        return std::make_unique<Shape>(Shape{sides, clones});
    }
};
}  // namespace

TEST(Extensions, CloneCopiesEveryElementThroughItsOwnClone) {
    int clones = 0;
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int s : {3, 4, 5}) shapes.push_back(std::make_unique<Shape>(Shape{s, &clones}));
    const auto copy = ExtensionsList::Clone(shapes);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(clones, 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy[i].get(), shapes[i].get());
        EXPECT_EQ(copy[i]->sides, shapes[i]->sides);
    }
    // A null element can't be asked for a clone, so the call throws rather than put a null in the
    // copy.
    shapes.push_back(nullptr);
    EXPECT_THROW(ExtensionsList::Clone(shapes), engine::NullReferenceError);
}
