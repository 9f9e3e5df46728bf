// A road strip on which copies of a car cross from one side to the other, over and over,
// staggered in time. Each copy starts 20 m to one side of the strip's origin (in the strip's own
// space) and drives to world x = ±20.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct Template;
}

namespace Game {

class CrossRoad_Module final : public engine::Component {
public:
    float speed = 4;                                         // seconds for one crossing
    int count = 1;                                           // cars on the strip
    std::vector<const engine::Template*> moveObjectPrefabs;  // only the first is driven
    bool directionRight = true;                              // toward +x

    static constexpr float kEnd = 20;         // metres from the middle to either end
    static constexpr float kStagger = 2;      // seconds between two cars' starts
    static constexpr float kStartJitter = 2;  // seconds of random extra delay, at most

    void Init();

    void Start() override { Init(); }
};

}  // namespace Game
