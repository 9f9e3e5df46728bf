/*
 * Finds a zone name by trying the TZ value, then a text file, then a symbolic link's target, and
 * settles for UTC. A source that is absent or yields no well-formed name passes the search on to
 * the next one. Names are judged by their form alone and are not looked up in the zone database.
 */
#include "engine/device/time_zone.h"

#include <cstdlib>

#include "engine/device/files.h"

namespace engine {
namespace {

constexpr std::string_view kUnknown = "UTC";

// A zone database name: letters, digits and "/_+-", no empty or dot segment ("America/New_York",
// "Etc/GMT+3", "UTC").
bool IsZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return false;
    if (name.find("//") != std::string_view::npos) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '+' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// "/usr/share/zoneinfo/Europe/Paris" -> "Europe/Paris"
std::string_view AfterZoneinfo(std::string_view path) {
    // The text before the marker doesn't matter, so a relative target such as
    // "../usr/share/zoneinfo/Europe/Paris" works too.
    constexpr std::string_view kMarker = "zoneinfo/";
    const auto at = path.rfind(kMarker);
    return at == std::string_view::npos ? std::string_view{} : path.substr(at + kMarker.size());
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " UTC\r" first is 1 and the last kept position is 3, so the length is 3.
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string TimeZoneNameFrom(std::optional<std::string_view> tz,
                             const std::filesystem::path& timezoneFile,
                             const std::filesystem::path& localtimeLink) {
    if (tz) {
        std::string_view name = *tz;
        if (name.starts_with(':')) name.remove_prefix(1);
        if (name.empty()) return std::string(kUnknown);  // an empty TZ means UTC
        if (name.starts_with('/')) name = AfterZoneinfo(name);
        // A rule string such as "CET-1CEST,M3.5.0" fails on its comma and dots, and the search
        // goes on to the files.
        if (IsZoneName(name)) return std::string(name);
    }
    if (const auto text = ReadFile(timezoneFile, 4096)) {
        const std::string_view content = *text;
        const std::string_view line = Trim(content.substr(0, content.find('\n')));
        if (IsZoneName(line)) return std::string(line);
    }
    std::error_code ec;
    // With the error code, a missing path or a regular file in place of a link sets ec and doesn't
    // throw.
    const auto target = std::filesystem::read_symlink(localtimeLink, ec);
    if (!ec) {
        // Needs a variable of its own, because the name found below is a view into it.
        const std::string path = target.string();
        if (const auto name = AfterZoneinfo(path); IsZoneName(name)) return std::string(name);
    }
    return std::string(kUnknown);
}

std::string TimeZoneName() {
    const char* tz = std::getenv("TZ");
    return TimeZoneNameFrom(tz ? std::optional<std::string_view>(tz) : std::nullopt,
                            "/etc/timezone", "/etc/localtime");
}

}  // namespace engine
