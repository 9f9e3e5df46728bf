// Tells when the device is shaken: enough swings of the acceleration, each the other way and
// wider than an angle, within a time window.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace TavrinCommon {

class ShakeDetector final : public engine::Component {
public:
    int numChangeAccelerationToShake = 4;
    float maxTimeToChangeAcceleration = 0.5f;  // seconds
    float minAngleChangeAcceleration = 30;     // degrees

    void WaitingShake(std::function<void()> actionShake);
    void Stop() { m_running = false; }
    // The device's acceleration (x, y); zero without a sensor.
    engine::Vec2 GetAcceleration() const;
    bool running() const { return m_running; }

    void Update() override;

private:
    engine::Vec2 m_lastAcceleration{0, -1};
    float m_lastTimeChangeAcceleration = 0;  // unscaled seconds
    std::function<void()> m_actionShake;
    bool m_running = false;
    int m_numChangeAcceleration = 0;
    float m_lastAngle = 0;  // degrees
};

}  // namespace TavrinCommon
