// A fan-out logger and its sinks: events and ad revenue go to every sink on the logger's object,
// in component order. The attribution sink sends the events it has a token for; the analytics
// sink sends every event with typed parameters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/logger/i_logger.h"

namespace Tavrin {

class TavrinLogger final : public engine::Component {
public:
    static inline engine::Ref<TavrinLogger> Instance;

    void AddLogger(ILogger* logger) { m_loggers.push_back(logger); }
    // An exception in a sink ends the fan-out and reaches the caller.
    void Log(std::string_view eventName, const LogParams& parameters);
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogParams& otherParameters);
    size_t loggerCount() const { return m_loggers.size(); }

    void OnCreate() override;

private:
    std::vector<ILogger*> m_loggers;  // sinks on this object, which own them
};

class AttributionLogger final : public engine::Component, public ILogger {
public:
    static inline engine::Ref<AttributionLogger> Instance;
    std::map<std::string, std::string, std::less<>> eventToTokens;  // event name to token

    void Log(std::string_view eventName, const LogParams& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogParams& otherParameters) override;
    void OnCreate() override { Instance = this; }
};

class AnalyticsServiceLogger final : public engine::Component, public ILogger {
public:
    void Log(std::string_view eventName, const LogParams& parameters) override;
    void LogAdRevenue(std::string_view, double, std::string_view, const LogParams&) override {}
};

}  // namespace Tavrin
