// How full the lobby is at a visit: how many contestants walk about, what share of the stands'
// avatars is still in the game, and the prize pot that grows by 100 for each one that is out.
#pragma once

#include <string>
#include <vector>

namespace Game {

struct LobbyHeadcount {
    int contestants = 0;  // lobby contestants spawned this visit
    float share = 0;      // 0..1, the part of the avatars still in the game
};

// At position `levelIndex` of a season of `seasonSize` mini-games, with `avatarCount` avatars in
// the stands. Past the end of the list (the final win) nobody is left.
LobbyHeadcount Headcount(int levelIndex, int seasonSize, int avatarCount);

// The avatars shown for a share: share × avatars rounded to the nearest, halves to the even one.
int AvatarsShown(float share, int avatarCount);

// The pot after a visit: 100 coins for each avatar that is out, counted in whole avatars.
int EliminatedAvatars(float share, int avatarCount);

// n distinct contestant numbers from 1 to 455 in a random order; throws std::invalid_argument
// for n outside 1..455.
std::vector<int> GenerateUniqueNumbers(int n);

// A contestant number as the stands and labels show it: three digits, 7 is "007".
std::string ContestantLabel(int number);

}  // namespace Game
