/*
 * Runs the enabled animators once a frame in a system that the constructor registers and the
 * destructor removes. Animators join and leave through Add and Remove, and each keeps its own slot
 * number, so leaving takes no search. One that leaves during a pass puts nullptr in its slot,
 * which keeps the running index true; Compact closes the gaps and renumbers once the pass is over.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : m_engine(engine) {
    m_animators.reserve(64);
    m_system = engine.AddSystem(Phase::Update, order::kAnimation, "animation",
                                [this] { Evaluate(Time::deltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    m_engine.RemoveSystem(m_system);
    // An animator may outlive the system; with its link cleared, its destructor does not call
    // Remove on it.
    for (Animator* a : m_animators)
        if (a) {
            a->m_system = nullptr;
            a->m_systemIndex = -1;
        }
}

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Module<AnimationSystem>(); }

void AnimationSystem::Evaluate(float deltaTime) {
    // Tells Remove to leave the vector's length alone. The loop goes by index since an append may
    // move the storage.
    m_evaluating = true;
    // Animators enabled during the pass are appended and evaluated in it too.
    for (size_t i = 0; i < m_animators.size(); ++i)
        if (Animator* a = m_animators[i])
            a->world().Call(*a, "Animator::Evaluate", [&] { a->Evaluate(deltaTime); });
    m_evaluating = false;
    m_viewpoint.reset();  // given again, for the next pass, once the cameras have moved
    if (m_holes) Compact();
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::ranges::count_if(m_animators, [](Animator* a) { return a; }));
}

void AnimationSystem::Add(Animator& animator) {
    if (animator.m_system == this) return;
    animator.m_system = this;
    animator.m_systemIndex = static_cast<int>(m_animators.size());
    m_animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.m_system != this) return;
    m_animators[static_cast<size_t>(animator.m_systemIndex)] = nullptr;
    animator.m_system = nullptr;
    animator.m_systemIndex = -1;
    m_holes = true;
    if (!m_evaluating) Compact();
}

void AnimationSystem::Compact() {
    std::erase(m_animators, nullptr);
    for (size_t i = 0; i < m_animators.size(); ++i)
        m_animators[i]->m_systemIndex = static_cast<int>(i);
    m_holes = false;
}

}  // namespace engine
