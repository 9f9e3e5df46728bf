// Analytics that stay on the machine: events go to the event log, and remote values are a
// built-in set overlaid by the settings (a JSON object whose members replace the built-in ones).
#pragma once

#include <map>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/event_log.h"

namespace engine {

class LocalAnalytics final : public Analytics {
public:
    static constexpr size_t kMaxOverlayBytes = 64 * 1024;
    static constexpr int kMaxOverlayDepth = 16;

    // A bad overlay (not JSON, not an object, too big or too deep) is one warning and is ignored.
    LocalAnalytics(EventLog& log, std::map<std::string, std::string> builtIn,
                   std::string_view overlayJson);

    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    // The local values are there at once: done(true) runs before this returns.
    void FetchRemoteValues(std::function<void(bool ok)> done) override;
    std::optional<std::string> RemoteValue(std::string_view key) const override;

private:
    EventLog& m_log;
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace engine
