/*
 * Checks how ProgressText turns a fraction into a percentage label.
 */
#include "game/shell/home/ui_progress_bar.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(UIProgressBar, LabelRoundsToTheDecimalsAsked) {
    EXPECT_EQ(UIProgressBar::ProgressText(0.456f, 1), "Progress: 45.6%");
    EXPECT_EQ(UIProgressBar::ProgressText(0.5f, 0), "Progress: 50%");
    EXPECT_EQ(UIProgressBar::ProgressText(0.455f, 0), "Progress: 46%");
    EXPECT_EQ(UIProgressBar::ProgressText(0.125f, 1), "Progress: 12.5%");
    // The decimals asked for are a maximum, not a fixed width: zero with two of them gives 0%,
    // without trailing zeros.
    EXPECT_EQ(UIProgressBar::ProgressText(0.0f, 2), "Progress: 0%");
    EXPECT_EQ(UIProgressBar::ProgressText(1.0f, 40), "Progress: 100%");  // absurd decimals
}

}  // namespace
}  // namespace Game
