// Short texts for numbers and names: UtilsNumber writes large numbers with a unit (12345 as
// "12.34K", cut rather than rounded), UtilsString splits a PascalCase word into words.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Game {

struct UtilsNumber {
    static constexpr int charA = 97;  // 'a': the first letter of the units past "T"
    static constexpr std::string_view strFormat = "{0:0.##}{1}";
    static constexpr float minValueFormat = 10000;
    static const std::map<int, std::string> units;  // 0 "", 1 "K", 2 "M", 3 "B", 4 "T"

    // Below 10,000: the whole number, halves to the even neighbour. From there: at most two
    // decimals, cut, and a unit per power of 1000 ("aa", "ab"... after "T").
    static std::string Format(float value);
};

struct UtilsString {
    // A space before every capital that neither starts the text nor follows a space:
    // "PlayerWins" gives "Player Wins". A blank text gives "".
    static std::string AddSpacesToSentence(std::string_view text);
};

}  // namespace Game
