#include "engine/device/device_ports.h"

#include "engine/device/time_zone.h"

namespace engine {

DevicePorts DesktopDevicePorts() {
    DevicePorts ports;
    ports.reachability = std::make_unique<InterfaceReachability>();
    ports.urlOpener = std::make_unique<SystemUrlOpener>();
    ports.accelerometer = std::make_unique<NoAccelerometer>();
    ports.vibrator = std::make_unique<NoVibrator>();
    ports.timeZone = TimeZoneName();
    return ports;
}

}  // namespace engine
