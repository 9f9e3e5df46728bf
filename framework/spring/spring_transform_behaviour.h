// SpringTransformBehaviour: springs its object's local position, local rotation (as Euler
// angles, degrees) and local scale towards a target, or nudges one of them with a push that
// swings out and settles back. Each of the three channels runs at most one loop, a routine that
// evaluates its spring once a frame with the scaled delta time until the value has arrived.
//
//   hit.GetComponent<SpringTransformBehaviour>()->NudgeScale({2, -2, 2});
#pragma once

#include <array>
#include <memory>

#include "engine/async/scheduler.h"
#include "framework/core/mono_base.h"
#include "framework/spring/spring_vector.h"

namespace DIderazodu::Spring {

class SpringTransformBehaviour : public MonoBase {
public:
    float _damping = 5;      // given to each spring before every use
    float _stiffness = 200;  // likewise; with mass 1 the springs swing at about 14 rad/s

    // The one-value forms start from the channel's current local value.
    void SpringPosition(engine::Vec3 positionEnd);
    void SpringPosition(engine::Vec3 positionStart, engine::Vec3 positionEnd);
    void SpringRotation(engine::Vec3 eulerEnd);
    void SpringRotation(engine::Vec3 eulerStart, engine::Vec3 eulerEnd);
    void SpringScale(engine::Vec3 scaleEnd);
    void SpringScale(engine::Vec3 scaleStart, engine::Vec3 scaleEnd);

    // A push of amount a second; a channel in motion keeps its loop and takes the push on top
    // of its own velocity.
    void NudgePosition(engine::Vec3 amount);
    void NudgeRotation(engine::Vec3 amount);
    void NudeRotation(engine::Vec3 amount) { NudgeRotation(amount); }  // the older spelling
    void NudgeScale(engine::Vec3 amount);

    // Stops every channel's loop; objects stay where they are and the springs keep their state.
    void OnDisable() override;

private:
    enum ChannelId { kPosition, kRotation, kScale };
    struct Channel {
        std::unique_ptr<SpringVector3> spring;  // made on first use
        engine::Routine loop;
    };

    SpringVector3& InitSpring(Channel& channel, engine::Vec3 startValue, engine::Vec3 endValue);
    void SpringValue(ChannelId id, engine::Vec3 valueStart, engine::Vec3 valueEnd);
    void NudgeValue(ChannelId id, engine::Vec3 amount);
    void StartLoop(ChannelId id);
    engine::Task<> SpringValueAsync(ChannelId id);
    // The channel's local value: position, Euler angles or scale.
    engine::Vec3 Read(ChannelId id);
    void Write(ChannelId id, engine::Vec3 value);

    std::array<Channel, 3> m_channels;
};

}  // namespace DIderazodu::Spring
