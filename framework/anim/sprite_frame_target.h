// What the framework's sprite effects drive on a sprite renderer: the sprite it shows and its
// colour. A renderer of flat sprites implements it; the flip-book and the sprite colour step
// need nothing else of it.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace DIderazodu {

class SpriteFrameTarget : public engine::Component {
public:
    virtual void SetSprite(const engine::Sprite& sprite) = 0;
    virtual engine::Color spriteColor() const = 0;
    virtual void SetSpriteColor(engine::Color color) = 0;
};

}  // namespace DIderazodu
