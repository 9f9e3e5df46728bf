// Contestant numbers: NPCs of a round get distinct numbers from 1 to 455, shown with at least three
// digits; the player is always 456.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::ContestantNumbers {

constexpr int kLargest = 455;  // the largest NPC number
constexpr int kPlayer = 456;

// n distinct numbers from 1 to 455 in a uniformly random order, from a fresh stream of the run's
// seed; throws std::invalid_argument with `message` when n is outside 1 to 455.
std::vector<int> Unique(int n, std::string_view message);

// 7 gives "007", 123 gives "123".
std::string Label(int number);

}  // namespace Game::ContestantNumbers
