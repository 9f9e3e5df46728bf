/*
 * Solves the damped spring equation exactly for the time since the last retargeting, instead of
 * adding up small steps. UpdateEndValue fixes the start, end and velocity and zeroes the clock;
 * Evaluate then moves the clock on and reads value and velocity off that curve.
 */
#include "framework/spring/spring_float.h"

#include <cmath>

namespace DIderazodu::Spring {

// Evaluate sets out from startValue, not from the current value zeroed here, so set the start
// again after a reset.
void SpringFloat::Reset() {
    springTime = 0;
    SetCurrentValue(0);
    SetCurrentVelocity(0);
    SetInitialVelocity(0);
}

void SpringFloat::UpdateEndValue(float value, float velocity) {
    SetStartValue(currentValue());
    SetEndValue(value);
    SetInitialVelocity(velocity);
    springTime = 0;
}

float SpringFloat::Evaluate(float deltaTime) {
    springTime += deltaTime;
    const float t = springTime;
    const float c = damping(), m = mass(), k = stiffness();
    const float end = endValue(), u = initialVelocity();
    // Mass and stiffness must be above zero. The defaults 26, 1 and 169 give omega 13 and zeta 26
    // / 26 = 1, the critical branch.
    const float omega = std::sqrt(k / m);
    const float zeta = c / (2 * std::sqrt(m * k));
    const float a = omega * zeta;
    const float x0 = end - startValue();

    // f: distance still to go; g: rate of change of the value.
    float f, g;
    if (zeta < 1) {
        const float omegaD = omega * std::sqrt(1 - zeta * zeta);
        // Chosen so that the curve leaves with velocity u: at t = 0, g is a * x0 - omegaD * b = u.
        const float b = (a * x0 - u) / omegaD;
        const float decay = std::exp(-a * t);
        const float co = std::cos(omegaD * t), si = std::sin(omegaD * t);
        f = decay * (x0 * co + b * si);
        g = decay * (co * (a * x0 - omegaD * b) + si * (omegaD * x0 + a * b));
    } else if (zeta > 1) {
        const float beta = omega * std::sqrt(zeta * zeta - 1);
        const float r1 = -a - beta, r2 = beta - a;
        const float cc = (u + r2 * x0) / (2 * beta);
        const float e1 = std::exp(r1 * t), e2 = std::exp(r2 * t);
        f = cc * e1 + (x0 - cc) * e2;
        g = -(r1 * cc * e1 + r2 * (x0 - cc) * e2);
    } else {
        const float decay = std::exp(-omega * t);
        f = decay * (x0 + t * (omega * x0 - u));
        g = decay * (u * (1 - omega * t) + omega * omega * t * x0);
    }
    SetCurrentValue(end - f);
    SetCurrentVelocity(g);
    return currentValue();
}

}  // namespace DIderazodu::Spring
