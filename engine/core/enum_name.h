// The name of an enumeration's member at run time ("Idle" for AI_State::Idle), read from the
// compiler's own spelling of each value. Values from -1 to 255 are known; others print as numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <auto V>
constexpr std::string_view EnumValueName() {
    // "... [with auto V = Game::AI_State::Idle]" or "(Game::AI_State)7" for a value with no name.
    std::string_view p = __PRETTY_FUNCTION__;
    const auto start = p.find("V = ") + 4;
    const auto end = p.find_first_of(";]", start);
    std::string_view v = p.substr(start, end - start);
    if (v.empty() || v.front() == '(') return {};
    const auto colon = v.rfind("::");
    return colon == std::string_view::npos ? v : v.substr(colon + 2);
}

template <class E, int... I>
constexpr auto EnumNames(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{EnumValueName<static_cast<E>(I - 1)>()...};
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    static constexpr auto names = detail::EnumNames<E>(std::make_integer_sequence<int, 257>{});
    const auto i = static_cast<long long>(value) + 1;
    if (i >= 0 && i < static_cast<long long>(names.size()) &&
        !names[static_cast<size_t>(i)].empty())
        return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace engine
