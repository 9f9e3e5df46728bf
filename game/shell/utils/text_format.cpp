/*
 * Turns numbers and names into short display text, choosing the unit by powers of 1000 and cutting
 * digits so that a value is never shown larger than it is.
 */
#include "game/shell/utils/text_format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace Game {

const std::map<int, std::string> UtilsNumber::units{
    {0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}};

std::string UtilsNumber::Format(float single) {
    const double value = single;
    if (!std::isfinite(value)) return "0";
    if (value < minValueFormat) {
        // nearbyint rounds halves to even; adding 0 turns a negative zero into 0.
        return fmt::format("{:.0f}", std::nearbyint(value) + 0.0);
    }
    // The power of 1000 in the value: 12345 gives 1.36, cut to 1, so p is 1000 and the unit "K".
    const int n = static_cast<int>(std::log(value) / std::log(1000.0));
    const double p = std::pow(1000.0, n);
    std::string unit;
    if (n < static_cast<int>(units.size())) {
        unit = units.at(n);
    } else {
        const int k = n - static_cast<int>(units.size());
        // Two letters count in base 26: n 5 gives "aa". The largest float, about 3.4e38, has n 12
        // and gives "ah".
        unit = {static_cast<char>(charA + k / 26), static_cast<char>(charA + k % 26)};
    }
    const double shown = std::floor(value / p * 100) * static_cast<double>(0.01f);
    std::string digits = fmt::format("{:.2f}", shown);
    while (digits.back() == '0') digits.pop_back();
    // The loop stops at the dot, so "100.00" becomes "100." and then "100".
    if (digits.back() == '.') digits.pop_back();
    return digits + unit;
}

std::string UtilsString::AddSpacesToSentence(std::string_view text) {
    bool blank = true;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) blank = false;
    if (blank) return "";
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each capital in a run is split off too: "UIPanel" gives "U I Panel".
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && text[i - 1] != ' ') out += ' ';
        out += c;
    }
    return out;
}

}  // namespace Game
