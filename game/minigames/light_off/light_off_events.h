// The fight in the dark's events on the static bus, each posted as nullptr: the HUD is ready,
// play has begun, and the round is won (2.5 s after the clock ran out).
#pragma once

namespace Game {

struct Event_LightOff_Constructed {};
struct Event_LightOff_Start {};
struct Event_LightOff_Win {};

}  // namespace Game
