/*
 * Steps an axis by its input, then wraps or clamps it into its range; non-finite numbers leave it
 * as it was.
 */
#include "engine/camera/orbital_axis.h"

#include <cmath>

#include "engine/core/maths.h"

namespace engine {

void OrbitalAxis::Update(float dt) {
    if (dt <= 0 || !std::isfinite(inputValue)) return;
    SetValue(_value + (_invert ? -inputValue : inputValue) * _speed * dt);
}

void OrbitalAxis::SetValue(float value) {
    if (!std::isfinite(value)) return;
    const float range = _maxValue - _minValue;
    if (_wrap && range > 0) {
        // From -180 to 180, a value of 190 becomes -170.
        _value = _minValue + Repeat(value - _minValue, range);
        return;
    }
    _value = glm::clamp(value, _minValue, _maxValue);
}

}  // namespace engine
