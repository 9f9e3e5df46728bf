// Escaping of one part of an address (a path segment, a query key or value): every byte but the
// unreserved ones (letters, digits, '-', '.', '_', '~') becomes %XX, so plain names stay as
// they are.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string EscapeUrlComponent(std::string_view text);

}  // namespace engine
