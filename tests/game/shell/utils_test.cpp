/*
 * Checks the shell's small helpers: number, date and sentence formatting, placement names, random
 * choice and the weighted list. Formatting is tested with tables of inputs placed around the
 * points where the output changes form. Random code is given a fixed seed where its proportions
 * are measured, then compared within a tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/shell/ads/ads_placement.h"
#include "game/shell/utils/app_utils.h"
#include "game/shell/utils/text_format.h"
#include "game/shell/utils/weighted_list.h"

namespace {

using namespace Game;

// The second format moves to the next unit earlier: 10,000 is 10K there but stays in full in the
// first, which waits until 100,000. Both cut rather than round, so 99,999 gives 99K, and negative
// numbers are written in full.
TEST(AppUtilsTest, ShortNumbersSwitchUnitsAtTheirBounds) {
    const struct {
        int64_t n;
        const char* sort;
        const char* sort2;
    } cases[] = {
        {-250'000, "-250000", "-250000"},  {9'999, "9999", "9999"},
        {10'000, "10000", "10K"},          {99'999, "99999", "99K"},
        {100'000, "100K", "100K"},         {9'999'999, "9999K", "9999K"},
        {10'000'000, "10000K", "10M"},     {123'456'789, "123M", "123M"},
        {10'000'000'000, "10000M", "10B"}, {100'000'000'000, "100B", "100B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(AppUtils::FormatSortNumber(c.n), c.sort);
        EXPECT_EQ(AppUtils::FormatSortNumber2(c.n), c.sort2);
    }
    EXPECT_EQ(AppUtils::FormatNumberSign(-5), "-5");
    EXPECT_EQ(AppUtils::FormatNumberSign(7), "+7");
    EXPECT_EQ(AppUtils::FormatNumberSign(0), "+0");
    EXPECT_EQ(AppUtils::FormatNumber(3.14159), "3.14");
    // The explicit int64_t picks the whole-number form; a double gets two decimals.
    EXPECT_EQ(AppUtils::FormatNumber(int64_t{42}), "42");
}

TEST(AppUtilsTest, ChanceAndWeightedChoiceFollowTheirBands) {
    engine::Random::SetSeed(7);
    const std::array<float, 1> single{5};
    const std::array<float, 2> even{1, 1};
    int zeros = 0, hits100 = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_FALSE(AppUtils::isOccurrence(0));
        hits100 += AppUtils::isOccurrence(100);
        EXPECT_EQ(AppUtils::RandomWithProbably(single), 0);
        zeros += AppUtils::RandomWithProbably(even) == 0;
    }
    // A chance of 100 may still miss on a rare draw, so up to four misses in 20000 are accepted,
    // whereas a chance of 0 must not hit at all.
    EXPECT_GT(hits100, kDraws - 5);
    // The last band is 0.1 narrower: index 0 comes out 1/1.9 of the time.
    EXPECT_NEAR(zeros / double(kDraws), 1 / 1.9, 0.015);
    // No weights also gives 0, so a caller can't tell from the result that there was nothing to
    // choose from.
    EXPECT_EQ(AppUtils::RandomWithProbably({}), 0);

    std::vector<int> items{1, 2, 3, 4, 5, 6};
    AppUtils::Shuffle(std::span<int>(items));
    // Sorting undoes the shuffle, so this checks that no item is lost or repeated, not that the
    // order changed.
    std::ranges::sort(items);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(AppUtilsTest, DatesAndVersionsReadAsNumbers) {
    const int date = AppUtils::CurrentDateInt();
    // The date is packed as year, month and day, so 1 January 2024 is 20240101 and the remainder
    // by 100 is the day.
    EXPECT_GT(date, 2024'01'01);
    EXPECT_LE(date % 100, 31);
    EXPECT_LT(AppUtils::CurrentTimeInt(), 2400);
    EXPECT_EQ(AppUtils::CurrentTimeSeconds(),
              static_cast<int>(AppUtils::CurrentTimeMiliseconds() / 1000));
    EXPECT_GE(AppUtils::GetAppVersion(), 0);
}

TEST(TextFormatTest, LargeNumbersAreCutToTwoDecimalsWithAUnit) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.4f, "0"},           {2.5f, "2"},
        {3.5f, "4"},           {-0.4f, "0"},
        {9999.4f, "9999"},     {9999.5f, "10000"},
        {-20000.7f, "-20001"}, {10000, "10K"},
        {12345, "12.34K"},     {99999, "99.99K"},
        {999999, "999.99K"},   {1e6f, "1M"},
        {1234567, "1.23M"},    {1e9f, "1B"},
        {1e12f, "999.99B"},  // held in single precision as 999,999,995,904
        {1e15f, "999.99T"},    {std::ldexp(1.0f, 50), "1.12aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UtilsNumber::Format(c.value), c.text);
    }
}

// Each capital after the first letter gets a space before it unless one is already there, so runs
// of capitals are split too. Blank input gives an empty string.
TEST(TextFormatTest, PascalCaseBecomesWords) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"A", "A"},
        {"ABC", "A B C"},
        {"PlayerWins", "Player Wins"},
        {"Player Wins", "Player Wins"},
        {"NewSeason Ready", "New Season Ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(UtilsString::AddSpacesToSentence(c.in), c.out);
    }
}

TEST(AdsPlacementTest, ThePlacementTextIsTheNameLowerCased) {
    EXPECT_EQ(AdsPlacementString(AdsPlacement::Button_Next_Challenge), "button_next_challenge");
    EXPECT_EQ(AdsPlacementString(AdsPlacement::Unset), "unset");
    EXPECT_EQ(AdsPlacementString(AdsPlacement::NoThanks_Popup_Lose_Challenge),
              "nothanks_popup_lose_challenge");
    EXPECT_EQ(AdsPlacementString(AdsPlacement::Lobby_Gate), "lobby_gate");
    // A value without a name is written as its number.
    EXPECT_EQ(AdsPlacementString(static_cast<AdsPlacement>(777)), "777");
}

TEST(WeightedListTest, AliasTablesAreBuiltInIntegersAndDrawsFollowTheWeights) {
    WeightedList<std::string> list(engine::Random(3));
    list.Add("a", 1);
    list.Add("b", 1);
    list.Add("c", 2);
    // Weights 1, 1, 2 are multiplied by the item count to 3, 3, 6 and shared over three columns of
    // 4, the total weight. The first two columns each take 1 from "c", leaving it 4. Its chance is
    // (1/4 + 1/4 + 1) / 3, or one half.
    EXPECT_EQ(std::vector<int>(list.probabilities().begin(), list.probabilities().end()),
              (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(std::vector<int>(list.alias().begin(), list.alias().end()),
              (std::vector<int>{2, 2, 0}));
    int c = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) c += list.Next() == "c";
    EXPECT_NEAR(c / double(kDraws), 0.5, 0.015);

    // Removing "c" leaves weights 1 and 1; with "d" the total is 5, so the totals must follow both
    // changes.
    list.RemoveAt(2);
    list.Add("d", 3);
    EXPECT_EQ(list.TotalWeight(), 5);
    EXPECT_EQ(list.MinWeight(), 1);
    EXPECT_EQ(list.MaxWeight(), 3);
    EXPECT_EQ(list.GetWeightOf("d"), 3);
    EXPECT_THROW(list.GetWeightOf("z"), std::out_of_range);
    EXPECT_THROW(list.Remove("z"), std::out_of_range);

    WeightedList<int> empty;
    EXPECT_EQ(empty.Next(), 0);
}

TEST(WeightedListTest, BadWeightsBecomeOneOrAreRefusedByPolicy) {
    WeightedList<std::string> list;
    list.Add("x", 0);
    EXPECT_EQ(list.GetWeightOf("x"), 1);
    list.Add("y", 3);
    // Under the default policy a result below one becomes 1: "x" goes from 1 to -2 and "y" from 3
    // to 0, and both end at 1.
    list.SubtractWeightFromAll(3);
    EXPECT_EQ(list.GetWeightOf("x"), 1);
    EXPECT_EQ(list.GetWeightOf("y"), 1);

    list.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
    list.SetWeightOfAll(3);
    // Returns the exception's text, or "no error" so that a missing throw shows up as a plain
    // mismatch.
    auto message = [](auto f) {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { list.Add("z", 0); }), "Weight cannot be non-positive");
    EXPECT_EQ(message([&] { list.SetWeightOfAll(0); }), "Weight cannot be non-positive.");
    EXPECT_EQ(message([&] { list.SubtractWeightFromAll(3); }),
              "Subtracting 3 from all items would set weight to non-positive for at least one "
              "element.");
    EXPECT_EQ(list.Count(), 2);
    // Two items of weight 3: the three refused calls left the list as it was.
    EXPECT_EQ(list.TotalWeight(), 6);
}

TEST(WeightedListTest, ItsTextListsEveryItemWithItsWeight) {
    const std::vector<WeightedListItem<std::string>> items{{"a", 2}, {"b", 1}};
    const WeightedList<std::string> list(items);
    EXPECT_EQ(list.ToString(),
              "WeightedList<String>: TotalWeight:3, Min:1, Max:2, Count:2, {a:2, b:1}");
}

}  // namespace
