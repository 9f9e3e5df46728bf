// The marbles game's events on the static bus: the HUD is ready, a thrown marble came to rest,
// a marble went into the hole or rested outside it, and how a battle ended.
#pragma once

#include "engine/core/ref.h"

namespace Game {

class MarbleShooting_Marble;

// Posted as nullptr by the master once the HUD view is up; the opening message starts.
struct Event_MarbleShooting_Constructed {};

// Posted as nullptr when a thrown marble comes to rest: the next turn, or the result.
struct Event_MarbleShooting_ChangePhase {};

// A marble of one side went into the hole (Count) or came to rest outside it (Miss).
struct Event_MarbleShooting_Count {
    bool _isPlayer = false;
    engine::Ref<MarbleShooting_Marble> _marble;
};
struct Event_MarbleShooting_Miss {
    bool _isPlayer = false;
    engine::Ref<MarbleShooting_Marble> _marble;
};

// How a battle ended, each posted as nullptr.
struct Event_MarbleShooting_Win {};
struct Event_MarbleShooting_Lose {};
struct Event_MarbleShooting_Draw {};

}  // namespace Game
