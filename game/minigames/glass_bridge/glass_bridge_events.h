// The glass bridge's events on the static bus: the HUD is ready, and play has started.
#pragma once

namespace Game {

// Posted as nullptr by the master once the HUD view is up; the gameplay builds the bridge.
struct Event_GlassBridge_Constructed {};

// Posted as nullptr when play starts; the NPCs then set off one by one.
struct Event_GlassBridge_Start {};

}  // namespace Game
