// SpringFloat: a spring on one float, evaluated in closed form from its last retargeting (under-,
// critically or over-damped as the parameters fall), so that stepping 0.1 s at once or in two
// halves lands on the same value.
#pragma once

#include "framework/spring/spring_base.h"

namespace DIderazodu::Spring {

class SpringFloat : public SpringBase<float> {
public:
    float springTime = 0;  // seconds since the last retargeting

    void Reset() override;
    using SpringBase::UpdateEndValue;
    void UpdateEndValue(float value, float velocity) override;
    float Evaluate(float deltaTime) override;
};

}  // namespace DIderazodu::Spring
