/*
 * Turns type names into readable text at run time, demangling through the C++ ABI and swapping
 * "::" for dots.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DynamicTypeName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string DottedName(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    for (size_t i = 0; i < qualified.size(); ++i) {
        // Only a pair of colons becomes a dot: "A::B" gives "A.B", while "a:b" stays as it is.
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += qualified[i];
        }
    }
    return out;
}

}  // namespace engine
