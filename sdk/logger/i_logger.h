// A sink of analytics events: events with their pairs, and ad revenue records.
#pragma once

#include <string_view>

#include "sdk/log/log_value.h"

namespace Tavrin {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view eventName, const LogParams& parameters) = 0;
    virtual void LogAdRevenue(std::string_view source, double revenue,
                              std::string_view currencyCode, const LogParams& otherParameters) = 0;
};

}  // namespace Tavrin
