// The engine's log: levelled lines to standard error and to any sinks, with counts that tests and
// playtests read to fail on an error nobody expected.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string_view text;
};

namespace log {

using Sink = std::function<void(const LogRecord&)>;

void Write(LogLevel level, std::string_view text);

// Adds a sink and returns an id for RemoveSink. Sinks run in the order they were added.
int AddSink(Sink sink);
void RemoveSink(int id);

// Lines below this level are dropped (Info by default; Debug with LASTROUND_LOG=debug).
void SetMinimumLevel(LogLevel level);
// Standard error output on or off (on by default).
void SetConsole(bool on);

int ErrorCount();
int WarningCount();

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace log

// Collects the lines written while it lives; used by tests that expect a warning or an error.
// Errors and warnings captured here are taken off the counts when it ends, so they don't fail
// the test that provoked them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    const std::vector<std::pair<LogLevel, std::string>>& lines() const { return m_lines; }

private:
    int m_sink;
    std::vector<std::pair<LogLevel, std::string>> m_lines;
};

}  // namespace engine
