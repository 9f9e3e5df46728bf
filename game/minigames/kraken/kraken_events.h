// The final fight's own events on the static bus: the HUD is ready, the fight has begun, and the
// round is won. An NPC's death by a blow is the melee fighters' Event_Kraken_Kill_AI.
#pragma once

namespace Game {

// Posted as nullptr by the master once the HUD view is up; the gameplay then counts down.
struct Event_Kraken_Constructed {};

// Posted as nullptr when the fight begins and the weapons appear.
struct Event_Kraken_Start {};

// Posted as nullptr when the win screen's step starts, after the winner's pose.
struct Event_Kraken_Win {};

}  // namespace Game
