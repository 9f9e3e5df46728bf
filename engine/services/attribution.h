// The attribution service: install and in-game events, ad revenue, and the device's
// advertising id.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"

namespace engine {

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    // done gets the device id, which stays the same for the installation.
    virtual void RequestDeviceId(std::function<void(const std::string&)> done) = 0;
};

}  // namespace engine
