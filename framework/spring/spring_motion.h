// SpringMotion: a damped spring advanced by one time step at a time. The four coefficients of a
// step are worked out once, for a given step, angular frequency and damping ratio, and then move
// any number of position and velocity pairs towards their rest positions.
//
//   auto step = SpringMotion::CalcDampedSpringMotionParams(dt, 12, 0.4f);
//   SpringMotion::UpdateDampedSpringMotion(x, vx, restX, step);
#pragma once

#include "engine/core/maths.h"

namespace DIderazodu::Spring {

struct DampedSpringMotionParams {
    float posPosCoef = 1;
    float posVelCoef = 0;
    float velPosCoef = 0;
    float velVelCoef = 1;
};

namespace SpringMotion {

// deltaTime in seconds, angularFrequency in radians a second; a negative frequency or ratio
// counts as 0, and a frequency below 0.0001 gives a step that moves nothing.
DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                      float dampingRatio);

void UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                              const DampedSpringMotionParams& params);

// One step of each component, with the coefficients worked out once.
void CalcDampedSimpleHarmonicMotion(float& position, float& velocity, float equilibriumPosition,
                                    float deltaTime, float angularFrequency, float dampingRatio);
void CalcDampedSimpleHarmonicMotion(engine::Vec2& position, engine::Vec2& velocity,
                                    engine::Vec2 equilibriumPosition, float deltaTime,
                                    float angularFrequency, float dampingRatio);
void CalcDampedSimpleHarmonicMotion(engine::Vec3& position, engine::Vec3& velocity,
                                    engine::Vec3 equilibriumPosition, float deltaTime,
                                    float angularFrequency, float dampingRatio);

}  // namespace SpringMotion
}  // namespace DIderazodu::Spring
