/*
 * Holds the spring classes to a numerical solution of the damped oscillator, to known formulas and
 * to each other. Made() turns a row of the regime table into a fresh SpringFloat, while
 * Oscillator() integrates the same numbers. Evaluate() takes the time since the previous call and
 * the spring carries its state along, so the order and number of calls decide what a test
 * compares. The last three tests call SpringMotion, which steps a position and velocity held by
 * the caller or returns the coefficients of such a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/spring/spring_float.h"
#include "framework/spring/spring_motion.h"
#include "framework/spring/spring_vector.h"

using namespace DIderazodu::Spring;

namespace {

struct Motion {
    double x, v;
};

// m·x'' = -k·(x - end) - c·x', integrated with fine fourth-order Runge-Kutta steps: a reference
// that shares nothing with the closed forms under test.
Motion Oscillator(double c, double k, double m, double start, double end, double u, double t) {
    Motion s{start, u};
    // At 20000 steps a second, t = 0.05 takes 1000 of them. The floor of one keeps t / n defined
    // at t = 0, where h is 0 and the start state comes back unchanged.
    const int n = std::max(1, static_cast<int>(t * 20000));
    const double h = t / n;
    auto accel = [&](double x, double v) { return (-k * (x - end) - c * v) / m; };
    for (int i = 0; i < n; ++i) {
        const double k1x = s.v, k1v = accel(s.x, s.v);
        const double k2x = s.v + h / 2 * k1v, k2v = accel(s.x + h / 2 * k1x, s.v + h / 2 * k1v);
        const double k3x = s.v + h / 2 * k2v, k3v = accel(s.x + h / 2 * k2x, s.v + h / 2 * k2v);
        const double k4x = s.v + h * k3v, k4v = accel(s.x + h * k3x, s.v + h * k3v);
        s.x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        s.v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
    return s;
}

struct Regime {
    std::string name;
    float damping, stiffness, mass, start, end, velocity;
};

// Critical damping is 2·sqrt(k·m), which is 26 for k = 169 and m = 1. Damping 5 with k = 200 gives
// a ratio of 5 / 28.28 = 0.177, the heavy row 10 / 36.77 = 0.27 and the last row 1.00005. One test
// takes kRegimes[1] by position, so a new row belongs after it.
const std::vector<Regime> kRegimes{
    {"critical (the defaults)", 26, 169, 1, 0, 10, 0},
    {"under-damped", 5, 200, 1, 0, 10, 0},
    {"under-damped, pushed the other way", 5, 200, 1, 2, -1, 20},
    {"under-damped, heavy", 10, 169, 2, 1, 4, -3},
    {"over-damped", 60, 169, 1, 0, 10, 3},
    {"barely over-damped", 26.0013f, 169, 1, 0, 10, 0},
};

SpringFloat Made(const Regime& r) {
    SpringFloat s;
    s.SetDamping(r.damping);
    s.SetStiffness(r.stiffness);
    s.SetMass(r.mass);
    s.SetStartValue(r.start);
    s.SetEndValue(r.end);
    s.SetInitialVelocity(r.velocity);
    return s;
}

}  // namespace

TEST(Springs, TheClosedFormFollowsTheOscillatorInEveryRegime) {
    for (const Regime& r : kRegimes) {
        SpringFloat spring = Made(r);
        float clock = 0;
        for (float t : {0.0f, 0.05f, 0.3f, 1.0f, 2.5f}) {
            // Evaluate wants a step, not a point in time: the spring advances by 0, 0.05, 0.25,
            // 0.7 and 1.5 s. The zero step checks the start conditions.
            spring.Evaluate(t - clock);
            clock = t;
            const Motion ref =
                Oscillator(r.damping, r.stiffness, r.mass, r.start, r.end, r.velocity, t);
            EXPECT_NEAR(spring.currentValue(), ref.x, 2e-4) << r.name << " at " << t << " s";
            EXPECT_NEAR(spring.currentVelocity(), ref.v, 2e-3) << r.name << " at " << t << " s";
        }
    }
}

TEST(Springs, TheDefaultSpringRisesWithoutOvershoot) {
    SpringFloat spring;
    spring.UpdateEndValue(10, 0);
    float last = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        const float x = spring.Evaluate(1.0f / 60);
        const float t = frame / 60.0f;
        // The critical solution from rest with ω = sqrt(169 / 1) = 13. At t = 0.1 it gives 10·(1 -
        // 0.2725·2.3) = 3.73.
        EXPECT_NEAR(x, 10 * (1 - std::exp(-13 * t) * (1 + 13 * t)), 1e-4) << "frame " << frame;
        EXPECT_GE(x, last) << "frame " << frame;
        EXPECT_LE(x, 10) << "frame " << frame;
        last = x;
    }
}

TEST(Springs, ASoftSpringSwingsAtItsDampedFrequencyWithAnExponentialEnvelope) {
    SpringFloat spring = Made(kRegimes[1]);
    std::vector<double> crossings;
    std::vector<double> peaks;  // the largest distance from the target between crossings
    double peak = 0, previous = -10;
    for (int i = 1; i <= 3000; ++i) {
        const double d = spring.Evaluate(0.0005f) - 10.0;
        if ((d > 0) != (previous > 0)) {
            // A straight line between samples i - 1 and i places the crossing: from -0.03 to 0.01
            // it lies 0.01 / 0.04 = 0.25 of a step before i.
            crossings.push_back((i - d / (d - previous)) * 0.0005);
            // What precedes the first crossing is the rise from the start, so its peak is left
            // out.
            if (crossings.size() > 1) peaks.push_back(peak);
            peak = 0;
        }
        peak = std::max(peak, std::abs(d));
        previous = d;
    }
    // ωd = ω0·sqrt(1 - ζ²) with ω0 = 14.142 and ζ = 0.177. Half a swing lasts π / 13.92 = 0.226 s,
    // in which the envelope exp(-c / (2m)·t) = exp(-2.5·t) shrinks to 0.57 of its size.
    const double omegaD = std::sqrt(200.0) * std::sqrt(1 - std::pow(5 / (2 * std::sqrt(200.0)), 2));
    ASSERT_NEAR(omegaD, 13.92, 0.005);
    ASSERT_GE(crossings.size(), 5u) << "it overshoots and oscillates";
    for (size_t i = 1; i < crossings.size(); ++i)
        EXPECT_NEAR(crossings[i] - crossings[i - 1], M_PI / omegaD, 1e-3) << "half swing " << i;
    for (size_t i = 1; i < 4 && i < peaks.size(); ++i)
        EXPECT_NEAR(peaks[i] / peaks[i - 1], std::exp(-2.5 * M_PI / omegaD), 0.01) << "swing " << i;
}

TEST(Springs, RetargetingStartsFromTheCurrentValueWithTheGivenVelocity) {
    for (const Regime& r : kRegimes) {
        SpringFloat spring = Made(r);
        spring.Evaluate(0.13f);
        const float here = spring.currentValue();
        spring.UpdateEndValue(-4, 7);
        // Up to the rounding of single precision, which is coarsest just above critical.
        EXPECT_NEAR(spring.Evaluate(0), here, 2e-5) << r.name;
        EXPECT_NEAR(spring.currentVelocity(), 7, 1e-3) << r.name;

        spring.Evaluate(0.05f);
        const float velocity = spring.currentVelocity();
        // Without a second argument the present velocity passes to the new course. The zero step
        // then recomputes it from that course, so a lost hand-over would show.
        spring.UpdateEndValue(3);
        spring.Evaluate(0);
        EXPECT_NEAR(spring.currentVelocity(), velocity, 1e-3) << r.name << ": keeps its velocity";
    }
}

TEST(Springs, SteppingInPiecesLandsWhereOneStepDoes) {
    for (const Regime& r : kRegimes) {
        SpringFloat once = Made(r), twice = Made(r);
        once.Evaluate(0.1f);
        twice.Evaluate(0.05f);
        twice.Evaluate(0.05f);
        EXPECT_NEAR(once.currentValue(), twice.currentValue(), 1e-5) << r.name;
        EXPECT_NEAR(once.currentVelocity(), twice.currentVelocity(), 1e-4) << r.name;
    }
    SpringVector3 once, twice;
    for (SpringVector3* s : {&once, &twice}) s->UpdateEndValue({1, -2, 3}, {0, 5, 0});
    once.Evaluate(0.1f);
    twice.Evaluate(0.05f);
    twice.Evaluate(0.05f);
    EXPECT_NEAR(glm::distance(once.currentValue(), twice.currentValue()), 0, 1e-5);
}

TEST(Springs, AVectorSpringIsOneSpringPerComponent) {
    SpringVector3 spring;
    spring.SetDamping(5);
    spring.SetStiffness(200);
    spring.SetMass(2);
    for (SpringFloat* axis : {&spring.xSpring(), &spring.ySpring(), &spring.zSpring()}) {
        EXPECT_EQ(axis->damping(), 5);
        EXPECT_EQ(axis->stiffness(), 200);
        EXPECT_EQ(axis->mass(), 2);
    }
    spring.SetStartValue({1, 2, 3});
    spring.SetEndValue({4, 5, 6});
    spring.SetInitialVelocity({0, -1, 1});
    EXPECT_EQ(spring.ySpring().endValue(), 5);
    EXPECT_EQ(spring.zSpring().initialVelocity(), 1);

    const engine::Vec3 v = spring.Evaluate(0.2f);
    for (int i = 0; i < 3; ++i) {
        SpringFloat alone;
        alone.SetDamping(5);
        alone.SetStiffness(200);
        alone.SetMass(2);
        alone.SetStartValue(spring.startValue()[i]);
        alone.SetEndValue(spring.endValue()[i]);
        alone.SetInitialVelocity(spring.initialVelocity()[i]);
        // Compared exactly, since both sides are to do the same arithmetic on the same floats;
        // mixed-up axes would show here.
        EXPECT_EQ(v[i], alone.Evaluate(0.2f)) << "component " << i;
        EXPECT_EQ(spring.currentVelocity()[i], alone.currentVelocity()) << "component " << i;
    }

    // Reset puts the current value at 0, not at the start value, and clears the spring's time and
    // its velocities.
    spring.Reset();
    EXPECT_EQ(spring.currentValue(), engine::Vec3(0));
    EXPECT_EQ(spring.currentVelocity(), engine::Vec3(0));
    EXPECT_EQ(spring.initialVelocity(), engine::Vec3(0));
    EXPECT_EQ(spring.startValue(), engine::Vec3(1, 2, 3)) << "a reset keeps start and end";
    EXPECT_EQ(spring.endValue(), engine::Vec3(4, 5, 6));
    EXPECT_EQ(spring.xSpring().springTime, 0);
}

TEST(Springs, AStepWithoutFrequencyMovesNothing) {
    for (float omega : {0.0f, 0.00005f, -3.0f}) {
        // The ratios cover under-damped, critical, over-damped and negative, so a zero, tiny or
        // negative frequency has to stop the motion whichever of them applies.
        for (float ratio : {0.5f, 1.0f, 3.0f, -1.0f}) {
            float x = 2, v = -7;
            SpringMotion::CalcDampedSimpleHarmonicMotion(x, v, 10, 0.1f, omega, ratio);
            EXPECT_EQ(x, 2) << "frequency " << omega << ", ratio " << ratio;
            EXPECT_EQ(v, -7) << "frequency " << omega << ", ratio " << ratio;
        }
    }
}

TEST(Springs, SteppedMotionFollowsTheOscillator) {
    const float omega = 13;
    for (float ratio : {0.0f, 0.3f, 1.0f, 2.5f}) {
        engine::Vec3 x{0, 5, -1}, v{0, 0, 4};
        const engine::Vec3 rest{10, 5, 2};
        for (int frame = 0; frame < 60; ++frame)
            SpringMotion::CalcDampedSimpleHarmonicMotion(x, v, rest, 1.0f / 60, omega, ratio);
        // For a mass of 1 the ratio and frequency become c = 2ζω and k = ω²: a ratio of 0.3 gives
        // c = 7.8 and k = 169.
        const double c = 2 * ratio * omega, k = omega * omega;
        for (int i = 0; i < 3; ++i) {
            // The start values are spelled out again because the 60 steps have overwritten x and
            // v. Component 1 starts on its rest value without speed and has to stay there.
            const Motion ref =
                Oscillator(c, k, 1, i == 1 ? 5 : (i == 2 ? -1 : 0), rest[i], i == 2 ? 4 : 0, 1.0);
            EXPECT_NEAR(x[i], ref.x, 2e-3) << "ratio " << ratio << ", component " << i;
            EXPECT_NEAR(v[i], ref.v, 2e-2) << "ratio " << ratio << ", component " << i;
        }
    }
}

TEST(Springs, RatiosWithinATenThousandthOfOneStepAsCritical) {
    const auto critical = SpringMotion::CalcDampedSpringMotionParams(0.1f, 13, 1);
    for (float ratio : {1.00005f, 0.99995f}) {
        const auto p = SpringMotion::CalcDampedSpringMotionParams(0.1f, 13, ratio);
        EXPECT_EQ(p.posPosCoef, critical.posPosCoef) << "ratio " << ratio;
        EXPECT_EQ(p.posVelCoef, critical.posVelCoef) << "ratio " << ratio;
        EXPECT_EQ(p.velPosCoef, critical.velPosCoef) << "ratio " << ratio;
        EXPECT_EQ(p.velVelCoef, critical.velVelCoef) << "ratio " << ratio;
    }
    // 1.001 is 0.001 away from critical, ten times the window of 0.0001, so it has to get
    // coefficients of its own.
    const auto over = SpringMotion::CalcDampedSpringMotionParams(0.1f, 13, 1.001f);
    EXPECT_NE(over.posPosCoef, critical.posPosCoef);
}
