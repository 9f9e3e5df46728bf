// The melee layer's event on the static bus: a computer fighter of the final fight died.
#pragma once

namespace Game {

// Posted as nullptr once for each Kraken_AI whose character dies, whatever killed it.
struct Event_Kraken_Kill_AI {};

}  // namespace Game
