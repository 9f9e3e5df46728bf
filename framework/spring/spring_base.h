// SpringBase<T>: a damped spring that carries a value (a float or a vector) from where it was
// last retargeted towards its end value, with or without overshoot. Evaluate moves it along a
// closed-form curve, so that any frame rate traces the same motion.
//
//   SpringFloat spring;
//   spring.UpdateEndValue(10);
//   float x = spring.Evaluate(Time::deltaTime());
#pragma once

namespace DIderazodu::Spring {

template <class T>
class SpringBase {
public:
    virtual ~SpringBase() = default;

    // Damping coefficient c, mass m and spring constant k; the defaults damp critically
    // (c = 2·√(m·k)).
    virtual float damping() const { return m_damping; }
    virtual void SetDamping(float value) { m_damping = value; }
    virtual float mass() const { return m_mass; }
    virtual void SetMass(float value) { m_mass = value; }
    virtual float stiffness() const { return m_stiffness; }
    virtual void SetStiffness(float value) { m_stiffness = value; }
    // The value at the last retargeting, and the rest value it heads for.
    virtual T startValue() const { return m_startValue; }
    virtual void SetStartValue(T value) { m_startValue = value; }
    virtual T endValue() const { return m_endValue; }
    virtual void SetEndValue(T value) { m_endValue = value; }
    // Rate of change (a second) at the last retargeting.
    virtual T initialVelocity() const { return m_initialVelocity; }
    virtual void SetInitialVelocity(T value) { m_initialVelocity = value; }
    // Value and rate of change after the last evaluation.
    virtual T currentValue() const { return m_currentValue; }
    virtual void SetCurrentValue(T value) { m_currentValue = value; }
    virtual T currentVelocity() const { return m_currentVelocity; }
    virtual void SetCurrentVelocity(T value) { m_currentVelocity = value; }

    // Back to rest at zero with the clock at 0; the start and end values stay.
    virtual void Reset() = 0;
    // Heads for value from where it is now, keeping its current velocity, so that the motion
    // carries on smoothly.
    virtual void UpdateEndValue(T value) { UpdateEndValue(value, currentVelocity()); }
    // Starts a new curve: from the current value, with this velocity, towards value.
    virtual void UpdateEndValue(T value, T velocity) = 0;
    // Moves the clock on by deltaTime seconds and gives the value there.
    virtual T Evaluate(float deltaTime) = 0;

private:
    float m_damping = 26;
    float m_mass = 1;
    float m_stiffness = 169;
    T m_startValue = T(0);
    T m_endValue = T(0);
    T m_initialVelocity = T(0);
    T m_currentValue = T(0);
    T m_currentVelocity = T(0);
};

}  // namespace DIderazodu::Spring
