// The device as the engine sees it: one port per service of the machine, handed to the engine
// at start. DesktopDevicePorts() gives what a desktop has; a test replaces any port with a
// stand-in (a FixedReachability, a RecordingVibrator) before handing the set over.
#pragma once

#include <memory>
#include <string>

#include "engine/device/accelerometer.h"
#include "engine/device/reachability.h"
#include "engine/device/url_opener.h"
#include "engine/device/vibrator.h"

namespace engine {

struct DevicePorts {
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<Accelerometer> accelerometer;
    std::unique_ptr<Vibrator> vibrator;
    std::string timeZone;  // read once at start, as a phone reports it
};

// The machine's interfaces for reachability, xdg-open for URLs, no accelerometer, no vibrator,
// and the machine's time zone.
DevicePorts DesktopDevicePorts();

}  // namespace engine
