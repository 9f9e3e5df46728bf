// TugOfWar_AI: a computer contestant on the rope, on its character: its team, and its fall. A
// contestant that drops into a gap leaves the rope (it falls straight down rather than being
// dragged through the cliff) and plays its fall; an opponent that drops into the gap on the
// opponents' side (the trigger tagged "Tool") counts toward the win, once.
#pragma once

#include "engine/physics/contacts.h"
#include "framework/core/mono_cached.h"

namespace Game {

class TugOfWar_Gameplay;

class TugOfWar_AI final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    bool isPlayerTeam = false;
    engine::Ref<TugOfWar_Gameplay> gameplay;

    bool fell() const { return m_fell; }

    void OnTriggerEnter(engine::Collider& other) override;
    // The dead fall on to the bottom of the pit rather than stopping in mid-air.
    void Update() override;

private:
    bool m_fell = false;  // dropped into the opponents' gap and counted
};

}  // namespace Game
