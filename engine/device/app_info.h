// Who the game is, as servers and the store know it: the application id and the version of this
// build (the project's version).
#pragma once

#include <string_view>

namespace engine {

std::string_view AppId();       // "lastround"
std::string_view AppVersion();  // "major.minor.patch"

}  // namespace engine
