// The candy game's events on the static bus: the HUD is ready, a pad was held long enough, and
// the candy's two outcomes (every segment off, or the candy cracked or the clock out).
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace Game {

// Posted as nullptr by the master once the HUD view is up; the choice phase opens.
struct Event_Dalgona_Constructed {};

// The player stayed on a pad: `option` is the pad's "Ground" trigger.
struct Event_Dalgona_RoundStart {
    explicit Event_Dalgona_RoundStart(engine::Transform& option) : m_option(&option) {}
    engine::Transform* option() const { return m_option.Get(); }

private:
    engine::Ref<engine::Transform> m_option;
};

// Posted as nullptr when the candy's last segment breaks.
struct Event_Dalgona_Win {};

// Posted as nullptr when the candy cracks or the clock runs out.
struct Event_Dalgona_Lose {};

}  // namespace Game
