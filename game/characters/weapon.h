// The kinds of melee weapon a contestant can hold. The value is also the animator float "Weapon",
// which picks the swing; the vision cone takes it with a weapon's reach.
#pragma once

namespace Game {

enum class Weapon { Empty = 0, Slash = 1, Spin = 2, Stab = 3, Smash = 4 };

}  // namespace Game
