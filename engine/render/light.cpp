/*
 * Adds a light to the current renderer on enable and removes it on disable.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"

namespace engine {

void Light::OnEnable() { Renderer::Current().Add(*this); }
void Light::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine
