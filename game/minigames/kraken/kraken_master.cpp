/*
 * Starts ConstructStart directly as a routine on the master, without calling the base Start.
 */
#include "game/minigames/kraken/kraken_master.h"

#include "engine/async/scheduler.h"

namespace Game {

void Kraken_Master::Start() { engine::Scheduler::Current().StartRoutine(*this, ConstructStart()); }

}  // namespace Game
