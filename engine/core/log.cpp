/*
 * Filters each line by level, counts errors and warnings, prints to standard error and then hands
 * the line to the sinks. All of it shares one LogState. A LogCapture is itself a sink: while one
 * lives the console is silent, and its destructor takes what it collected off the counts.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, log::Sink>> sinks;
    int nextId = 1;
    int errors = 0;
    int warnings = 0;
    bool console = true;
    LogLevel minimum = [] {
        const char* env = std::getenv("LASTROUND_LOG");
        return env && std::strcmp(env, "debug") == 0 ? LogLevel::Debug : LogLevel::Info;
    }();
    int captures = 0;
};

// Built on first use, so code running during static initialisation can log too; the environment
// variable is read once, then.
LogState& State() {
    static LogState s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // A dropped line is not counted either, and reaches no sink or capture.
    if (level < s.minimum) return;
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    if (s.console && s.captures == 0) {
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()),
                     text.data());
    }
    // The record only views the caller's text, so a sink that keeps a line must copy it, as
    // LogCapture does.
    const LogRecord record{level, text};
    auto sinks = s.sinks;  // a sink may add or remove sinks
    for (auto& [id, sink] : sinks) sink(record);
}

int AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Ids count up from 1 and are not reused, so removing an old id twice can't remove a newer
    // sink.
    return s.nextId++;
}

void RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& e) { return e.first == id; });
}

void SetMinimumLevel(LogLevel level) { State().minimum = level; }
void SetConsole(bool on) { State().console = on; }
int ErrorCount() { return State().errors; }
int WarningCount() { return State().warnings; }

}  // namespace log

LogCapture::LogCapture() {
    ++State().captures;
    m_sink = log::AddSink([this](const LogRecord& r) { m_lines.emplace_back(r.level, r.text); });
}

LogCapture::~LogCapture() {
    log::RemoveSink(m_sink);
    LogState& s = State();
    --s.captures;
    s.errors -= Count(LogLevel::Error);
    s.warnings -= Count(LogLevel::Warning);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& [level, text] : m_lines)
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : m_lines) n += line.first == level;
    return n;
}

}  // namespace engine
