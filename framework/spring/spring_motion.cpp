/*
 * Turns the exact solution of a damped spring over one time step into four factors, which blend
 * the old distance from rest and the old velocity into the new ones. The factors do not depend on
 * where the spring is, so the axes of a vector share them. Position and velocity live with the
 * caller, who must pass both back in for the next step.
 */
#include "framework/spring/spring_motion.h"

#include <algorithm>
#include <cmath>

namespace DIderazodu::Spring::SpringMotion {
namespace {

// Serves both as the lowest frequency that moves anything and as the half-width of the band around
// ratio 1 treated as critical, where the divisors zb and alpha would come near zero.
constexpr float kEpsilon = 0.0001f;

template <int N>
void Step(glm::vec<N, float>& position, glm::vec<N, float>& velocity,
          glm::vec<N, float> equilibrium, const DampedSpringMotionParams& params) {
    for (int i = 0; i < N; ++i)
        UpdateDampedSpringMotion(position[i], velocity[i], equilibrium[i], params);
}

}  // namespace

DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                      float dampingRatio) {
    const float zeta = std::max(dampingRatio, 0.0f);
    const float omega = std::max(angularFrequency, 0.0f);
    // The default factors 1, 0, 0, 1 leave the velocity as it was too, yet it does not carry the
    // position along.
    if (omega < kEpsilon) return {};
    const float t = deltaTime;

    if (zeta > 1 + kEpsilon) {
        const float za = -omega * zeta;
        const float zb = omega * std::sqrt(zeta * zeta - 1);
        const float z1 = za - zb, z2 = za + zb;
        const float e1 = std::exp(z1 * t), e2 = std::exp(z2 * t);
        const float p = e1 / (2 * zb), q = e2 / (2 * zb);
        return {
            .posPosCoef = p * z2 - q * z2 + e2,
            .posVelCoef = q - p,
            .velPosCoef = (p * z1 - q * z2 + e2) * z2,
            .velVelCoef = q * z2 - p * z1,
        };
    }
    // A ratio of 0 lands here: ex stays 1 and the swing never dies down.
    if (zeta < 1 - kEpsilon) {
        const float oz = omega * zeta;
        const float alpha = omega * std::sqrt(1 - zeta * zeta);
        const float ex = std::exp(-oz * t);
        const float s = std::sin(alpha * t), co = std::cos(alpha * t);
        const float h = ex * oz * s / alpha;
        return {
            .posPosCoef = ex * co + h,
            .posVelCoef = ex * s / alpha,
            .velPosCoef = -ex * s * alpha - oz * h,
            .velVelCoef = ex * co - h,
        };
    }
    // With frequency 10 and a step of 0.1, ex is 0.368 and the factors are 0.736, 0.0368, -3.68
    // and 0: a still spring 1 away ends 0.736 away with velocity -3.68.
    const float ex = std::exp(-omega * t);
    const float te = t * ex;
    const float tef = omega * te;
    return {
        .posPosCoef = tef + ex,
        .posVelCoef = te,
        .velPosCoef = -omega * tef,
        .velVelCoef = ex - tef,
    };
}

void UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                              const DampedSpringMotionParams& params) {
    // Taken before pPos is overwritten, as the new velocity needs the old distance.
    const float d = pPos - equilibriumPos;
    const float v = pVel;
    pPos = d * params.posPosCoef + v * params.posVelCoef + equilibriumPos;
    pVel = d * params.velPosCoef + v * params.velVelCoef;
}

// Works out the factors afresh on each call, so deltaTime may vary between frames.
void CalcDampedSimpleHarmonicMotion(float& position, float& velocity, float equilibriumPosition,
                                    float deltaTime, float angularFrequency, float dampingRatio) {
    UpdateDampedSpringMotion(
        position, velocity, equilibriumPosition,
        CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
}

void CalcDampedSimpleHarmonicMotion(engine::Vec2& position, engine::Vec2& velocity,
                                    engine::Vec2 equilibriumPosition, float deltaTime,
                                    float angularFrequency, float dampingRatio) {
    Step(position, velocity, equilibriumPosition,
         CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
}

void CalcDampedSimpleHarmonicMotion(engine::Vec3& position, engine::Vec3& velocity,
                                    engine::Vec3 equilibriumPosition, float deltaTime,
                                    float angularFrequency, float dampingRatio) {
    Step(position, velocity, equilibriumPosition,
         CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
}

}  // namespace DIderazodu::Spring::SpringMotion
