// The device's accelerometer. A desktop has none and reports no reading.
#pragma once

#include <optional>

#include "engine/core/maths.h"

namespace engine {

class Accelerometer {
public:
    virtual ~Accelerometer() = default;
    // The acceleration in g (1 g = 9.81 m/s^2, a phone lying flat reads (0, 0, -1)), or nothing
    // when the device has no sensor.
    virtual std::optional<Vec3> Reading() = 0;
};

class NoAccelerometer final : public Accelerometer {
public:
    std::optional<Vec3> Reading() override { return std::nullopt; }
};

}  // namespace engine
