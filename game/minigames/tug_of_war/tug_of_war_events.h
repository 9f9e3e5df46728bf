// The tug of war's events on the static bus: the HUD is ready, and the timing strip's judgement
// of each tap.
#pragma once

namespace Game {

// Posted as nullptr by the master once the HUD view is up; the gameplay then counts down.
struct Event_TurOfWar_Constructed {};

// Every tap on the timing strip: true when the marker stood on the target, false on a miss.
struct Event_TugOfWar_Pull {
    explicit Event_TugOfWar_Pull(bool pull) : isPull(pull) {}
    bool isPull;
};

}  // namespace Game
