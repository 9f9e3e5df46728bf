// The physics of one engine: it steps the bodies in the fixed phase (movers, then character
// motors, then the simulation, then contacts) and, between steps, places interpolated bodies
// where they would be at the frame's time. Made on first use; game code talks to it through
// Physics, the components and their listeners.
#pragma once

#include <memory>

#include "engine/scene/frame_loop.h"

namespace engine {

namespace detail {
struct WorldImpl;
}

// Where the physics' own work sits among the late systems: after late tweens, before cameras.
namespace order {
inline constexpr int kInterpolation = 150;
}

class PhysicsWorld final : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();
    // The running engine's physics if it has been made, else nullptr.
    static PhysicsWorld* Find();

    // One fixed step's work, as the frame loop runs it; public for tools that step by hand.
    void StepMovers(float dt);
    void StepMotors(float dt);
    void StepSimulation(float dt);
    void DeliverContacts();
    void Interpolate();

    detail::WorldImpl& impl() { return *m_impl; }

private:
    Engine& m_engine;
    std::unique_ptr<detail::WorldImpl> m_impl;
    std::vector<int> m_systems;
};

}  // namespace engine
