#include "sdk/common/shake_detector.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace TavrinCommon {

void ShakeDetector::WaitingShake(std::function<void()> actionShake) {
    m_actionShake = std::move(actionShake);
    m_running = true;
    m_lastAcceleration = {0, -1};
    m_numChangeAcceleration = 0;
    m_lastAngle = 0;
    m_lastTimeChangeAcceleration = engine::Time::unscaledTime();
}

engine::Vec2 ShakeDetector::GetAcceleration() const {
    auto reading = engine::Device::Current().accelerometer().Reading();
    return reading ? engine::Vec2(reading->x, reading->y) : engine::Vec2(0);
}

void ShakeDetector::Update() {
    if (!m_running) return;
    const float now = engine::Time::unscaledTime();
    if (now - m_lastTimeChangeAcceleration >= maxTimeToChangeAcceleration) {
        m_lastAcceleration = GetAcceleration();
        m_numChangeAcceleration = 0;
        m_lastAngle = 0;
        m_lastTimeChangeAcceleration = now;
    }
    const engine::Vec2 a = GetAcceleration();
    const float lengths =
        std::sqrt(glm::dot(a, a) * glm::dot(m_lastAcceleration, m_lastAcceleration));
    float angle = 0;
    if (lengths >= 1e-15f)
        angle = glm::degrees(
            std::acos(std::clamp(glm::dot(a, m_lastAcceleration) / lengths, -1.0f, 1.0f)));
    const float cross = a.x * m_lastAcceleration.y - a.y * m_lastAcceleration.x;
    const float signedAngle = cross >= 0 ? angle : -angle;
    if (m_lastAngle * signedAngle <= 0 && angle > minAngleChangeAcceleration &&
        now - m_lastTimeChangeAcceleration < maxTimeToChangeAcceleration) {
        ++m_numChangeAcceleration;
        m_lastAcceleration = a;
        m_lastTimeChangeAcceleration = now;
        m_lastAngle = signedAngle;
    }
    if (m_numChangeAcceleration >= numChangeAccelerationToShake) {
        engine::log::Debug("Shake Detected");
        if (m_actionShake) m_actionShake();
    }
}

}  // namespace TavrinCommon
