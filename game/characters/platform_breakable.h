// A flat pane (glass) that shatters into triangular splinters made at run time from a jittered
// grid, each a small falling body. The pane is a unit square in its local XY plane; its object
// also carries a mesh renderer, a collider and, for the break sound, an audio source.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/physics/contacts.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Game {

class PlatformBreakable final : public DIderazodu::MonoCached,
                                public engine::ICollisionListener,
                                public engine::ITriggerListener {
public:
    int layer = 0;   // the splinters' physics layer
    int partsX = 4;  // grid cells across
    int partsY = 4;  // grid cells up
    // Build the splinters, hidden, when the pane starts instead of when it breaks. Their bodies'
    // clock then starts at the pane's start too.
    bool preCalculate = true;
    bool addTorques = true;  // spin the splinters when they are let go
    bool hideSplintersInHierarchy = true;
    bool useCollision = true;        // physical contacts may break the pane
    float health = 0;                // newton seconds of impact it takes; 0 breaks at once
    float destroyPhysicsTime = 5;    // seconds from a splinter's making to its body's removal
    float destroySplintersTime = 0;  // seconds from a splinter's making to its removal; 0 keeps
    std::shared_ptr<const engine::AudioClip> breakingSound;  // played on every break call

    bool isBroken = false;
    std::vector<engine::Ref<engine::GameObject>> splinters;
    std::vector<engine::Vec3> vertices, normals;  // the jittered grid
    bool allreadyCalculated = false;
    engine::Ref<engine::GameObject> splinterParent;  // "Splinters", for pre-built ones
    DIderazodu::Event<> onBreak;

    // Breaks the pane (once; the sound plays on every call) and returns its splinters.
    std::vector<engine::Ref<engine::GameObject>> breakWindow();
    void TriggerBreakEvent() { onBreak.Raise(); }

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void bakeVertices();
    void bakeSplinters(bool hidden);
    void generateSingleSplinter(int a, int b, int c);
    void AddRandomTorque(engine::GameObject& splinter);
};

}  // namespace Game
