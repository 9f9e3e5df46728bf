// MarbleShooting_Marble: one marble of the duel. It waits kinematic at its side's start point
// until it is thrown; once its stop detection is armed it tells the round when it comes to rest,
// and whether it rests in the hole (a trigger tagged "Tool") or outside it. A marble that enters
// the hole scores once, however it comes to rest later.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace Game {

class MarbleShooting_Marble final : public DIderazodu::MonoCached,
                                    public engine::ITriggerListener,
                                    public engine::ICollisionListener {
public:
    engine::Ref<engine::Rigidbody> rb;  // found on the same object when unset
    float stopThreshold = 0.1f;         // metres a second and radians a second: at rest below both
    bool hasStopped = true;             // judged, or not yet thrown
    bool isPlayer = false;
    bool goal = false;  // it entered the hole
    engine::Ref<DIderazodu::AudioConfig> _getPoint;
    engine::Ref<DIderazodu::AudioConfig> _hit;

    engine::Rigidbody* body();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Game
