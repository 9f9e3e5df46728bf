// The name of the device's time zone ("Europe/Berlin"), as a phone reports it to a server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// From TZ, else /etc/timezone, else the zone that the /etc/localtime link points into; "UTC"
// when none of them names one.
std::string TimeZoneName();

// The same rule on the sources given, so that a test can supply them.
std::string TimeZoneNameFrom(std::optional<std::string_view> tz,
                             const std::filesystem::path& timezoneFile,
                             const std::filesystem::path& localtimeLink);

}  // namespace engine
