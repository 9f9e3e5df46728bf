// The readable, namespace-qualified name of a type, taken from the compiler at compile time.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    const auto start = p.find("T = ") + 4;
    const auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}

// The runtime type of an object, demangled ("Game::Character").
std::string DynamicTypeName(const std::type_info& info);

// "Game::FactoryAudio" written the dotted way ("Game.FactoryAudio"), as files and resources name
// types.
std::string DottedName(std::string_view qualified);

}  // namespace engine
