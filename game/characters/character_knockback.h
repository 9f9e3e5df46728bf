// Slides a pushed contestant over the ground: the push adds to a horizontal velocity that drag
// wears away frame by frame, while the NPC driver (if any) is switched off so that it doesn't
// steer against the slide. One slide at a time; a push during a slide restarts it.
#pragma once

#include <functional>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Character;

class CharacterKnockback final : public DIderazodu::MonoCached {
public:
    static constexpr float kStopSpeed = 0.001f;  // metres per second: the slide is over

    float _linearDrag = 1;  // share of the speed lost per second
    // The NPC driver above the character, switched off while sliding (none for the player).
    engine::Ref<engine::Component> _AI;

    // onComplete runs when this slide ends; a later push drops it for its own.
    void AddForce(engine::Vec3 force, std::function<void()> onComplete = {});
    engine::Vec3 velocity() const { return _velocity; }
    bool sliding() const { return m_slide.running(); }

    void OnCreate() override;

private:
    engine::Task<> Slide(std::function<void()> onComplete);
    Character* character();

    engine::Routine m_slide;
    engine::Vec3 _velocity{0};
    engine::Ref<Character> _character;
};

}  // namespace Game
