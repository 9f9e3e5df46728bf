// The lighting around a scene that isn't a component: sky gradient and the fog that matches it,
// sky-and-ground ambient, rim light, the toon ramp and the sun's shadows. All colours linear.
#pragma once

#include "engine/core/maths.h"

namespace engine {

struct Environment {
    Color skyTop{0.10f, 0.35f, 0.80f, 1};
    Color skyHorizon{0.65f, 0.80f, 0.95f, 1};
    Color skyGround{0.35f, 0.38f, 0.42f, 1};  // below the horizon
    float skyCurve = 0.55f;                   // exponent: lower keeps the horizon colour higher

    Color ambientSky{0.45f, 0.50f, 0.60f, 1};
    Color ambientGround{0.30f, 0.27f, 0.25f, 1};

    Color rimColor{1, 1, 1, 1};
    float rimStrength = 0.35f;
    float rimPower = 3.0f;  // from 2 to 3: how closely the rim hugs the outline

    // Lit from where the surface turns to the sun: a soft step from rampStart to rampEnd of
    // cos(angle to the sun).
    float rampStart = -0.05f;
    float rampEnd = 0.30f;

    bool fog = true;
    float fogStart = 40;   // metres
    float fogEnd = 160;    // metres
    float fogDensity = 1;  // 0 to 1: how much of the sky the far end takes on

    bool shadows = true;
    float shadowDistance = 45;  // metres from the camera that shadows reach
    int shadowResolution = 2048;
    float shadowStrength = 0.75f;  // 0 to 1: how much of the sun a shadow takes away

    Color outlineDefault{0.02f, 0.025f, 0.06f, 1};
};

}  // namespace engine
