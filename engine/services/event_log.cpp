/*
 * Appends events to a local file as single JSON lines, first cutting the file to its newest whole
 * lines when the next one would exceed the cap.
 */
#include "engine/services/event_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/files.h"

namespace engine {

EventLog::EventLog(std::filesystem::path file, size_t maxBytes)
    : m_file(std::move(file)), m_maxBytes(maxBytes) {}

void EventLog::Append(std::string_view source, std::string_view event,
                      const nlohmann::json& params) {
    nlohmann::json line = {{"source", source}, {"event", event}, {"params", params}};
    // Invalid UTF-8 in the names or parameters is replaced, as dump would otherwise throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A trim leaves at most half the cap, so a line of up to the other half still fits.
    if (text.size() > m_maxBytes / 2) {
        log::Warning("event {} of {} bytes is too long for the event log; dropped", event,
                     text.size());
        return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(m_file, ec);
    if (!ec && size + text.size() > m_maxBytes) {
        auto old = ReadFile(m_file, m_maxBytes * 2);
        std::string kept;
        if (old) {
            // Keep the newest whole lines that fill half the cap.
            std::string_view all = *old;
            size_t from = all.size() > m_maxBytes / 2 ? all.size() - m_maxBytes / 2 : 0;
            if (from > 0) {
                // Searching from one byte earlier keeps a line that starts exactly at the cut.
                // With a cap of 100 and 90 bytes on file, from is 40: a newline at 39 keeps 50
                // bytes, one at 47 keeps 42.
                size_t newline = all.find('\n', from - 1);
                from = newline == std::string_view::npos ? all.size() : newline + 1;
            }
            kept = std::string(all.substr(from));
        }
        if (auto written = WriteFileAtomically(m_file, kept); !written && !m_warned) {
            log::Warning("event log: {}", written.error());
            m_warned = true;
        }
    }
    // The stream would not create missing folders itself.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    out << text;
    if (!out && !m_warned) {
        log::Warning("event log {} cannot be written", m_file.string());
        m_warned = true;
    }
}

}  // namespace engine
