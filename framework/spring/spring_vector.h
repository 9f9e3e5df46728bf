// SpringVector2 and SpringVector3: a spring on a vector as one SpringFloat per component, each
// evaluated with the same time step. Setting a parameter reaches every component spring; the
// values are the components' values put together.
#pragma once

#include <array>

#include "engine/core/maths.h"
#include "framework/spring/spring_float.h"

namespace DIderazodu::Spring {

template <int N>
class SpringVector : public SpringBase<glm::vec<N, float>> {
public:
    using Vec = glm::vec<N, float>;
    using Base = SpringBase<Vec>;

    SpringFloat& xSpring() { return m_axes[0]; }
    SpringFloat& ySpring() { return m_axes[1]; }
    SpringFloat& zSpring() requires(N >= 3) { return m_axes[2]; }

    void SetDamping(float value) override {
        for (SpringFloat& s : m_axes) s.SetDamping(value);
        Base::SetDamping(value);
    }
    void SetStiffness(float value) override {
        for (SpringFloat& s : m_axes) s.SetStiffness(value);
        Base::SetStiffness(value);
    }
    // Unlike a bare field, the mass reaches the components too, so that setting it has effect.
    void SetMass(float value) override {
        for (SpringFloat& s : m_axes) s.SetMass(value);
        Base::SetMass(value);
    }

    Vec startValue() const override { return Gather(&SpringFloat::startValue); }
    void SetStartValue(Vec v) override { Scatter(&SpringFloat::SetStartValue, v); }
    Vec endValue() const override { return Gather(&SpringFloat::endValue); }
    void SetEndValue(Vec v) override { Scatter(&SpringFloat::SetEndValue, v); }
    Vec initialVelocity() const override { return Gather(&SpringFloat::initialVelocity); }
    void SetInitialVelocity(Vec v) override { Scatter(&SpringFloat::SetInitialVelocity, v); }
    Vec currentValue() const override { return Gather(&SpringFloat::currentValue); }
    void SetCurrentValue(Vec v) override { Scatter(&SpringFloat::SetCurrentValue, v); }
    Vec currentVelocity() const override { return Gather(&SpringFloat::currentVelocity); }
    void SetCurrentVelocity(Vec v) override { Scatter(&SpringFloat::SetCurrentVelocity, v); }

    void Reset() override {
        for (SpringFloat& s : m_axes) s.Reset();
    }
    using Base::UpdateEndValue;
    void UpdateEndValue(Vec value, Vec velocity) override {
        for (int i = 0; i < N; ++i) m_axes[i].UpdateEndValue(value[i], velocity[i]);
    }
    Vec Evaluate(float deltaTime) override {
        for (SpringFloat& s : m_axes) s.Evaluate(deltaTime);
        return currentValue();
    }

private:
    Vec Gather(float (SpringFloat::*get)() const) const {
        Vec v;
        for (int i = 0; i < N; ++i) v[i] = (m_axes[i].*get)();
        return v;
    }
    void Scatter(void (SpringFloat::*set)(float), Vec v) {
        for (int i = 0; i < N; ++i) (m_axes[i].*set)(v[i]);
    }

    std::array<SpringFloat, N> m_axes;
};

using SpringVector2 = SpringVector<2>;
using SpringVector3 = SpringVector<3>;

}  // namespace DIderazodu::Spring
