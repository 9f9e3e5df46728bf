// A list of cloth materials kept on a model for content that wants one; it does nothing itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Game {

class RandomSkin : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> skin;
};

}  // namespace Game
