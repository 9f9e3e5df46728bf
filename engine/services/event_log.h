// The local file that analytics and attribution events go to, one JSON object a line, in the data
// folder. It never grows past its cap: when a line would take it over, the oldest lines are
// dropped until it is back to half the cap.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class EventLog {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr size_t kDefaultMaxBytes = 256 * 1024;

    explicit EventLog(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);

    // Writes {"source": ..., "event": ..., "params": ...}; a failure to write is one warning.
    void Append(std::string_view source, std::string_view event, const nlohmann::json& params);

    const std::filesystem::path& file() const { return m_file; }
    size_t maxBytes() const { return m_maxBytes; }

private:
    std::filesystem::path m_file;
    size_t m_maxBytes;
    bool m_warned = false;
};

}  // namespace engine
