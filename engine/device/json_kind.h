// How messages name the kind of a JSON value ("an integer", "a string"). Private to the device
// layer's sources.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

inline std::string_view JsonKind(nlohmann::json::value_t type) {
    using T = nlohmann::json::value_t;
    switch (type) {
        case T::null: return "null";
        case T::boolean: return "a boolean";
        case T::number_integer:
        case T::number_unsigned: return "an integer";
        case T::number_float: return "a number";
        case T::string: return "a string";
        case T::object: return "an object";
        case T::array: return "an array";
        case T::binary: return "binary data";
        case T::discarded: break;
    }
    return "nothing";
}

}  // namespace engine
