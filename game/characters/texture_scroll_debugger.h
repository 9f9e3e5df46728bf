// Tells the log which texture of a scrolling strip a material is showing now, for the artist who
// lines up a scrolling screen. Called by hand; nothing in the game calls it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

class TextureScrollDebugger : public engine::Component {
public:
    std::shared_ptr<engine::Material> scrollMaterial;  // reads its float "_ScrollSpeedY"
    std::vector<std::string> textureNames{"Extra Texture 0", "Extra Texture 1", "Extra Texture 2",
                                          "Extra Texture 3", "Extra Texture 4"};

    void DebugCurrentTexture();
};
