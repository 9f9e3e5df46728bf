// Attribution that stays on the machine: events and ad revenue go to the event log, and the
// device id is a random one made on first use and kept in the preferences.
#pragma once

#include "engine/device/preference_store.h"
#include "engine/services/attribution.h"
#include "engine/services/event_log.h"

namespace engine {

class LocalAttribution final : public Attribution {
public:
    static constexpr std::string_view kDeviceIdKey = "services.attribution.deviceId";

    LocalAttribution(EventLog& log, PreferenceStore& preferences);

    void TrackEvent(std::string_view name, const EventParameters& parameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    // Answers at once.
    void RequestDeviceId(std::function<void(const std::string&)> done) override;

private:
    EventLog& m_log;
    PreferenceStore& m_preferences;
};

}  // namespace engine
