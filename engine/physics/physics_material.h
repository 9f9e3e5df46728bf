// How two surfaces rub and bounce. A collider without a material uses the default one; two
// materials meet by the stronger of their combine modes (Maximum over Multiply over Minimum over
// Average).
#pragma once

#include <memory>

namespace engine {

enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float _friction = 0.6f;  // Coulomb coefficient, 0 is ice
    float _bounciness = 0;   // 0 keeps no speed along the normal, 1 keeps all of it
    MaterialCombine _frictionCombine = MaterialCombine::Average;
    MaterialCombine _bounceCombine = MaterialCombine::Average;

    static float Combine(float a, MaterialCombine modeA, float b, MaterialCombine modeB);
};

using PhysicsMaterialRef = std::shared_ptr<const PhysicsMaterial>;

}  // namespace engine
