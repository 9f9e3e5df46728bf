#include "framework/spring/spring_transform_behaviour.h"

#include <cmath>
#include <limits>

namespace DIderazodu::Spring {
namespace {

// Zero or within a few of the smallest normal floats of it: in practice, only an exact arrival.
bool NearZero(float x) { return std::abs(x) < 8 * std::numeric_limits<float>::min(); }

bool AtRest(const SpringVector3& spring) {
    const engine::Vec3 v = spring.currentVelocity();
    return NearZero(glm::dot(v, v));
}

bool Arrived(engine::Vec3 value, engine::Vec3 end) {
    const engine::Vec3 d = value - end;
    return NearZero(glm::dot(d, d));
}

}  // namespace

engine::Vec3 SpringTransformBehaviour::Read(ChannelId id) {
    const engine::Transform& t = TransformCached();
    switch (id) {
        case kPosition: return t.localPosition();
        case kRotation: return t.localEulerAngles();
        case kScale: return t.localScale();
    }
    return {};
}

void SpringTransformBehaviour::Write(ChannelId id, engine::Vec3 value) {
    engine::Transform& t = TransformCached();
    switch (id) {
        case kPosition: t.SetLocalPosition(value); return;
        case kRotation: t.SetLocalEulerAngles(value); return;
        case kScale: t.SetLocalScale(value); return;
    }
}

void SpringTransformBehaviour::SpringPosition(engine::Vec3 positionEnd) {
    SpringValue(kPosition, Read(kPosition), positionEnd);
}
void SpringTransformBehaviour::SpringPosition(engine::Vec3 positionStart,
                                              engine::Vec3 positionEnd) {
    SpringValue(kPosition, positionStart, positionEnd);
}
void SpringTransformBehaviour::SpringRotation(engine::Vec3 eulerEnd) {
    SpringValue(kRotation, Read(kRotation), eulerEnd);
}
void SpringTransformBehaviour::SpringRotation(engine::Vec3 eulerStart, engine::Vec3 eulerEnd) {
    SpringValue(kRotation, eulerStart, eulerEnd);
}
void SpringTransformBehaviour::SpringScale(engine::Vec3 scaleEnd) {
    SpringValue(kScale, Read(kScale), scaleEnd);
}
void SpringTransformBehaviour::SpringScale(engine::Vec3 scaleStart, engine::Vec3 scaleEnd) {
    SpringValue(kScale, scaleStart, scaleEnd);
}

void SpringTransformBehaviour::NudgePosition(engine::Vec3 amount) { NudgeValue(kPosition, amount); }
void SpringTransformBehaviour::NudgeRotation(engine::Vec3 amount) { NudgeValue(kRotation, amount); }
void SpringTransformBehaviour::NudgeScale(engine::Vec3 amount) { NudgeValue(kScale, amount); }

void SpringTransformBehaviour::OnDisable() {
    MonoBase::OnDisable();
    for (Channel& channel : m_channels) {
        channel.loop.Stop();
        channel.loop = {};
    }
}

SpringVector3& SpringTransformBehaviour::InitSpring(Channel& channel, engine::Vec3 startValue,
                                                    engine::Vec3 endValue) {
    if (!channel.spring) channel.spring = std::make_unique<SpringVector3>();
    SpringVector3& spring = *channel.spring;
    spring.SetDamping(_damping);
    spring.SetStiffness(_stiffness);
    spring.SetStartValue(startValue);
    spring.SetEndValue(endValue);
    return spring;
}

void SpringTransformBehaviour::SpringValue(ChannelId id, engine::Vec3 valueStart,
                                           engine::Vec3 valueEnd) {
    SpringVector3& spring = InitSpring(m_channels[id], valueStart, valueEnd);
    if (AtRest(spring)) {
        spring.Reset();
        spring.SetStartValue(valueStart);
        spring.SetEndValue(valueEnd);
    } else {
        spring.UpdateEndValue(valueEnd, spring.currentVelocity());
    }
    StartLoop(id);
}

void SpringTransformBehaviour::NudgeValue(ChannelId id, engine::Vec3 amount) {
    Channel& channel = m_channels[id];
    const engine::Vec3 here = Read(id);
    const engine::Vec3 start = channel.spring ? channel.spring->startValue() : here;
    const engine::Vec3 end = channel.spring ? channel.spring->endValue() : here;
    SpringVector3& spring = InitSpring(channel, start, end);
    if (AtRest(spring)) {
        spring.Reset();
        spring.SetStartValue(here);
        spring.SetEndValue(here);
        spring.SetInitialVelocity(amount);
        StartLoop(id);
        return;
    }
    spring.UpdateEndValue(spring.endValue(), amount + spring.currentVelocity());
    // A spring left moving by a stopped loop (the component was disabled) gets a loop again, or
    // the push would move nothing.
    if (!channel.loop.running()) StartLoop(id);
}

void SpringTransformBehaviour::StartLoop(ChannelId id) {
    Channel& channel = m_channels[id];
    channel.loop.Stop();
    channel.loop = engine::StartRoutine(*this, SpringValueAsync(id));
}

engine::Task<> SpringTransformBehaviour::SpringValueAsync(ChannelId id) {
    SpringVector3& spring = *m_channels[id].spring;
    for (;;) {
        const engine::Vec3 value = spring.Evaluate(engine::Time::deltaTime());
        Write(id, value);
        // Only once the spring's clock has moved: a nudge starts on its end value, and a frame
        // without time (the first one, or a stopped time scale) would end it before it began.
        // Euler angles come back from a rotation a little off, or in another turn, so the value
        // as the spring has it counts as an arrival too.
        const bool moved = spring.xSpring().springTime > 0;
        if (moved && (Arrived(Read(id), spring.endValue()) || Arrived(value, spring.endValue())))
            break;
        co_await engine::NextFrame();
    }
    spring.Reset();
}

}  // namespace DIderazodu::Spring
