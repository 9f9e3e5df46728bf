// Pictures chosen by platform: UIConfigByPlatform takes the first of its sprites (the phone's),
// UIDisableIOS its phone sprite. This build has one platform, so both pick it when they start.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Game {

class UIConfigByPlatform final : public engine::Component {
public:
    engine::Ref<engine::UiImage> image;
    std::vector<engine::Sprite> _sprite;  // one per platform; the first is ours

    void Start() override {
        if (image && !_sprite.empty()) image->_sprite = _sprite.front();
    }
};

class UIDisableIOS final : public engine::Component {
public:
    engine::Ref<engine::UiImage> image;
    engine::Sprite android;
    engine::Sprite ios;

    void Start() override {
        if (image) image->_sprite = android;
    }
};

}  // namespace Game
