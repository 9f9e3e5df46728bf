/*
 * Turns a placement into text through one table, first as written and then lower-cased for the ads
 * facade.
 */
#include "game/shell/ads/ads_placement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Game {

namespace {

using enum AdsPlacement;

// A new enumerator needs a row here and a larger array size. Without a row it still compiles, but
// its number is sent in place of its name.
constexpr std::array<std::pair<AdsPlacement, std::string_view>, 19> kNames{{
    {Unset, "Unset"},
    {Button_Next_Challenge, "Button_Next_Challenge"},
    {Button_Revive_Challenge, "Button_Revive_Challenge"},
    {NoThanks_Popup_Lose_Challenge, "NoThanks_Popup_Lose_Challenge"},
    {Button_Next_Minigame, "Button_Next_Minigame"},
    {Button_Reward_Win_Minigame, "Button_Reward_Win_Minigame"},
    {Button_Revive_MiniGame, "Button_Revive_MiniGame"},
    {Button_Replay_Minigame, "Button_Replay_Minigame"},
    {Booster_SpeedUp, "Booster_SpeedUp"},
    {Booster_Strength, "Booster_Strength"},
    {Booster_Hint, "Booster_Hint"},
    {Booster_Shield, "Booster_Shield"},
    {Start_Booster_SpeedUp, "Start_Booster_SpeedUp"},
    {Start_Booster_Strength, "Start_Booster_Strength"},
    {Start_Booster_Hint, "Start_Booster_Hint"},
    {Start_Booster_Shield, "Start_Booster_Shield"},
    {Button_Buy_Hair, "Button_Buy_Hair"},
    {Button_Home, "Button_Home"},
    {Lobby_Gate, "Lobby_Gate"},
}};

}  // namespace

std::string AdsPlacementName(AdsPlacement placement) {
    for (const auto& [value, name] : kNames)
        if (value == placement) return std::string(name);
    // A value of 999, which has no row, gives "999"; lower-casing leaves digits as they are.
    return std::to_string(static_cast<int32_t>(placement));
}

std::string AdsPlacementString(AdsPlacement placement) {
    std::string s = AdsPlacementName(placement);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(s, s.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace Game
