// AdsPlacement: the name of every ad the game asks for. The ads facade receives the name
// lower-cased ("button_next_challenge"); the remote list of blocked placements uses the same text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

// Grouped by hundreds: 1xx season run, 2xx free play, 5xx in-game boosters, 6xx shop, 7xx start
// boosters, 8xx lobby, 9xx home.
enum class AdsPlacement : int32_t {
    Unset = 0,
    Button_Next_Challenge = 101,
    Button_Revive_Challenge = 102,
    NoThanks_Popup_Lose_Challenge = 103,
    Button_Next_Minigame = 201,
    Button_Reward_Win_Minigame = 202,
    Button_Revive_MiniGame = 203,
    Button_Replay_Minigame = 204,
    Booster_SpeedUp = 501,
    Booster_Strength = 502,
    Booster_Hint = 503,
    Booster_Shield = 504,
    Start_Booster_SpeedUp = 701,
    Start_Booster_Strength = 702,
    Start_Booster_Hint = 703,
    Start_Booster_Shield = 704,
    Button_Buy_Hair = 601,
    Button_Home = 901,
    Lobby_Gate = 801,
};

// The enumerator's name as written ("Button_Home"); a number that names none gives its digits.
std::string AdsPlacementName(AdsPlacement placement);
// The text the ads facade receives: the name lower-cased ("button_home").
std::string AdsPlacementString(AdsPlacement placement);

}  // namespace Game
