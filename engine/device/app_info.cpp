/*
 * Supplies the fixed application id and the version the build defines.
 */
#include "engine/device/app_info.h"

namespace engine {

std::string_view AppId() { return "lastround"; }
std::string_view AppVersion() { return LASTROUND_VERSION; }

}  // namespace engine
