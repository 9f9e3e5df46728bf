// A named moment in a clip (a hit frame, a footfall) and the interface through which components
// hear it. When an animator's clip passes an event, every enabled component on the animator's
// object that implements AnimationEventListener is told, in component order.
#pragma once

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string name{};
    std::string stringParameter{};
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
