// A trigger pad that sends a contestant to its paired pad. The arrival inside the other pad is
// ignored once, so that the contestant is not sent straight back: it must step off and on again.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/contacts.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"

namespace Game {

class CharacterKC;

class Teleporter final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    engine::Ref<Teleporter> _otherTeleporter;
    DIderazodu::Event<CharacterKC&> eventCharacterTeleport;  // the contestant just sent
    bool isBeingTeleportedTo = false;                        // a contestant has just been sent here

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game
