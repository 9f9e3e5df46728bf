// How a computer fighter takes to a fight once armed: Target fighters hunt the player in bursts
// of chasing and standing; the others keep to their roaming and strike what comes near.
#pragma once

namespace Game {

enum class Combat_AIType { Normal = 0, Random = 1, Target = 2 };

}  // namespace Game
