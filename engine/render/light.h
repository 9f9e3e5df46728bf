// Lights: one warm sun (the first enabled directional light, which casts the shadows) and a few
// point and spot lights that switch on and off with their component. A light shines along its
// transform's forward axis.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light final : public Component {
public:
    LightType _type = LightType::Directional;
    Color _color{1, 0.95f, 0.85f, 1};  // linear
    float _intensity = 1;
    float _range = 10;      // metres, point and spot lights
    float _spotAngle = 45;  // degrees, the whole cone
    bool _shadows = true;   // the sun only

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
