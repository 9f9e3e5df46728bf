#include "engine/input/keys.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "None",      "A",          "B",        "C",         "D",  "E",     "F",          "G",
    "H",         "I",          "J",        "K",         "L",  "M",     "N",          "O",
    "P",         "Q",          "R",        "S",         "T",  "U",     "V",          "W",
    "X",         "Y",          "Z",        "0",         "1",  "2",     "3",          "4",
    "5",         "6",          "7",        "8",         "9",  "Space", "Return",     "Escape",
    "Backspace", "Tab",        "Left",     "Right",     "Up", "Down",  "Left Shift", "Right Shift",
    "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "F1", "F2",    "F3",         "F4",
    "F5",        "F6",         "F7",       "F8",        "F9", "F10",   "F11",        "F12"};
}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
