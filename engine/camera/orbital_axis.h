// One axis of an orbiting camera, driven by an input value each frame: a heading that wraps, or a
// height between limits that stops at them.
#pragma once

namespace engine {

struct OrbitalAxis {
    float _value = 0;
    float _minValue = -180;
    float _maxValue = 180;
    bool _wrap = true;     // past one end comes back at the other, else stops at the ends
    float _speed = 300;    // value per second for each unit of input
    bool _invert = false;  // input turns the other way
    float inputValue = 0;  // set by the game each frame; kept until it sets another

    void Update(float dt);       // seconds
    void SetValue(float value);  // wrapped or clamped into the range
};

}  // namespace engine
